#include "print/ListPrintLayout.h"

#include "RecordingDC.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

// Cells read "r<row>c<column>"; the three fonts have faces of their own so that the recording
// tells header, table and footer apart. At 254 units an inch the 10 mm margins are 100 units,
// the gap between a rule and its text 5, the 8 pt content font is 28 units high, so a row is
// 28 + 2 × 5 = 38 high and 39 apart.
class TestLayout : public ListPrintLayout
{
public:
    TestLayout(int rows, std::vector<PrintColumn> columns)
    {
        SetColumns(columns);
        SetRowCount(rows);
        m_strHeaderFont = "Header";
        m_strContentFont = "Content";
        m_strFooterFont = "Footer";
    }

    // A cell's text in place of the list's, for one column.
    std::function<std::string(int row)> cellsOfColumn1;

protected:
    std::string_view CellText(int row, int column) const override
    {
        m_cell = column == 1 && cellsOfColumn1
                     ? cellsOfColumn1(row)
                     : "r" + std::to_string(row) + "c" + std::to_string(column);
        return m_cell;
    }

private:
    mutable std::string m_cell;
};

const std::vector<PrintColumn> kTwoColumns = {{100, HDF_LEFT, "Distance"},
                                              {300, HDF_RIGHT, "Near"}};

// A page 1,200 wide: 1,000 between the margins. 700 high: with no header and no footer, 462
// below the heading row, room for 10 rows.
constexpr CRect kPage{0, 0, 1200, 700};

bool IsCell(const RecordingDC::Text& text)
{
    return text.text.starts_with('r');
}

std::vector<RecordingDC::Text> Cells(const RecordingDC& dc)
{
    std::vector<RecordingDC::Text> cells;
    std::copy_if(dc.texts.begin(), dc.texts.end(), std::back_inserter(cells), IsCell);
    return cells;
}

TEST(ListPrintLayout, TenRowsAPageMakeThreePagesOfThirtyAndFourOfThirtyOne)
{
    for (const auto& [rows, pages] : {std::pair{30, 3}, std::pair{31, 4}}) {
        TestLayout layout(rows, kTwoColumns);
        RecordingDC dc(kPage.right, kPage.bottom);
        EXPECT_EQ(layout.Layout(&dc, kPage), PrintLayoutProblem::None);
        EXPECT_EQ(layout.RowHeight(), 38);
        EXPECT_EQ(layout.RowsPerPage(), 10);
        EXPECT_EQ(layout.PageCount(), pages) << rows << " rows";
    }
}

TEST(ListPrintLayout, TheLastPageRunsToTheFullLengthWithEmptyRuledRows)
{
    TestLayout layout(31, kTwoColumns);
    RecordingDC dc(kPage.right, kPage.bottom);
    layout.Layout(&dc, kPage);
    layout.DrawPage(&dc, kPage, 4, 4);

    const std::vector<RecordingDC::Text> cells = Cells(dc);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, "r30c0");
    EXPECT_EQ(cells[1].text, "r30c1");

    // Ten rows ruled below the heading row (row tops 39 apart), the column edges down to the
    // tenth row's bottom, and the bottom rule under it.
    for (int row = 0; row < 10; ++row) {
        const int top = 138 + 39 * row;
        EXPECT_THAT(dc.lines,
                    Contains(testing::AllOf(Field(&RecordingDC::Line::from, CPoint{100, top}),
                                            Field(&RecordingDC::Line::to, CPoint{1100, top}))))
            << "row " << row;
    }
    for (const int edge : {100, 350, 1100}) {
        EXPECT_THAT(dc.lines,
                    Contains(testing::AllOf(Field(&RecordingDC::Line::from, CPoint{edge, 527}),
                                            Field(&RecordingDC::Line::to, CPoint{edge, 138}))));
    }
    EXPECT_THAT(dc.lines,
                Contains(testing::AllOf(Field(&RecordingDC::Line::from, CPoint{100, 528}),
                                        Field(&RecordingDC::Line::to, CPoint{1100, 528}))));
}

