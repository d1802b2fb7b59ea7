#include "print/ListPrintLayout.h"

#include "text/ClassicNumberText.h"
#include "text/FillTemplate.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace
{

// The gap between a rule and its text, in hundredths of a millimetre; never less than 2 device
// units.
constexpr int kTextGapHimetric = 50;
constexpr int kLeastTextGap = 2;

// The setup takes any integer for the font sizes and the top margin. Beyond these bounds, larger
// than any sheet, every value leaves no room as the bound does; held to them, the arithmetic of
// a page stays well inside int.
constexpr int kLargestFontPoints = 10'000;
constexpr int kWidestMarginMillimetres = 10'000;

int Bounded(int value, int bound)
{
    return std::clamp(value, -bound, bound);
}

void CreatePrintFont(CFont& font, int points, std::string_view face, CDC* dc)
{
    font.CreatePointFont(Bounded(points, kLargestFontPoints) * 10, face, dc);
}

UINT DrawTextAlignmentOf(int columnFormat)
{
    switch (AlignmentOf(columnFormat)) {
    case ColumnAlignment::Centre:
        return DT_CENTER;
    case ColumnAlignment::Right:
        return DT_RIGHT;
    case ColumnAlignment::Left:
        break;
    }
    return DT_LEFT;
}

// The height `text` takes when wrapped in `box`'s width; `box` becomes the text's box.
void MeasureWrapped(CDC* dc, std::string_view text, CRect* box, UINT alignment)
{
    box->bottom = box->top;
    dc->DrawText(text, box, DT_WORDBREAK | alignment | DT_CALCRECT);
}

// The widths of the printable ASCII characters in the font selected when it was made, so that
// the width of a cell's text is a sum instead of a question to the device: a large chart has
// millions of cells. Kerning may make a text a little narrower than the sum, never wider.
class CharacterWidths
{
public:
    explicit CharacterWidths(CDC& dc)
    {
        for (int c = ' '; c <= '~'; ++c)
            m_widths[static_cast<std::size_t>(c)] = dc.GetTextExtent(std::string(1, char(c))).cx;
    }

    // The width of `text`, or -1 when it holds a character outside printable ASCII.
    int Of(std::string_view text) const
    {
        int width = 0;
        for (const char c : text) {
            const auto code = static_cast<unsigned char>(c);
            if (code < ' ' || code > '~')
                return -1;
            width += m_widths[code];
        }
        return width;
    }

private:
    std::array<int, 128> m_widths{};
};

// Headings such as "f/8 Near", "f/8 Far" and "f/8 DOF" belong to one group: their first word.
std::string_view FirstWord(std::string_view heading)
{
    return heading.substr(0, heading.find(' '));
}

} // namespace

ListPrintLayout::~ListPrintLayout() = default;

void ListPrintLayout::SetColumns(std::span<const PrintColumn> columns)
{
    m_columnWidths.clear();
    m_columnFormats.clear();
    m_columnTitles.clear();
    for (const PrintColumn& column : columns) {
        m_columnWidths.push_back(column.width);
        m_columnFormats.push_back(column.format);
        m_columnTitles.push_back(column.title);
    }
    m_naturalWidths.assign(columns.size(), 0);
    m_rightAligned.assign(columns.size(), false);
    m_bands.clear();
}

PrintLayoutProblem ListPrintLayout::Layout(CDC* dc, const CRect& drawRect)
{
    Measure(dc);
    return Arrange(dc, drawRect);
}

void ListPrintLayout::Measure(CDC* dc)
{
    CreatePrintFont(m_fontContent, m_nContentFontSize, m_strContentFont, dc);
    LOGFONT bold;
    m_fontContent.GetLogFont(&bold);
    bold.lfWeight = FW_BOLD;
    m_fontHeading.CreateFontIndirect(bold);
    CreatePrintFont(m_fontHeader, m_nHeaderFontSize, m_strHeaderFont, dc);
    CreatePrintFont(m_fontFooter, m_nFooterFontSize, m_strFooterFont, dc);

    m_textGap = {kTextGapHimetric, kTextGapHimetric};
    dc->HIMETRICtoDP(&m_textGap);
    m_textGap = {std::max(m_textGap.cx, kLeastTextGap), std::max(m_textGap.cy, kLeastTextGap)};
    int textHeight = 0;
    for (CFont* font : {&m_fontContent, &m_fontHeading}) {
        const ScopedFont selected(*dc, font);
        textHeight = std::max(textHeight, dc->GetTextExtent("X").cy);
    }
    m_nRowHeight = textHeight + 2 * m_textGap.cy;
    MeasureColumns(dc);
}

