/*
 * Times a long loop and, once it has run slow, opens a window that counts its steps and can cancel
 * it. Step does this from inside the caller's loop, and the destructor takes the window down
 * however the loop ends.
 */
#include "app/WorkProgress.h"

#include "platform/window/MessagePump.h"
#include "print/PrintStatus.h"
#include "res/Resource.h"
#include "text/FillTemplate.h"
#include "text/LocalNumberFormat.h"

namespace
{

// Work slower than this shows the window.
constexpr DWORD kShowAfterMs = 500;
// The window is looked after every so many steps (rows): often enough to answer at once.
constexpr int kStepsBetweenLooks = 1024;

std::string Count(int number)
{
    return text::FormatLocalNumber(std::to_string(number), 0);
}

} // namespace

WorkProgress::WorkProgress(CWnd* owner, std::string line, int steps)
    : m_owner(owner), m_line(std::move(line)), m_steps(steps), m_startTicks(GetTickCount())
{
}

WorkProgress::~WorkProgress()
{
    if (m_window)
        m_window->DestroyWindow();
}

bool WorkProgress::Step(int done)
{
    if (done % kStepsBetweenLooks != 0)
        return true;
    // The unsigned difference stays right when the tick counter wraps round.
    if (!m_window && GetTickCount() - m_startTicks >= kShowAfterMs)
        Show();
    if (!m_window)
        return true;
    m_window->m_ctlProgress.SetPos(done);
    // 100LL keeps the product from overflowing an int: 51200 of 100001 steps gives 5120000 /
    // 100001, so 51 %. No steps at all count as done.
    m_window->SetDlgItemText(
        IDC_PRINT_PERCENT,
        text::FillTemplate("%d %%", {std::to_string(m_steps > 0 ? 100LL * done / m_steps : 100)}));
    m_window->SetDlgItemText(IDC_PRINT_PAGE_LINE, "Row " + Count(done) + " of " + Count(m_steps));
    // Waiting clicks are handled here, so the cancel flag must be read afterwards.
    PumpWaitingMessages();
    return !g_bPrintCancelled;
}

void WorkProgress::Show()
{
    m_window = std::make_unique<CPrintStatus>(m_owner);
    m_window->SetWindowText(m_line);
    m_window->SetDlgItemText(IDC_PRINT_JOB_LINE, m_line);
    m_window->m_ctlProgress.SetRange(0, m_steps);
    m_window->ShowWindow(SW_SHOW);
    m_window->UpdateWindow();
}
