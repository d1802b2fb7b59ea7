/*
 * Lays a list out on a recording device, draws a few of its pages and compares what was recorded
 * with what the layout's settings call for. CheckListPages sets the fonts, lays out and picks the
 * pages; CheckPage draws each on a fresh device and measures it against a MarginArea computed here
 * independently of the layout. The font face is what sorts the recorded texts into header, table
 * and footer, so the faces must be set before anything is laid out or drawn.
 */
#include "ListPagesCheck.h"

#include "RecordingDC.h"
#include "text/FillTemplate.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace
{

// A4 at 254 units an inch, so a millimetre is 10 units, with a border of 4.2 mm on every side
// that the printer cannot print on.
constexpr int kSheetWidth = 2100;
constexpr int kSheetHeight = 2970;
constexpr int kBorder = 42;
constexpr int kUnitsPerMillimetre = 10;
// The origin is the corner of the printable part, not of the sheet: 2100 - 84 = 2016 wide and 2970
// - 84 = 2886 high.
constexpr CRect kDrawable{0, 0, kSheetWidth - 2 * kBorder, kSheetHeight - 2 * kBorder};

constexpr std::string_view kHeaderFace = "Header";
constexpr std::string_view kContentFace = "Content";
constexpr std::string_view kFooterFace = "Footer";

RecordingDC Printer()
{
    RecordingDC dc(kDrawable.Width(), kDrawable.Height());
    dc.SetSheet(kSheetWidth, kSheetHeight, kBorder, kBorder);
    return dc;
}

// The area inside the margins, in the drawable area's units, worked out wide enough for any
// margin: a margin is measured from the sheet's edge, and one inside the border is the border.
struct MarginArea {
    explicit MarginArea(const ListPrintLayout& layout)
        : left(Inset(layout.m_nMarginLeft)), top(Inset(layout.m_nMarginTop)),
          right(kDrawable.right - Inset(layout.m_nMarginRight)),
          bottom(kDrawable.bottom - Inset(layout.m_nMarginBottom))
    {
    }

    bool Holds(CPoint point) const
    {
        // The edges count as inside, so a rule drawn exactly on a margin passes.
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    bool Holds(const CRect& rect) const
    {
        return Holds(CPoint{rect.left, rect.top}) && Holds(CPoint{rect.right, rect.bottom});
    }

    // 64 bits, because a margin can be any int and ten times it may not fit one. Margins too large
    // for the sheet put left past right, and then no point is held.
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;

private:
    static std::int64_t Inset(int millimetres)
    {
        // A margin of 10 mm is 100 units from the sheet's edge, so 58 from the drawable area's;
        // one of 4 mm is 40 units, less than the border, and gives 0. Negative margins give 0 too.
        return std::max<std::int64_t>(std::int64_t{millimetres} * kUnitsPerMillimetre, kBorder) -
               kBorder;
    }
};

// Texts drawn in one font, the page number (the header's right-aligned text) apart.
struct PageTexts {
    std::vector<RecordingDC::Text> header;
    std::vector<RecordingDC::Text> pageNumbers;
    std::vector<RecordingDC::Text> footer;
};

// Table texts are checked here and not kept, since they need only the area. The others are
// returned, because their checks also need the table's extent or the layout's settings.
PageTexts SortTexts(const RecordingDC& dc, const MarginArea& area, BrokenProperties& broken)
{
    PageTexts texts;
    for (const RecordingDC::Text& text : dc.texts) {
        if (text.face == kContentFace)
            broken.Expect(area.Holds(text.rect), "every cell and heading lies inside the margins");
        else if (text.face == kFooterFace)
            texts.footer.push_back(text);
        else if (text.format & DT_RIGHT)
            texts.pageNumbers.push_back(text);
        else
            texts.header.push_back(text);
    }
    return texts;
}

// Drawn once as set when set, else not at all.
bool DrawnAsSet(const std::vector<RecordingDC::Text>& drawn, const std::string& set)
{
    return set.empty() ? drawn.empty() : drawn.size() == 1 && drawn.front().text == set;
}

void CheckPage(CycledCellsLayout& layout, int page, int pages, BrokenProperties& broken)
{
    RecordingDC dc = Printer();
    layout.DrawPage(&dc, kDrawable, page, pages);
    const MarginArea area(layout);

    // The table's extent comes from its rules alone. When a page has none, these starting values
    // let the comparisons below hold for any header or footer.
    int tableTop = std::numeric_limits<int>::max();
    int tableBottom = std::numeric_limits<int>::min();
    for (const RecordingDC::Line& line : dc.lines) {
        broken.Expect(area.Holds(line.from) && area.Holds(line.to),
                      "every rule lies inside the margins");
        tableTop = std::min({tableTop, line.from.y, line.to.y});
        tableBottom = std::max({tableBottom, line.from.y, line.to.y});
    }
    for (const CRect& heading : dc.rectangles)
        broken.Expect(area.Holds(heading), "every heading's box lies inside the margins");

    const PageTexts texts = SortTexts(dc, area, broken);
    for (const std::vector<RecordingDC::Text>* top : {&texts.header, &texts.pageNumbers}) {
        for (const RecordingDC::Text& text : *top) {
            broken.Expect(text.rect.top == area.top,
                          "the header and the page number start at the top margin");
            // Touching is allowed: a text may end at the very coordinate where the first rule
            // lies.
            broken.Expect(text.rect.bottom <= tableTop,
                          "the header and the page number end above the table");
        }
    }
    for (const RecordingDC::Text& text : texts.footer) {
        broken.Expect(text.rect.top >= tableBottom, "the footer starts below the table");
        broken.Expect(text.rect.bottom <= area.bottom, "the footer ends inside the bottom margin");
    }
    broken.Expect(DrawnAsSet(texts.header, layout.m_strHeader), "the header is drawn as set");
    broken.Expect(DrawnAsSet(texts.footer, layout.m_strFooter), "the footer is drawn as set");

    // An empty format gives an empty number, for which DrawnAsSet expects no right-aligned header
    // text at all.
    const std::string number =
        layout.m_strPageFormat.empty()
            ? std::string()
            : text::FillTemplate(layout.m_strPageFormat,
                                 {std::to_string(page), std::to_string(pages)});
    broken.Expect(DrawnAsSet(texts.pageNumbers, number),
                  "the page number is the format filled for this page of this many");
    for (const RecordingDC::Text& text : texts.pageNumbers)
        broken.Expect(text.rect.right == area.right, "the page number ends at the right margin");
}

// The first page, the first of the second band and the last: every kind of page there is, and
// few enough to draw that an input stays fast.
std::vector<int> PagesToDraw(int bands, int pages)
{
    // With 3 bands and 10 pages this gives 1, 2 and 10. With 2 pages the middle step is skipped,
    // as the last page is already page 2 and would be drawn twice.
    std::vector<int> drawn = {1};
    if (bands > 1 && pages > 2)
        drawn.push_back(2);
    if (pages > 1)
        drawn.push_back(pages);
    return drawn;
}

} // namespace

CycledCellsLayout::CycledCellsLayout(const std::vector<PrintColumn>& columns,
                                     std::vector<std::vector<std::string>> cells, int rows)
    : m_cells(std::move(cells))
{
    SetColumns(columns);
    SetRowCount(rows);
    // One entry for each column, whatever the caller passed: missing ones become empty and surplus
    // ones are dropped. CellText relies on this to index by column unchecked.
    m_cells.resize(columns.size());
}

std::string_view CycledCellsLayout::CellText(int row, int column) const
{
    // With three texts, row 4 shows the one at index 1. The empty case is taken first because the
    // remainder by a size of 0 is undefined. The view points into m_cells, so it lasts only while
    // the layout does.
    const std::vector<std::string>& texts = m_cells[static_cast<std::size_t>(column)];
    return texts.empty() ? std::string_view() : texts[static_cast<std::size_t>(row) % texts.size()];
}

void CheckListPages(CycledCellsLayout& layout, BrokenProperties& broken)
{
    layout.m_strHeaderFont = kHeaderFace;
    layout.m_strContentFont = kContentFace;
    layout.m_strFooterFont = kFooterFace;
    // Used for measuring only; the pages are drawn on devices of their own, so each recording
    // holds a single page.
    RecordingDC measuring = Printer();
    // A problem is an allowed outcome as long as it comes with a message; there are then no pages
    // to draw.
    if (layout.Layout(&measuring, kDrawable) != PrintLayoutProblem::None) {
        broken.Expect(!layout.ProblemMessage().empty(),
                      "a list that cannot be laid out tells the user why");
        return;
    }
    broken.Expect(layout.ProblemMessage().empty(), "a list laid out has no problem to tell");
    const int pages = layout.PageCount();
    // Stops before drawing, as the page numbers to draw are taken from this count.
    if (pages < 1 || pages > kMaxPrintPages) {
        broken.Expect(false, "a list laid out has from 1 to kMaxPrintPages pages");
        return;
    }
    for (const int page : PagesToDraw(layout.BandCount(), pages))
        CheckPage(layout, page, pages, broken);
}
