/*
 * Checks how two texts rank once each is made into a CellSortKey. Each row of the table gives two
 * texts and the result expected, and the test compares them both ways round, so a row also covers
 * its mirror image.
 */
#include "controls/CellSortKey.h"

#include <gmock/gmock.h>

namespace
{

struct Comparison {
    const char* a;
    const char* b;
    // Matched exactly, so CompareCells has to return -1, 0 or 1 and not just a number of the right
    // sign.
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Comparison.
void PrintTo(const Comparison& comparison, std::ostream* out)
{
    *out << '"' << comparison.a << "\" against \"" << comparison.b << '"';
}

class CompareCellsTest : public testing::TestWithParam<Comparison>
{
};

TEST_P(CompareCellsTest, ComparesByTheFirstReadingBothTextsHave)
{
    const CellSortKey a{GetParam().a};
    const CellSortKey b{GetParam().b};
    EXPECT_EQ(CompareCells(a, b), GetParam().expected);
    // A tie must hold both ways too: 0 negated is still 0.
    EXPECT_EQ(CompareCells(b, a), -GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CompareCellsTest,
    testing::Values(
        // Both hexadecimal: unsigned 32-bit numbers.
        Comparison{"9", "10", -1}, Comparison{"1A", "20", -1}, Comparison{"0x1A", "1a", 0},
        Comparison{" 7", "7", 0}, Comparison{"-1", "FFFFFFFE", 1},
        Comparison{"123456789", "FFFFFFFF", 0}, // too large: the largest value
        Comparison{"1e5", "2", 1},              // 0x1E5
        // Both decimal, a final "%" allowed.
        Comparison{"9.5", "10", -1}, Comparison{"1.5e3", "200", 1}, Comparison{"12.5%", "12.5", 0},
        Comparison{"-0.5", "A", -1}, Comparison{"1.0e400", "99", 1}, // overflow: infinity
        // Neither: dates, then bytes.
        Comparison{"2024-05-01", "2023-12-31T23:59", 1}, Comparison{"2024-05-01", "3", -1},
        Comparison{"Infinity", "9.5", 1}, Comparison{"nan", "1.5", 1}, Comparison{"12.5%%", "1", 1},
        Comparison{"0x", "1", -1}, Comparison{"", "5", -1}, Comparison{"g", "H", 1},
        Comparison{"100.0 mm", "50.0 mm", -1}, Comparison{"Hyperfocal", "Hyperfocal", 0}));

} // namespace
