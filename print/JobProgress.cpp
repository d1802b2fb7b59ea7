/*
 * Shows a print job's progress as a bar, a percentage and a page line whose time left comes from
 * the average that PageDone last worked out.
 */
#include "print/JobProgress.h"

#include "print/PrintStatus.h"
#include "res/Resource.h"
#include "text/FillTemplate.h"

#include <cstdint>
#include <optional>

namespace
{

// The time left when `pagesLeft` pages take `averageMs` each, as the page line shows it; nothing
// when a one-page job has a minute or less left (the line keeps what it had).
std::optional<std::string> TimeLeftText(DWORD averageMs, int pagesLeft, int pageCount)
{
    // Widened to 64 bits before multiplying, so the product cannot overflow: 1500 ms for 50 pages
    // gives 75 seconds, shown as 1 and 15.
    const std::uint64_t seconds =
        std::uint64_t{averageMs} * static_cast<std::uint64_t>(pagesLeft) / 1000;
    if (seconds > 60)
        return text::FillTemplate("%d minuti, %d secondi",
                                  {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    if (pageCount > 1)
        return seconds != 0 ? text::FillTemplate("%d secondi", {std::to_string(seconds)}) : "??";
    return std::nullopt;
}

} // namespace

// The template is read here, before ShowPageLine overwrites the control's text.
JobProgress::JobProgress(CPrintStatus& status, int pageCount)
    : m_status(status), m_pageCount(pageCount),
      m_pageLine(status.GetDlgItemText(IDC_PRINT_PAGE_LINE)), m_startTicks(GetTickCount())
{
    m_status.m_ctlProgress.SetRange(0, pageCount);
    m_status.m_ctlProgress.SetPos(0);
}

void JobProgress::ShowPercent(int printed)
{
    m_status.m_ctlProgress.SetPos(printed);
    m_status.m_ctlProgress.UpdateWindow();
    // Multiplying first keeps the fraction: page 1 of 3 gives 33. The page count must not be 0.
    m_status.SetDlgItemText(
        IDC_PRINT_PERCENT,
        text::FillTemplate("%d %%", {std::to_string(100 * printed / m_pageCount)}));
}

void JobProgress::ShowPageLine(int printed)
{
    // The page about to print counts as left: page 3 of 10 leaves 8.
    if (std::optional<std::string> estimate =
            TimeLeftText(m_averageMs, m_pageCount - printed + 1, m_pageCount))
        m_timeLeft = std::move(*estimate);
    m_status.SetDlgItemText(
        IDC_PRINT_PAGE_LINE,
        text::FillTemplate(m_pageLine,
                           {std::to_string(printed), std::to_string(m_pageCount), m_timeLeft}));
}

void JobProgress::PageDone(int printed)
{
    // Averages over the whole job so far; `printed` must be at least 1.
    m_averageMs = (GetTickCount() - m_startTicks) / static_cast<DWORD>(printed);
}
