/*
 * Checks the tables of hyperfocal distances and of near limit, far limit and depth, mostly as the
 * text of their cells. The inputs are one lens in meters, f-stops looked up by label, and
 * distances given as text. Some expected cells are worked out by hand; others come from a smaller
 * build whose cells the larger one must repeat. The curves that the depth table can deliver beside
 * its cells are held against those cells. The last test fills a table directly through the row
 * writer.
 */
#include "charts/ChartBuilders.h"

#include "charts/ChartLists.h"
#include "text/ClassicNumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{

using namespace charts;

constexpr int kWidth = 600; // a sixth is 100 pixels

// 50 mm, circle of confusion 0.03 mm, meters.
ChartInputs MetersInputs()
{
    // The texts are set apart from the numbers and must be kept in step with them by hand.
    ChartInputs inputs;
    inputs.unit = optics::DistanceUnit::Meters;
    inputs.circleOfConfusionMm = 0.03;
    inputs.focalLengthMm = 50.0;
    inputs.unitsText = "meters";
    inputs.circleOfConfusionText = "0.0300";
    inputs.focalLengthText = "50.0";
    return inputs;
}

// Returns a reference into FStopTable itself, so it stays valid after the call. An unknown label
// throws, so a mistyped one fails the test instead of choosing another stop.
const FStopEntry& FStop(std::string_view label)
{
    for (const FStopEntry& entry : FStopTable) {
        if (entry.label == label)
            return entry;
    }
    throw std::invalid_argument(std::string(label));
}

std::vector<std::string> Headings(const ChartTable& table)
{
    std::vector<std::string> headings;
    for (const ChartColumn& column : table.Columns())
        headings.push_back(column.heading);
    return headings;
}

// Goes by the number of columns, so cells a row does not fill are included as empty. The views
// refer to the table's text, so the table has to outlive them.
std::vector<std::string_view> Row(const ChartTable& table, std::size_t row)
{
    std::vector<std::string_view> cells;
    for (std::size_t column = 0; column < table.Columns().size(); ++column)
        cells.push_back(table.Cell(row, column));
    return cells;
}

using Texts = std::vector<std::string_view>;

TEST(FStopTable, ThirtySixStopsFromF11ToF90)
{
    ASSERT_EQ(FStopTable.size(), 36u);
    EXPECT_EQ(FStopTable.front().label, "f/1.1");
    // Entries from the middle are checked too, since a stop dropped in one place and added in
    // another would keep the size and both ends.
    EXPECT_EQ(FStopTable[6].fNumberText, "1.782003");
    EXPECT_EQ(FStopTable[21].fNumberText, "8.0");
    EXPECT_EQ(FStopTable.back().label, "f/90");
}

TEST(BuildHyperfocalTable, HalfTheHyperfocalDistanceIsTheNearFocus)
{
    const std::vector<std::string> lenses = {"50.0", "100.0"};
    const std::vector<FStopEntry> fStops = {FStop("f/8"), FStop("f/16")};
    const ChartTable table = BuildHyperfocalTable(lenses, fStops, MetersInputs(), kWidth);

    EXPECT_EQ(Headings(table),
              (std::vector<std::string>{"Focal Length", "f/8 HF", "f/8 NF", "f/16 HF", "f/16 NF"}));
    // The first column takes two sixths of the width and the others one each.
    EXPECT_EQ(table.Columns()[0].width, 200);
    EXPECT_EQ(table.Columns()[4].width, 100);
    // For f/16 the divisor doubles: 2500 / 0.48 + 50 is 5258.3 mm, shown as 5.26, and half of it
    // as 2.63.
    ASSERT_EQ(table.RowCount(), 2u);
    // (2500 / 0.24 + 50) / 1000 = 10.4666...
    EXPECT_EQ(Row(table, 0), (Texts{"50.0 mm", "10.47", "5.23", "5.26", "2.63"}));
    EXPECT_EQ(Row(table, 1)[0], "100.0 mm");
}