// Numbers line up on their decimal points when they are right-aligned; a word in a column of
// numbers goes with them. Headings are in the bold of the content font, where their column's
// texts are. No text comes nearer than the gap to a rule.
TEST(ListPrintLayout, CellsKeepAGapToTheirRulesAndNumbersAlignRight)
{
    const std::vector<PrintColumn> columns = {{100, HDF_LEFT, "Distance"}, {300, HDF_LEFT, "Far"}};
    TestLayout layout(2, columns);
    layout.cellsOfColumn1 = [](int row) { return row == 0 ? "12.4169" : "Infinity"; };
    RecordingDC dc(kPage.right, kPage.bottom);
    layout.Layout(&dc, kPage);
    layout.DrawPage(&dc, kPage, 1, 1);

    ASSERT_EQ(dc.texts.size(), 6u);
    const RecordingDC::Text& distance = dc.texts[0];
    EXPECT_EQ(distance.text, "Distance");
    EXPECT_EQ(distance.rect, (CRect{105, 100, 345, 138}));
    EXPECT_EQ(distance.format, DT_LEFT | DT_VCENTER);
    EXPECT_TRUE(distance.bold);
    const RecordingDC::Text& far = dc.texts[1];
    EXPECT_EQ(far.text, "Far");
    EXPECT_EQ(far.format, DT_RIGHT | DT_VCENTER);
    EXPECT_EQ(far.rect, (CRect{355, 100, 1095, 138}));

    EXPECT_EQ(dc.texts[2].text, "r0c0");
    EXPECT_EQ(dc.texts[2].rect, (CRect{105, 138, 345, 176}));
    EXPECT_FALSE(dc.texts[2].bold);
    EXPECT_EQ(dc.texts[3].text, "12.4169");
    EXPECT_EQ(dc.texts[3].format, DT_RIGHT | DT_VCENTER);
    EXPECT_EQ(dc.texts[5].text, "Infinity");
    EXPECT_EQ(dc.texts[5].format, DT_RIGHT | DT_VCENTER);
}

TEST(ListPrintLayout, WithoutHeaderAndPageNumberTheHeadingRowStartsAtTheTopMargin)
{
    TestLayout layout(5, kTwoColumns);
    RecordingDC dc(kPage.right, kPage.bottom);
    layout.Layout(&dc, kPage);
    layout.DrawPage(&dc, kPage, 1, 1);

    ASSERT_FALSE(dc.lines.empty());
    EXPECT_EQ(dc.lines.front().from, (CPoint{100, 100}));
    EXPECT_EQ(dc.lines.front().to, (CPoint{1100, 100}));
    EXPECT_THAT(dc.rectangles, ElementsAre(CRect{100, 100, 350, 138}, CRect{350, 100, 1100, 138}));
    EXPECT_TRUE(dc.TextsIn("Header").empty());
}

TEST(ListPrintLayout, AHeaderOfSeveralLinesSitsLeftOfThePageNumberOnItsFirstLine)
{
    TestLayout layout(50, kTwoColumns);
    layout.m_strHeader = "Mirsek.DOF\r\nHyperfocal Chart\r\n\r\nUnits = feet\r\n";
    layout.m_strPageFormat = "Page %d of %d";
    layout.m_strFooter = "https://www.fotrima.example/mirsekdof";
    RecordingDC dc(kPage.right, 1200);
    const CRect page{0, 0, 1200, 1200};
    layout.Layout(&dc, page);
    // The rows are counted with the header's height measured for page 0 of 0.
    EXPECT_THAT(dc.measured, Contains("Page 0 of 0"));
    layout.DrawPage(&dc, page, 2, 3);

    const std::vector<RecordingDC::Text> header = dc.TextsIn("Header");
    ASSERT_EQ(header.size(), 2u);
    EXPECT_EQ(header[0].text, "Page 2 of 3");
    EXPECT_EQ(header[0].rect, (CRect{990, 100, 1100, 142}));
    EXPECT_EQ(header[0].format, DT_WORDBREAK | DT_RIGHT);
    EXPECT_EQ(header[1].text, layout.m_strHeader);
    EXPECT_EQ(header[1].rect, (CRect{100, 100, 260, 100 + 5 * 42})); // "Hyperfocal Chart" is widest
    // The heading row follows the taller of the two.
    EXPECT_EQ(dc.rectangles.front().top, 100 + 5 * 42);

    // The footer's 21-unit line, and 2 more, above the bottom margin.
    const std::vector<RecordingDC::Text> footer = dc.TextsIn("Footer");
    ASSERT_EQ(footer.size(), 1u);
    EXPECT_EQ(footer[0].rect.top, 1100 - 23);
    EXPECT_EQ(layout.FooterHeight(), 23);
}

