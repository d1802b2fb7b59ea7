/*
 * Checks the texts offered for lenses, increments and distances. The lens and increment lists take
 * no input, so sizes and entries are compared with fixed values. The distance list is built from
 * start, end and step texts and a cap, and carries a flag that tells a list cut at the cap from
 * one that ended by itself.
 */
#include "charts/ChartLists.h"

#include <gtest/gtest.h>

namespace
{

using namespace charts;

TEST(MakeLensList, HalfMillimetresThenLongLenses)
{
    const std::vector<std::string> lenses = MakeLensList();
    ASSERT_EQ(lenses.size(), 613u);
    EXPECT_EQ(lenses[0], "3.0");
    EXPECT_EQ(lenses[1], "3.5");
    // Entry i is 3.0 + i * 0.5 up to 300.0, so 94 gives 50.0 and 594 gives 300.0. That leaves 18
    // entries for 305.0 to 1200.0.
    EXPECT_EQ(lenses[94], "50.0");
    EXPECT_EQ(lenses[594], "300.0");
    EXPECT_EQ(lenses[595], "305.0");
    EXPECT_EQ(lenses.back(), "1200.0");
}

TEST(MakeIncrementList, EveryStepOfFiveHundredthsWithoutGap)
{
    const std::vector<std::string> increments = MakeIncrementList();
    ASSERT_EQ(increments.size(), 200u);
    for (int k = 0; k < 200; ++k) {
        // Whole hundredths keep the expected texts free of rounding: k = 0 gives 5 and "0.05", k =
        // 19 gives 100 and "1.00".
        const int hundredths = 5 * (k + 1);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%d.%02d", hundredths / 100, hundredths % 100);
        EXPECT_EQ(increments[k], expected);
    }
    EXPECT_EQ(increments[19], kInitialIncrement);
}

TEST(MakeDistanceList, AccumulatesStepsUpToTheEnd)
{
    struct Case {
        const char* start;
        const char* end;
        const char* step;
        std::size_t count;
        const char* first;
        const char* last;
    };
    // 0.125 is exact in binary, so two decimals are a tie, which goes to the even digit: 0.12.
    const Case cases[] = {
        {"1.0", "100.0", "1.00", 100, "1.00", "100.00"},
        {"1.0", "100.0", "0.50", 199, "1.00", "100.00"},
        {"1.0", "2.0", "0.10", 10, "1.00", "1.90"}, // 2.0 falls just outside by rounding
        {"5", "1", "1.00", 1, "5.00", "5.00"},      // the start is always listed
        {"abc", "", "1.00", 1, "0.00", "0.00"},     // texts that are no numbers read as 0
        {"0.125", "0.125", "0.05", 1, "0.12", "0.12"},
        {"-2", "0", "1.00", 3, "-2.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end + " by " + c.step);
        const DistanceList list = MakeDistanceList(c.start, c.end, c.step, kMaxDistanceEntries);
        ASSERT_EQ(list.entries.size(), c.count);
        EXPECT_EQ(list.entries.front(), c.first);
        EXPECT_EQ(list.entries.back(), c.last);
        EXPECT_FALSE(list.reachedLimit);
    }
}

TEST(MakeDistanceList, StopsAtTheLimitAndSaysSo)
{
    const DistanceList huge = MakeDistanceList("1", "1e12", "0.05", kMaxDistanceEntries);
    EXPECT_EQ(huge.entries.size(), kMaxDistanceEntries);
    EXPECT_TRUE(huge.reachedLimit);
    EXPECT_EQ(huge.entries[1], "1.05");

    // A step of nothing would never reach the end.
    const DistanceList stuck = MakeDistanceList("1", "2", "0", 10);
    EXPECT_EQ(stuck.entries.size(), 10u);
    EXPECT_TRUE(stuck.reachedLimit);

    // Exactly as many entries as allowed is not a cut.
    EXPECT_FALSE(MakeDistanceList("1", "5", "1", 5).reachedLimit);
    // Four entries hold 1 to 4 while 5 is still due.
    EXPECT_TRUE(MakeDistanceList("1", "5", "1", 4).reachedLimit);
}

} // namespace