// Every cell is read once, row by row as the list keeps them: for the widest text of each
// column, and whether the column holds numbers (which line up on the right on paper).
void ListPrintLayout::MeasureColumns(CDC* dc)
{
    const std::size_t columns = m_columnTitles.size();
    std::vector<int> widest(columns, 0);
    std::vector<std::string> widestText(columns);
    std::vector<bool> numbers(columns, false);
    {
        const ScopedFont content(*dc, &m_fontContent);
        const CharacterWidths characters(*dc);
        for (int row = 0; row < m_nRows; ++row) {
            for (std::size_t c = 0; c < columns; ++c) {
                const std::string_view text = CellText(row, static_cast<int>(c));
                if (text.empty())
                    continue;
                int width = characters.Of(text);
                if (width < 0)
                    width = dc->GetTextExtent(text).cx;
                if (width > widest[c]) {
                    widest[c] = width;
                    widestText[c] = text;
                }
                if (!numbers[c] && text::ReadWholeDouble(text))
                    numbers[c] = true;
            }
        }
        for (std::size_t c = 0; c < columns; ++c)
            widest[c] = std::max(widest[c], dc->GetTextExtent(widestText[c]).cx);
    }
    const ScopedFont heading(*dc, &m_fontHeading);
    for (std::size_t c = 0; c < columns; ++c) {
        const int headingWidth = dc->GetTextExtent(m_columnTitles[c]).cx;
        m_naturalWidths[c] = std::max(widest[c], headingWidth) + 2 * m_textGap.cx;
        m_rightAligned[c] = numbers[c];
    }
}

PrintLayoutProblem ListPrintLayout::Arrange(CDC* dc, const CRect& drawRect)
{
    m_bands.clear();
    m_nRowsPerPage = 0;
    m_problem = PrintLayoutProblem::None;
    CRect rect = drawRect;
    ApplyMargins(dc, &rect);
    if (rect.Width() <= 0) {
        m_problem = PrintLayoutProblem::NoRoom;
        return m_problem;
    }
    if (!ArrangeColumns(rect.Width())) {
        m_problem = PrintLayoutProblem::ColumnTooWide;
        return m_problem;
    }
    if (!m_bands.empty())
        PrintColumnHeadings(dc, &rect, m_bands.front(), true);
    PrintPageHeader(dc, &rect, 0, 0, true);
    const int footerHeight = PrintPageFooter(dc, &rect, true).cy;
    m_nFooterHeight = footerHeight + 2;
    m_nRowsPerPage = rect.Height() / (m_nRowHeight + 1) - 1;
    if (m_nRowsPerPage <= 0)
        m_problem = PrintLayoutProblem::NoRoom;
    else if (PageCount() > kMaxPrintPages)
        m_problem = PrintLayoutProblem::TooManyPages;
    return m_problem;
}

int ListPrintLayout::PageCount() const
{
    if (m_nRowsPerPage <= 0 || m_nRows <= 0 || m_bands.empty() ||
        m_problem == PrintLayoutProblem::ColumnTooWide)
        return 0;
    const std::int64_t blocks = (std::int64_t{m_nRows} + m_nRowsPerPage - 1) / m_nRowsPerPage;
    return static_cast<int>(
        std::min<std::int64_t>(blocks * BandCount(), std::int64_t{kMaxPrintPages} + 1));
}

std::string ListPrintLayout::ProblemMessage() const
{
    switch (m_problem) {
    case PrintLayoutProblem::None:
        break;
    case PrintLayoutProblem::NoRoom:
        return "The margins and fonts leave no room for a single row on the page. Make the "
               "margins or the fonts smaller and print again.";
    case PrintLayoutProblem::ColumnTooWide:
        return "A column of the list is too wide for the page between the margins. Make the "
               "margins or the content font smaller and print again.";
    case PrintLayoutProblem::TooManyPages: {
        const std::int64_t blocks = (std::int64_t{m_nRows} + m_nRowsPerPage - 1) / m_nRowsPerPage;
        return "The list needs " +
               text::FormatLocalNumber(std::to_string(blocks * BandCount()), 0) +
               " pages, more than the " +
               text::FormatLocalNumber(std::to_string(kMaxPrintPages), 0) +
               " one print job can hold. Print fewer rows, or make the margins or the fonts "
               "smaller.";
    }
    }
    return {};
}