TEST(BuildHyperfocalTable, WithoutSelectionsOnlyTheFirstColumn)
{
    // 601 does not divide by three; the fraction is dropped and the column is 200 wide.
    const ChartTable empty = BuildHyperfocalTable({}, {}, MetersInputs(), 601);
    EXPECT_EQ(Headings(empty), (std::vector<std::string>{"Focal Length"}));
    EXPECT_EQ(empty.Columns()[0].width, 200);
    EXPECT_EQ(empty.RowCount(), 0u);
}

TEST(BuildDofTable, NearFarAndDepthThenTheHyperfocalRow)
{
    const std::vector<std::string> distances = {"5.00"};
    const std::vector<FStopEntry> fStops = {FStop("f/8")};
    const ChartTable table = BuildDofTable(distances, fStops, MetersInputs(), kWidth);

    EXPECT_EQ(Headings(table),
              (std::vector<std::string>{"Distance", "f/8 Near", "f/8 Far", "f/8 DOF"}));
    EXPECT_EQ(table.Columns()[0].width, 100);
    ASSERT_EQ(table.RowCount(), 2u);
    // With a hyperfocal distance H of 10466.67 mm, the limits of 5000 mm are 5000 * (H - 50) / (H
    // + 5000 - 100) = 3389.37 and 5000 * (H - 50) / (H - 5000) = 9527.44. The depth is taken
    // before rounding: the rounded cells would give 6.1380.
    EXPECT_EQ(Row(table, 0), (Texts{"5.00", "3.3894", "9.5274", "6.1381"}));
    // This row follows the distances and repeats one value in the three columns of a stop.
    EXPECT_EQ(Row(table, 1), (Texts{"Hyperfocal", "10.4667", "10.4667", "10.4667"}));
}

TEST(BuildDofTable, GroupsFollowTheListOrderOfTheirFStops)
{
    const std::vector<std::string> distances = {"2.00", "5.00"};
    const ChartTable twoApart =
        BuildDofTable(distances, std::vector{FStop("f/2.8"), FStop("f/8")}, MetersInputs(), kWidth);
    EXPECT_EQ(Headings(twoApart),
              (std::vector<std::string>{"Distance", "f/2.8 Near", "f/2.8 Far", "f/2.8 DOF",
                                        "f/8 Near", "f/8 Far", "f/8 DOF"}));

    // Neighbouring stops: each group holds its own stop's values.
    const ChartTable neighbours = BuildDofTable(
        distances, std::vector{FStop("f/1.1"), FStop("f/1.2")}, MetersInputs(), kWidth);
    // Tables with a single stop supply the expected values, so a group filled from its neighbour's
    // stop would be found.
    const ChartTable first =
        BuildDofTable(distances, std::vector{FStop("f/1.1")}, MetersInputs(), kWidth);
    const ChartTable second =
        BuildDofTable(distances, std::vector{FStop("f/1.2")}, MetersInputs(), kWidth);
    ASSERT_EQ(neighbours.Columns().size(), 7u);
    // RowCount includes the hyperfocal row, so that is compared as well.
    for (std::size_t row = 0; row < neighbours.RowCount(); ++row) {
        // Column 0 is the distance; columns 1 to 3 belong to the first stop and 4 to 6 to the
        // second.
        for (std::size_t k = 1; k <= 3; ++k) {
            EXPECT_EQ(neighbours.Cell(row, k), first.Cell(row, k));
            EXPECT_EQ(neighbours.Cell(row, 3 + k), second.Cell(row, k));
        }
    }
    // Without a difference between the two stops, the comparisons above would also hold for
    // swapped groups.
    EXPECT_NE(first.Cell(0, 1), second.Cell(0, 1));
}