// As long as every text fits, the columns keep the proportions of their widths on screen.
TEST(ListPrintLayout, ColumnsThatShowTheirTextsKeepTheirProportions)
{
    struct Case {
        std::vector<PrintColumn> columns;
        std::vector<int> edges;
    };
    const Case cases[] = {
        {kTwoColumns, {0, 250, 1000}},
        {{{1, 0, ""}, {2, 0, ""}}, {0, 333, 1000}},
        // Columns that all have no width share the page, so what the list holds still prints.
        {{{0, 0, ""}, {0, 0, ""}, {0, 0, ""}, {0, 0, ""}}, {0, 250, 500, 750, 1000}},
    };
    for (const Case& c : cases) {
        TestLayout layout(1, c.columns);
        RecordingDC dc(kPage.right, kPage.bottom);
        layout.Layout(&dc, kPage);
        ASSERT_EQ(layout.BandCount(), 1);
        EXPECT_EQ(layout.Bands().front().edges, c.edges);
    }
}

// Between margins 300 wide, "Distance", "f/2 Near", "f/2 Far", "f/4 Near" and "f/4 Far" need
// 90, 90, 80, 90 and 80 (their headings and a gap on each side): two bands, the f-stops kept
// whole, each led by the distance and stretched to the page's width.
TEST(ListPrintLayout, ColumnsTooWideForThePageGoIntoBandsOfPagesLedByTheFirstColumn)
{
    const std::vector<PrintColumn> columns = {{100, 0, "Distance"},
                                              {100, 0, "f/2 Near"},
                                              {100, 0, "f/2 Far"},
                                              {100, 0, "f/4 Near"},
                                              {100, 0, "f/4 Far"}};
    TestLayout layout(25, columns);
    layout.m_strPageFormat = "Page %d of %d";
    const CRect page{0, 0, 500, 700};
    RecordingDC dc(page.right, page.bottom);
    ASSERT_EQ(layout.Layout(&dc, page), PrintLayoutProblem::None);
    EXPECT_EQ(layout.NaturalWidth(0), 90);
    EXPECT_EQ(layout.NaturalWidth(2), 80);
    ASSERT_EQ(layout.BandCount(), 2);
    EXPECT_THAT(layout.Bands()[0].columns, ElementsAre(0, 1, 2));
    EXPECT_THAT(layout.Bands()[1].columns, ElementsAre(0, 3, 4));
    EXPECT_THAT(layout.Bands()[1].edges, ElementsAre(0, 103, 207, 300));
    // 25 rows, 9 a page under the page number: three blocks of two pages.
    EXPECT_EQ(layout.RowsPerPage(), 9);
    EXPECT_EQ(layout.PageCount(), 6);

    // A block's pages come together, left band first, and every page counts.
    struct Expected {
        int page;
        std::vector<std::string> firstRow;
    };
    const Expected pages[] = {{1, {"r0c0", "r0c1", "r0c2"}},
                              {2, {"r0c0", "r0c3", "r0c4"}},
                              {3, {"r9c0", "r9c1", "r9c2"}},
                              {6, {"r18c0", "r18c3", "r18c4"}}};
    for (const Expected& expected : pages) {
        RecordingDC drawn(page.right, page.bottom);
        layout.DrawPage(&drawn, page, expected.page, 6);
        EXPECT_EQ(drawn.TextsIn("Header").front().text,
                  "Page " + std::to_string(expected.page) + " of 6");
        std::vector<std::string> firstRow;
        for (const RecordingDC::Text& cell : Cells(drawn))
            if (firstRow.size() < 3)
                firstRow.push_back(cell.text);
        EXPECT_EQ(firstRow, expected.firstRow) << "page " << expected.page;
    }
}

// The printer cannot print into its border: a margin narrower than the border is the border,
// a wider one is measured from the paper's edge.
TEST(ListPrintLayout, MarginsAreMeasuredFromThePapersEdge)
{
    TestLayout layout(1, kTwoColumns);
    layout.m_nMarginLeft = 5; // inside the 8 mm border: the border
    layout.m_nMarginTop = 20; // 20 mm from the edge, 12 mm into the drawable area
    RecordingDC dc(1200 - 160, 700 - 160);
    dc.SetSheet(1200, 700, 80, 80);
    const CRect drawable{0, 0, 1200 - 160, 700 - 160};
    layout.Layout(&dc, drawable);
    layout.DrawPage(&dc, drawable, 1, 1);
    // The heading row's top rule runs from the left to the right margin.
    ASSERT_FALSE(dc.lines.empty());
    EXPECT_EQ(dc.lines.front().from, (CPoint{0, 200 - 80}));
    EXPECT_EQ(dc.lines.front().to, (CPoint{1200 - 100 - 80, 200 - 80}));
}