// The columns in the proportions of their widths on screen. Columns that all have no width
// share the page equally, so that what the list holds still prints.
std::vector<int> ListPrintLayout::ProportionalEdges(int printableWidth) const
{
    const std::size_t columns = m_columnWidths.size();
    std::vector<int> edges(columns + 1, 0);
    for (std::size_t c = 0; c < columns; ++c)
        edges[c + 1] = edges[c] + m_columnWidths[c];
    const int tableWidth = edges.back();
    if (tableWidth <= 0) {
        for (std::size_t c = 0; c <= columns; ++c)
            edges[c] = static_cast<int>(std::int64_t{printableWidth} * static_cast<int>(c) /
                                        static_cast<int>(columns));
        return edges;
    }
    const double scale = static_cast<double>(printableWidth) / tableWidth;
    for (int& edge : edges)
        edge = static_cast<int>(edge * scale);
    return edges;
}

bool ListPrintLayout::ArrangeColumns(int printableWidth)
{
    const std::size_t columns = m_columnTitles.size();
    if (columns == 0)
        return true;
    std::vector<int> edges = ProportionalEdges(printableWidth);
    bool fits = true;
    for (std::size_t c = 0; c < columns; ++c)
        fits = fits && edges[c + 1] - edges[c] >= m_naturalWidths[c];
    if (fits) {
        ColumnBand all{std::vector<int>(columns), std::move(edges)};
        for (std::size_t c = 0; c < columns; ++c)
            all.columns[c] = static_cast<int>(c);
        m_bands.push_back(std::move(all));
        return true;
    }
    std::vector<bool> startsGroup(columns, false);
    for (std::size_t c = 1; c < columns; ++c)
        startsGroup[c] = FirstWord(m_columnTitles[c]) != FirstWord(m_columnTitles[c - 1]);
    std::optional<std::vector<ColumnBand>> bands =
        SplitIntoBands(m_naturalWidths, startsGroup, printableWidth);
    if (!bands)
        return false;
    m_bands = std::move(*bands);
    return true;
}

void ListPrintLayout::DrawPage(CDC* dc, const CRect& drawRect, int page, int pages)
{
    if (m_bands.empty() || m_nRowsPerPage <= 0 || page < 1)
        return;
    const int pageIndex = page - 1;
    const ColumnBand& band = m_bands[static_cast<std::size_t>(pageIndex % BandCount())];
    const int firstRow = pageIndex / BandCount() * m_nRowsPerPage;

    CRect rect = drawRect;
    ApplyMargins(dc, &rect);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    PrintPageHeader(dc, &rect, page, pages, false);
    PrintColumnHeadings(dc, &rect, band, false);
    {
        const ScopedFont content(*dc, &m_fontContent);
        const int tableEnd = PrintRows(dc, rect, band, firstRow);
        dc->MoveTo(rect.left, tableEnd);
        dc->LineTo(rect.right, tableEnd);
    }
    CRect footer = drawRect;
    ApplyMargins(dc, &footer);
    footer.top = footer.bottom - m_nFooterHeight;
    PrintPageFooter(dc, &footer, false);
    dc->SetBkMode(previousMode);
}

CRect ListPrintLayout::TextBox(const CRect& cell) const
{
    return {cell.left + m_textGap.cx, cell.top, cell.right - m_textGap.cx, cell.bottom};
}

UINT ListPrintLayout::TextFormat(int column) const
{
    const auto c = static_cast<std::size_t>(column);
    return (m_rightAligned[c] ? DT_RIGHT : DrawTextAlignmentOf(m_columnFormats[c])) | DT_VCENTER;
}

// Every row of the page is ruled, also past the end of the list, so the last page's table runs
// to the full page length (room for notes). Each row's top edge and each column edge is one line
// for the whole table, which draws the same page as ruling every cell and costs a fraction of
// it.
int ListPrintLayout::PrintRows(CDC* dc, const CRect& rect, const ColumnBand& band, int firstRow)
{
    const int left = rect.left + band.edges.front();
    const int right = rect.left + band.edges.back();
    int y = rect.top;
    for (int k = 0; k < m_nRowsPerPage; ++k) {
        const int row = firstRow + k;
        for (std::size_t c = 0; row < m_nRows && c < band.columns.size(); ++c) {
            const int column = band.columns[c];
            const std::string_view text = CellText(row, column);
            if (text.empty())
                continue;
            CRect box = TextBox(
                {rect.left + band.edges[c], y, rect.left + band.edges[c + 1], y + m_nRowHeight});
            dc->DrawText(text, &box, TextFormat(column));
        }
        dc->MoveTo(left, y);
        dc->LineTo(right, y);
        y += m_nRowHeight + 1;
    }
    const int lastRowBottom = y - 1;
    for (const int edge : band.edges) {
        dc->MoveTo(rect.left + edge, lastRowBottom);
        dc->LineTo(rect.left + edge, rect.top);
    }
    return y;
}