TEST(BuildDofTable, ALongListGivesTheRowsEachDistanceGivesAlone)
{
    // Long enough for its rows to be computed in two parts.
    const std::vector<std::string> distances =
        MakeDistanceList("0.05", "100", "0.05", kMaxDistanceEntries).entries;
    // 100 / 0.05 is 2000; a shorter list might not reach the computation in parts that this test
    // is about.
    ASSERT_EQ(distances.size(), 2000u);
    const std::vector fStops = {FStop("f/1.1"), FStop("f/8")};
    const ChartTable table = BuildDofTable(distances, fStops, MetersInputs(), kWidth);

    ASSERT_EQ(table.RowCount(), distances.size() + 1);
    for (std::size_t row = 0; row < distances.size(); ++row) {
        const ChartTable alone =
            BuildDofTable(std::span(distances).subspan(row, 1), fStops, MetersInputs(), kWidth);
        // Stops at the first differing row, which also shows a row placed out of order where the
        // parts meet.
        ASSERT_EQ(Row(table, row), Row(alone, 0)) << row;
    }
    // The hyperfocal row does not depend on the distances, so a table without them has the same
    // one as its first row.
    const ChartTable none = BuildDofTable({}, fStops, MetersInputs(), kWidth);
    EXPECT_EQ(Row(table, distances.size()), Row(none, 0));
}

TEST(BuildDofTable, InfinityZeroDepthAndDegenerateDistances)
{
    // 10.4667 m is the hyperfocal distance of f/8; 0.03 m is closer than the 50 mm lens.
    const std::vector<std::string> distances = {"20.00", "0.03", "0.00", "-1.00"};
    const ChartTable table =
        BuildDofTable(distances, std::vector{FStop("f/8")}, MetersInputs(), kWidth);
    ASSERT_EQ(table.RowCount(), 5u);
    // Beyond the hyperfocal distance the far limit is infinite, and the depth with it, while the
    // near limit stays finite: 20000 * 10416.67 / 30366.67 is 6860.6 mm.
    EXPECT_EQ(Row(table, 0), (Texts{"20.00", "6.8606", "Infinity", "Infinity"}));
    // For a distance inside the focal length both limits coincide, so the depth is zero.
    EXPECT_EQ(Row(table, 1)[3], "0.0000");
    EXPECT_EQ(table.Cell(1, 1), table.Cell(1, 2));
    EXPECT_EQ(Row(table, 2), (Texts{"0.00", "0.0000", "0.0000", "0.0000"}));
    // For a negative distance only the label is settled here, not the limits.
    EXPECT_EQ(Row(table, 3)[0], "-1.00");
}

// A limit as its cell reads, to the cell's four decimals and the float's six digits.
void ExpectLimitOfCell(float limit, std::string_view cell)
{
    // Infinity is compared exactly and returns early, because a tolerance means nothing for it and
    // the word is no number to read.
    if (cell == "Infinity") {
        EXPECT_EQ(limit, std::numeric_limits<float>::infinity());
        return;
    }
    const double shown = text::ReadDouble(cell);
    // Half a unit of the fourth decimal allows for the cell's rounding, and the relative part for
    // the float's. At 1000 the two are 0.00005 and 0.0001.
    EXPECT_NEAR(limit, shown, 0.00005 + std::abs(shown) * 1e-7) << cell;
}

