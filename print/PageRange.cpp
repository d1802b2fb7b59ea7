/*
 * Keeps a print range as three numbers, the first page, a signed step and a count, so narrowing or
 * reversing it is plain arithmetic that yields a new range; no list of pages is built.
 */
#include "print/PageRange.h"

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr UINT kUnknownPageCount = 0xFFFF;

bool IsIn(UINT page, PageSet set)
{
    return set == PageSet::All || (page % 2 == 1) == (set == PageSet::Odd);
}

} // namespace

PageRange PageRange::Asked(const PRINTDLG& block)
{
    const UINT end = std::clamp<UINT>(block.nToPage, block.nMinPage, block.nMaxPage);
    const UINT start = std::clamp<UINT>(block.nFromPage, block.nMinPage, block.nMaxPage);
    const int step = end >= start ? 1 : -1;
    // The page after the last: an unknown count has none, the job runs until it stops itself.
    const UINT past =
        end == kUnknownPageCount ? end : static_cast<UINT>(static_cast<int>(end) + step);
    // From 2 to 4 the page past the end is 5 and the count 3; from 4 down to 2 it is 1 and the
    // count again 3.
    return {start, step, std::abs(static_cast<int>(past) - static_cast<int>(start))};
}

PageRange PageRange::Only(PageSet set) const
{
    if (set == PageSet::All || m_count == 0)
        return *this;
    const bool firstIsIn = IsIn(m_first, set);
    const UINT first = firstIsIn ? m_first : static_cast<UINT>(static_cast<int>(m_first) + m_step);
    // Halving relies on odd and even pages alternating, so the range must still have step ±1: of
    // 2, 3, 4 the odd pages start at 3 and count 3 / 2 = 1, the even ones start at 2 and count 4 /
    // 2 = 2.
    const int count = firstIsIn ? (m_count + 1) / 2 : m_count / 2;
    return {first, 2 * m_step, count};
}

PageRange PageRange::Reversed() const
{
    if (m_count == 0)
        return *this;
    return {Page(m_count - 1), -m_step, m_count};
}

UINT PageRange::Page(int index) const
{
    return static_cast<UINT>(static_cast<int>(m_first) + index * m_step);
}
