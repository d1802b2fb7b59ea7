#include "print/ListPrintLayout.h"

#include "RecordingDC.h"
#include "platform/list/HeaderCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

// Cells read "r<row>c<column>"; the three fonts have faces of their own so that the recording
// tells header, table and footer apart. At 254 units an inch the 10 mm margins are 100 units,
// the 8 pt content font is 28 units high, so a row is 32 high and 33 apart.
class TestLayout : public ListPrintLayout
{
public:
    TestLayout(int rows, std::vector<PrintColumn> columns)
    {
        SetColumns(columns);
        m_nRows = rows;
        m_strHeaderFont = "Header";
        m_strContentFont = "Content";
        m_strFooterFont = "Footer";
    }

protected:
    std::string CellText(int row, int column) const override
    {
        return "r" + std::to_string(row) + "c" + std::to_string(column);
    }
};

const std::vector<PrintColumn> kTwoColumns = {{100, HDF_LEFT, "Distance"},
                                              {300, HDF_RIGHT, "Near"}};

// A page 1,200 wide: 1,000 between the margins. 600 high: with no header and no footer, 368
// below the heading row, room for 10 rows.
constexpr CRect kPage{0, 0, 1200, 600};

bool IsCell(const RecordingDC::Text& text)
{
    return text.text.starts_with('r');
}

TEST(ListPrintLayout, TenRowsAPageMakeThreePagesOfThirtyAndFourOfThirtyOne)
{
    for (const auto& [rows, pages] : {std::pair{30, 3}, std::pair{31, 4}}) {
        TestLayout layout(rows, kTwoColumns);
        RecordingDC dc(kPage.right, kPage.bottom);
        layout.Layout(&dc, kPage);
        EXPECT_EQ(layout.m_nRowHeight, 32);
        EXPECT_EQ(layout.m_nRowsPerPage, 10);
        EXPECT_EQ(layout.PageCount(), pages) << rows << " rows";
    }
}

TEST(ListPrintLayout, TheLastPageRunsToTheFullLengthWithEmptyRuledRows)
{
    TestLayout layout(31, kTwoColumns);
    RecordingDC dc(kPage.right, kPage.bottom);
    layout.Layout(&dc, kPage);
    layout.DrawPage(&dc, kPage, 4, 4);

    std::vector<RecordingDC::Text> cells;
    std::copy_if(dc.texts.begin(), dc.texts.end(), std::back_inserter(cells), IsCell);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].text, "r30c0");
    EXPECT_EQ(cells[0].rect, (CRect{100, 132, 350, 164}));
    EXPECT_EQ(cells[0].format, DT_LEFT | DT_VCENTER);
    EXPECT_EQ(cells[1].text, "r30c1");
    EXPECT_EQ(cells[1].format, DT_RIGHT | DT_VCENTER);

    // Ten rows ruled below the heading row (row tops 33 apart), the column edges down to the
    // tenth row's bottom, and the bottom rule under it.
    for (int row = 0; row < 10; ++row) {
        const int top = 132 + 33 * row;
        EXPECT_THAT(dc.lines,
                    Contains(testing::AllOf(Field(&RecordingDC::Line::from, CPoint{100, top}),
                                            Field(&RecordingDC::Line::to, CPoint{1100, top}))))
            << "row " << row;
    }
    for (const int edge : {100, 350, 1100}) {
        EXPECT_THAT(dc.lines,
                    Contains(testing::AllOf(Field(&RecordingDC::Line::from, CPoint{edge, 461}),
                                            Field(&RecordingDC::Line::to, CPoint{edge, 132}))));
    }
    EXPECT_THAT(dc.lines,
                Contains(testing::AllOf(Field(&RecordingDC::Line::from, CPoint{100, 462}),
                                        Field(&RecordingDC::Line::to, CPoint{1100, 462}))));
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
    EXPECT_THAT(dc.rectangles, ElementsAre(CRect{100, 100, 350, 132}, CRect{350, 100, 1100, 132}));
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
    EXPECT_EQ(layout.m_nFooterHeight, 23);
}

TEST(ListPrintLayout, ColumnsKeepTheirProportionsAcrossTheWidthBetweenTheMargins)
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
        EXPECT_EQ(layout.m_pColumnPos, c.edges);
    }
}

TEST(ListPrintLayout, APageWithoutRoomForARowGivesNoPages)
{
    TestLayout layout(30, kTwoColumns);
    layout.m_nMarginTop = 27;
    layout.m_nMarginBottom = 27;
    RecordingDC dc(kPage.right, kPage.bottom);
    layout.Layout(&dc, kPage);
    EXPECT_LE(layout.m_nRowsPerPage, 0);
    EXPECT_EQ(layout.PageCount(), 0);
}

} // namespace
