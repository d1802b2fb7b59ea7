/*
 * Checks how a page range asked for in a print dialog block becomes the sequence of pages to
 * print. Each case fills a block, turns it into a PageRange, and lists its pages by index for
 * comparison with the expected numbers.
 */
#include "print/PageRange.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// Indexes run from 0 to Count() - 1 in printing order, so an empty range gives an empty vector.
std::vector<UINT> Pages(const PageRange& range)
{
    std::vector<UINT> pages;
    for (int index = 0; index < range.Count(); ++index)
        pages.push_back(range.Page(index));
    return pages;
}

// Pages count from 1 here, and maxPage stands for the last page the job has.
PRINTDLG Asked(WORD from, WORD to, WORD maxPage)
{
    PRINTDLG block;
    block.nFromPage = from;
    block.nToPage = to;
    block.nMinPage = 1;
    block.nMaxPage = maxPage;
    return block;
}

TEST(PageRange, TheRangeAskedForWithinThePagesThereAreInTheDirectionAsked)
{
    struct Case {
        const char* what;
        PRINTDLG block;
        std::vector<UINT> pages;
    };
    const Case cases[] = {
        {"all pages", Asked(1, 4, 4), {1, 2, 3, 4}},
        {"beyond the last page", Asked(2, 50, 4), {2, 3, 4}},
        {"before the first page", Asked(0, 2, 4), {1, 2}},
        {"backwards", Asked(4, 2, 4), {4, 3, 2}},
        {"one page", Asked(3, 3, 4), {3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pages(PageRange::Asked(c.block)), c.pages) << c.what;

    // A job that never states its page count goes on until it stops itself.
    const PageRange open = PageRange::Asked(Asked(1, 0xFFFF, 0xFFFF));
    // Pages 1 to 0xFFFE make 65534. The number 0xFFFF is not itself a page, so a range of that
    // alone is empty.
    EXPECT_EQ(open.Count(), 0xFFFE);
    EXPECT_EQ(open.Page(0), 1u);
    EXPECT_EQ(PageRange::Asked(Asked(0xFFFF, 0xFFFF, 0xFFFF)).Count(), 0);
}

// Odd and even go by page number, not by position: odd of 2 to 6 gives 3 and 5.
TEST(PageRange, OddOrEvenPagesAndLastPageFirst)
{
    struct Case {
        const char* what;
        PRINTDLG block;
        PageSet set;
        bool reversed;
        std::vector<UINT> pages;
    };
    const Case cases[] = {
        {"odd of 1 to 5", Asked(1, 5, 5), PageSet::Odd, false, {1, 3, 5}},
        {"even of 1 to 5", Asked(1, 5, 5), PageSet::Even, false, {2, 4}},
        {"odd of 2 to 6", Asked(2, 6, 6), PageSet::Odd, false, {3, 5}},
        {"even of 2 to 5", Asked(2, 5, 5), PageSet::Even, false, {2, 4}},
        {"odd of one even page", Asked(2, 2, 5), PageSet::Odd, false, {}},
        {"1 to 4 backwards", Asked(1, 4, 4), PageSet::All, true, {4, 3, 2, 1}},
        {"even of 1 to 5 backwards", Asked(1, 5, 5), PageSet::Even, true, {4, 2}},
        {"odd of 5 down to 1, backwards", Asked(5, 1, 5), PageSet::Odd, true, {1, 3, 5}},
    };
    for (const Case& c : cases) {
        const PageRange pages = PageRange::Asked(c.block).Only(c.set);
        // The set is picked first and the order turned afterwards. From 5 down to 1, odd leaves 5,
        // 3, 1, which reversed is 1, 3, 5.
        EXPECT_EQ(Pages(c.reversed ? pages.Reversed() : pages), c.pages) << c.what;
    }
}

} // namespace