TEST(ListPrintLayout, APageThatCannotHoldTheListSaysWhy)
{
    struct Case {
        const char* what;
        int marginsAcross;
        int marginsDown;
        int rows;
        PrintLayoutProblem problem;
        const char* message;
    };
    const Case cases[] = {
        {"no room down", 10, 30, 30, PrintLayoutProblem::NoRoom, "no room for a single row"},
        {"no room across", 60, 10, 30, PrintLayoutProblem::NoRoom, "no room for a single row"},
        {"a column too wide", 55, 10, 30, PrintLayoutProblem::ColumnTooWide, "too wide"},
        {"too many pages", 10, 10, 10 * 65535, PrintLayoutProblem::TooManyPages,
         "The list needs 65.?535 pages, more than the 65.?534 one print job can hold"},
    };
    for (const Case& c : cases) {
        TestLayout layout(c.rows, kTwoColumns);
        layout.m_nMarginLeft = layout.m_nMarginRight = c.marginsAcross;
        layout.m_nMarginTop = layout.m_nMarginBottom = c.marginsDown;
        RecordingDC dc(kPage.right, kPage.bottom);
        EXPECT_EQ(layout.Layout(&dc, kPage), c.problem) << c.what;
        EXPECT_THAT(layout.ProblemMessage(), testing::ContainsRegex(c.message)) << c.what;
    }
}

// The setup takes any integer for the font sizes and the top margin: the largest leave no room,
// and a top margin above the paper's edge is the edge.
TEST(ListPrintLayout, FontSizesAndTopMarginsOfAnyIntegerLayOutOrLeaveNoRoom)
{
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr int kSmallest = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        int ListPrintLayout::*setting;
        int value;
        PrintLayoutProblem problem;
    };
    const Case cases[] = {
        {"header font", &ListPrintLayout::m_nHeaderFontSize, kLargest, PrintLayoutProblem::NoRoom},
        {"content font", &ListPrintLayout::m_nContentFontSize, kLargest,
         PrintLayoutProblem::NoRoom},
        {"content font below zero", &ListPrintLayout::m_nContentFontSize, kSmallest,
         PrintLayoutProblem::NoRoom},
        {"footer font", &ListPrintLayout::m_nFooterFontSize, kLargest, PrintLayoutProblem::NoRoom},
        {"top margin", &ListPrintLayout::m_nMarginTop, kLargest, PrintLayoutProblem::NoRoom},
        {"top margin below zero", &ListPrintLayout::m_nMarginTop, kSmallest,
         PrintLayoutProblem::None},
    };
    for (const Case& c : cases) {
        TestLayout layout(5, kTwoColumns);
        layout.m_strHeader = "Hyperfocal Chart";
        layout.m_strFooter = "Mirsek.DOF";
        layout.*c.setting = c.value;
        RecordingDC dc(kPage.right, kPage.bottom);
        EXPECT_EQ(layout.Layout(&dc, kPage), c.problem) << c.what;
    }
}

TEST(ColumnBands, BandsAreFewEvenAndKeepGroupsTogether)
{
    struct Case {
        const char* what;
        std::vector<int> widths;
        std::vector<bool> startsGroup;
        int page;
        std::vector<std::vector<int>> columns;
    };
    const std::vector<bool> groupsOfTwo = {false, true, false, true, false};
    const std::vector<bool> noGroups(7, true);
    const Case cases[] = {
        {"all fit", {30, 20, 20}, {false, true, true}, 100, {{0, 1, 2}}},
        {"a group starts where the page ends",
         {30, 20, 20, 20, 20},
         groupsOfTwo,
         75,
         {{0, 1, 2}, {0, 3, 4}}},
        {"a group that would be cut moves on",
         {30, 20, 20, 20, 20},
         groupsOfTwo,
         95,
         {{0, 1, 2}, {0, 3, 4}}},
        {"as even as the fewest bands allow",
         {10, 10, 10, 10, 10, 10, 10},
         noGroups,
         50,
         {{0, 1, 2, 3}, {0, 4, 5, 6}}},
    };
    for (const Case& c : cases) {
        const std::optional<std::vector<ColumnBand>> bands =
            SplitIntoBands(c.widths, c.startsGroup, c.page);
        ASSERT_TRUE(bands) << c.what;
        std::vector<std::vector<int>> columns;
        for (const ColumnBand& band : *bands) {
            columns.push_back(band.columns);
            EXPECT_EQ(band.edges.front(), 0) << c.what;
            EXPECT_EQ(band.edges.back(), c.page) << c.what;
        }
        EXPECT_EQ(columns, c.columns) << c.what;
    }
    EXPECT_THAT(SplitIntoBands(std::vector<int>{10, 10, 10, 10}, noGroups, 50)->front().edges,
                ElementsAre(0, 12, 25, 37, 50));
    EXPECT_FALSE(SplitIntoBands(std::vector<int>{50, 60}, {false, true}, 100));
}

} // namespace