TEST(BuildDofTable, ItsCurvesHoldTheNumbersOfItsCells)
{
    // The short list is computed on one core, the long one in two parts; both reach beyond the
    // hyperfocal distance of f/8 (10.4667 m).
    const std::vector<std::string> shortList = {"2.00", "5.00", "20.00"};
    const std::vector<std::string> longList =
        MakeDistanceList("0.05", "100", "0.05", kMaxDistanceEntries).entries;
    const std::vector fStops = {FStop("f/1.1"), FStop("f/8")};
    for (const std::vector<std::string>* distances : {&shortList, &longList}) {
        // New for each list, so the sizes checked below cannot include values from the previous
        // one.
        DofCurves curves;
        const ChartTable table = BuildDofTable(*distances, fStops, MetersInputs(), kWidth, &curves);
        const std::size_t rows = distances->size();
        ASSERT_EQ(curves.distances.size(), rows);
        ASSERT_EQ(curves.fStops.size(), fStops.size());
        // A near and a far limit for each pair of distance and stop: the short list gives 3 * 2 *
        // 2 = 12.
        ASSERT_EQ(curves.limits.size(), rows * fStops.size() * 2);
        for (std::size_t stop = 0; stop < fStops.size(); ++stop) {
            EXPECT_EQ(curves.fStops[stop].label, fStops[stop].label);
            // Each stop takes three columns after the distance, so stop 1 starts at column 4. Row
            // index `rows` is the hyperfocal row, one past the last distance.
            EXPECT_EQ(text::FormatFixed(curves.fStops[stop].hyperfocal, 4),
                      table.Cell(rows, 1 + 3 * stop));
        }
        for (std::size_t row = 0; row < rows; ++row) {
            // Exact equality is right here, as both sides are read from the same distance text.
            ASSERT_EQ(curves.distances[row], text::ReadDouble(table.Cell(row, 0))) << row;
            for (std::size_t stop = 0; stop < fStops.size(); ++stop) {
                ExpectLimitOfCell(curves.NearLimit(row, stop), table.Cell(row, 1 + 3 * stop));
                ExpectLimitOfCell(curves.FarLimit(row, stop), table.Cell(row, 2 + 3 * stop));
            }
        }
        // Column 5 is the far limit of f/8, and the last distances, 20 and 100, lie beyond
        // 10.4667. This makes sure that the infinite case was really compared for both lists.
        EXPECT_EQ(table.Cell(rows - 1, 5), "Infinity");
    }
}

TEST(BuildDofTable, WithoutSelectionsOnlyTheHyperfocalRow)
{
    const ChartTable labelOnly = BuildDofTable({}, {}, MetersInputs(), kWidth);
    EXPECT_EQ(Headings(labelOnly), (std::vector<std::string>{"Distance"}));
    ASSERT_EQ(labelOnly.RowCount(), 1u);
    EXPECT_EQ(Row(labelOnly, 0), (Texts{"Hyperfocal"}));

    const ChartTable noDistance =
        BuildDofTable({}, std::vector{FStop("f/4")}, MetersInputs(), kWidth);
    ASSERT_EQ(noDistance.RowCount(), 1u);
    EXPECT_EQ(noDistance.Cell(0, 0), "Hyperfocal");
    // With no distance given, row 0 is the hyperfocal row, so the near and depth columns agree.
    EXPECT_EQ(noDistance.Cell(0, 1), noDistance.Cell(0, 3));
}

TEST(ChartTable, UnfilledCellsAreEmpty)
{
    ChartTable table({{"A", 1}, {"B", 1}, {"C", 1}});
    ChartRowWriter row;
    row.AppendCell("first");
    table.AppendRow(row.Take());
    // The writer is used again after Take; the cell ends checked below show that the second row
    // starts from nothing.
    row.AppendCell("second");
    row.AppendFixedCell(2.5, 2);
    table.AppendRow(row.Take());
    EXPECT_EQ(Row(table, 0), (Texts{"first", "", ""}));
    EXPECT_EQ(Row(table, 1), (Texts{"second", "2.50", ""}));
    // A row or column outside the table reads as empty text instead of failing.
    EXPECT_EQ(table.Cell(5, 0), "");
    EXPECT_EQ(table.Cell(0, 3), "");

    // Handing the rows over leaves the columns.
    const std::vector<ChartRow> rows = table.TakeRows();
    ASSERT_EQ(rows.size(), 2U);
    // A row keeps its cells joined without separators, and cellEnds tells where each stops:
    // "second" ends at 6 and "2.50" at 10. The unfilled third cell has no entry.
    EXPECT_EQ(rows[1].text, "second2.50");
    EXPECT_EQ(rows[1].cellEnds, (std::vector<std::uint32_t>{6, 10}));
    EXPECT_EQ(table.RowCount(), 0U);
    EXPECT_EQ(table.Columns().size(), 3U);
}

} // namespace