void ListPrintLayout::ApplyMargins(CDC* dc, CRect* rect) const
{
    const auto himetric = [](int millimetres) {
        return Bounded(millimetres, kWidestMarginMillimetres) * 100;
    };
    CSize topLeft{himetric(m_nMarginLeft), himetric(m_nMarginTop)};
    CSize bottomRight{himetric(m_nMarginRight), himetric(m_nMarginBottom)};
    dc->HIMETRICtoDP(&topLeft);
    dc->HIMETRICtoDP(&bottomRight);
    // The drawable area starts inside the printer's unprintable border; a device that does not
    // tell its sheet draws on all of it.
    const int drawableWidth = dc->GetDeviceCaps(HORZRES);
    const int drawableHeight = dc->GetDeviceCaps(VERTRES);
    const int borderLeft = dc->GetDeviceCaps(PHYSICALOFFSETX);
    const int borderTop = dc->GetDeviceCaps(PHYSICALOFFSETY);
    const int sheetWidth = std::max(dc->GetDeviceCaps(PHYSICALWIDTH), drawableWidth + borderLeft);
    const int sheetHeight = std::max(dc->GetDeviceCaps(PHYSICALHEIGHT), drawableHeight + borderTop);
    const int borderRight = sheetWidth - borderLeft - drawableWidth;
    const int borderBottom = sheetHeight - borderTop - drawableHeight;
    rect->left += std::max(topLeft.cx, borderLeft) - borderLeft;
    rect->top += std::max(topLeft.cy, borderTop) - borderTop;
    rect->right -= std::max(bottomRight.cx, borderRight) - borderRight;
    rect->bottom -= std::max(bottomRight.cy, borderBottom) - borderBottom;
}

// The page number at the top right, the header text filling the width to its left; both start
// on the same line.
CSize ListPrintLayout::PrintPageHeader(CDC* dc, CRect* rect, int page, int pages, bool measureOnly)
{
    const ScopedFont header(*dc, &m_fontHeader);
    CSize result;
    if (!m_strPageFormat.empty()) {
        const std::string number =
            text::FillTemplate(m_strPageFormat, {std::to_string(page), std::to_string(pages)});
        CRect box{rect->left, rect->top, rect->right, rect->top};
        MeasureWrapped(dc, number, &box, DT_RIGHT);
        const int width = box.Width();
        box.right = rect->right;
        box.left = box.right - width;
        if (!measureOnly)
            dc->DrawText(number, &box, DT_WORDBREAK | DT_RIGHT);
        result = {box.Width(), box.Height()};
    }
    if (!m_strHeader.empty()) {
        CRect box{rect->left, rect->top, rect->right - result.cx, rect->top};
        MeasureWrapped(dc, m_strHeader, &box, DT_LEFT);
        if (!measureOnly)
            dc->DrawText(m_strHeader, &box, DT_WORDBREAK | DT_LEFT);
        result.cy = std::max(result.cy, box.Height());
    }
    rect->top += result.cy;
    return result;
}

// The heading row in the bold of the content font, each title where its column's texts are.
CSize ListPrintLayout::PrintColumnHeadings(CDC* dc, CRect* rect, const ColumnBand& band,
                                           bool measureOnly)
{
    if (!measureOnly) {
        const ScopedFont heading(*dc, &m_fontHeading);
        const int top = rect->top;
        const int bottom = top + m_nRowHeight;
        dc->MoveTo(rect->left, top);
        dc->LineTo(rect->right, top);
        dc->LineTo(rect->right, bottom);
        dc->LineTo(rect->left, bottom);
        dc->LineTo(rect->left, top);
        for (std::size_t c = 0; c < band.columns.size(); ++c) {
            const int column = band.columns[c];
            const CRect cell{rect->left + band.edges[c], top, rect->left + band.edges[c + 1],
                             bottom};
            dc->Rectangle(cell);
            CRect box = TextBox(cell);
            dc->DrawText(m_columnTitles[static_cast<std::size_t>(column)], &box,
                         TextFormat(column));
            dc->MoveTo(cell.left, cell.bottom);
            dc->LineTo(cell.left, cell.top);
            dc->LineTo(cell.right, cell.top);
        }
    }
    rect->top += m_nRowHeight;
    return {0, m_nRowHeight};
}

CSize ListPrintLayout::PrintPageFooter(CDC* dc, CRect* rect, bool measureOnly)
{
    const ScopedFont footer(*dc, &m_fontFooter);
    CSize result;
    if (!m_strFooter.empty()) {
        CRect box{rect->left, rect->top, rect->right, rect->top};
        MeasureWrapped(dc, m_strFooter, &box, DT_LEFT);
        if (!measureOnly)
            dc->DrawText(m_strFooter, &box, DT_WORDBREAK | DT_LEFT);
        result.cy = box.Height();
    }
    rect->bottom -= result.cy;
    return result;
}
