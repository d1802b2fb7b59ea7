#include "print/PrinterJob.h"

#include "platform/controls/ProgressCtrl.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterDC.h"
#include "platform/system/TickCount.h"
#include "platform/window/MessagePump.h"
#include "platform/window/WinApp.h"
#include "print/PrintStatus.h"
#include "res/Resource.h"
#include "text/FillTemplate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace
{

constexpr UINT kUnknownPageCount = 0xFFFF;

// The time left when `pagesLeft` pages take `averageMs` each, as the page line shows it; nothing
// when a one-page job has a minute or less left (the line keeps what it had).
std::optional<std::string> TimeLeftText(DWORD averageMs, int pagesLeft, int pageCount)
{
    const std::uint64_t seconds =
        std::uint64_t{averageMs} * static_cast<std::uint64_t>(pagesLeft) / 1000;
    if (seconds > 60)
        return text::FillTemplate("%d minuti, %d secondi",
                                  {std::to_string(seconds / 60), std::to_string(seconds % 60)});
    if (pageCount > 1)
        return seconds != 0 ? text::FillTemplate("%d secondi", {std::to_string(seconds)}) : "??";
    return std::nullopt;
}

// The page's drawable area, in logical units.
CRect DrawableRect(CDC& dc)
{
    CRect rect{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
    dc.DPtoLP(&rect);
    return rect;
}

// The main window takes no input while the job runs.
class MainWindowDisabled
{
public:
    MainWindowDisabled() : m_window(AfxGetMainWnd())
    {
        if (m_window)
            m_window->EnableWindow(false);
    }
    ~MainWindowDisabled() { Release(); }
    MainWindowDisabled(const MainWindowDisabled&) = delete;
    MainWindowDisabled& operator=(const MainWindowDisabled&) = delete;

    void Release()
    {
        if (m_window)
            m_window->EnableWindow(true);
        m_window = nullptr;
    }

private:
    CWnd* m_window;
};

} // namespace

CPrinterJob::CPrinterJob() = default;

CPrinterJob::~CPrinterJob() = default;

void CPrinterJob::PrintPage(CDC*, CPrintInfo*) {}

void CPrinterJob::EndPrinting(CDC*, CPrintInfo*) {}

void CPrinterJob::BeginPrinting(CDC*, CPrintInfo*) {}

bool CPrinterJob::PreparePrinting(CPrintInfo* pInfo)
{
    return RunPrintDialog(pInfo);
}

bool CPrinterJob::RunPrintDialog(CPrintInfo* pInfo)
{
    if (pInfo->GetMinPage() > pInfo->GetMaxPage())
        pInfo->SetMaxPage(pInfo->GetMinPage());
    PRINTDLG& block = pInfo->m_pPD->m_pd;
    block.nFromPage = block.nMinPage;
    block.nToPage = block.nMaxPage;
    CWinApp* application = AfxGetApp();
    const int result =
        application ? application->DoPrintDialog(pInfo->m_pPD.get()) : pInfo->m_pPD->DoModal();
    return result == IDOK && block.hDC != nullptr;
}

void CPrinterJob::UpdateContinuePrinting(CPrintInfo* pInfo)
{
    pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != kUnknownPageCount || pInfo->m_nCurPage == 1;
}

bool CPrinterJob::PrintAbortProc(HDC, int)
{
    // The window system has no quit message to stop at here: the main window, the only one that
    // ends the program, is disabled while a job runs.
    if (!g_bPrintCancelled)
        PumpWaitingMessages();
    return !g_bPrintCancelled;
}

void CPrinterJob::DoPrint()
{
    CPrintInfo info;
    if (!PreparePrinting(&info))
        return;
    CPrintDialog& printDialog = *info.m_pPD;
    PRINTDLG& block = printDialog.m_pd;

    // Qt's printer dialog asks for the file itself when the user prints to one.
    DOCINFO document;
    document.lpszDocName = m_strTitle;
    if (block.Flags & PD_PRINTTOFILE) {
        document.lpszOutput = printDialog.GetFileName();
        if (document.lpszOutput.empty())
            return;
    }
    // The resource set holds no texts naming a port or a file, so the phrase stays empty.
    const std::string portPhrase;

    CPrinterDC dc(block.hDC);
    info.m_rectDraw = DrawableRect(dc);
    BeginPrinting(&dc, &info);
    // A job whose pages cannot be laid out has already said why; nothing prints.
    if (info.GetMaxPage() < info.GetMinPage()) {
        EndPrinting(&dc, &info);
        return;
    }
    dc.SetAbortProc(PrintAbortProc);
    MainWindowDisabled mainWindowDisabled;

    CPrintStatus status(m_pParentWnd);
    status.SetWindowText(text::FillTemplate("Stampa di %s in corso ..", {m_strTitle}));
    status.SetDlgItemText(
        IDC_PRINT_JOB_LINE,
        text::FillTemplate(status.GetDlgItemText(IDC_PRINT_JOB_LINE),
                           {m_strTitle, printDialog.GetDeviceName(), portPhrase}));
    status.ShowWindow(SW_SHOW);
    status.UpdateWindow();

    if (dc.StartDoc(&document) < 0) {
        mainWindowDisabled.Release();
        EndPrinting(&dc, &info);
        status.DestroyWindow();
        AfxMessageBox("Could not start print job.", MB_OK);
        return;
    }

    // The page range asked for, within the pages there are, in the direction asked.
    UINT end = std::clamp<UINT>(block.nToPage, info.GetMinPage(), info.GetMaxPage());
    const UINT start = std::clamp<UINT>(block.nFromPage, info.GetMinPage(), info.GetMaxPage());
    const int step = end >= start ? 1 : -1;
    if (end != kUnknownPageCount)
        end = static_cast<UINT>(static_cast<int>(end) + step);
    const int pageCount = std::abs(static_cast<int>(end) - static_cast<int>(start));

    const std::string pageLine = status.GetDlgItemText(IDC_PRINT_PAGE_LINE);
    const DWORD startTicks = GetTickCount();
    status.m_ctlProgress.SetRange(0, pageCount);
    status.m_ctlProgress.SetPos(0);
    DWORD averageMs = 0;
    std::string timeLeft;

    bool aborted = false;
    info.m_nCurPage = start;
    for (int printed = 1; info.m_nCurPage != end; ++printed) {
        status.m_ctlProgress.SetPos(printed);
        status.m_ctlProgress.UpdateWindow();
        status.SetDlgItemText(
            IDC_PRINT_PERCENT,
            text::FillTemplate("%d %%", {std::to_string(100 * printed / pageCount)}));
        UpdateContinuePrinting(&info);
        if (!info.m_bContinuePrinting)
            break;
        if (auto estimate = TimeLeftText(averageMs, pageCount - printed + 1, pageCount))
            timeLeft = *estimate;
        status.SetDlgItemText(IDC_PRINT_PAGE_LINE,
                              text::FillTemplate(pageLine, {std::to_string(printed),
                                                            std::to_string(pageCount), timeLeft}));
        info.m_rectDraw = DrawableRect(dc);
        if (dc.StartPage() < 0) {
            aborted = true;
            break;
        }
        UpdateContinuePrinting(&info);
        const int saved = dc.SaveDC();
        PrintPage(&dc, &info);
        if (dc.EndPage() < 0 || !PrintAbortProc(dc.GetSafeHdc(), 0)) {
            aborted = true;
            break;
        }
        dc.RestoreDC(saved);
        averageMs = (GetTickCount() - startTicks) / static_cast<DWORD>(printed);
        info.m_nCurPage = static_cast<UINT>(static_cast<int>(info.m_nCurPage) + step);
    }

    bool delivered = true;
    if (aborted)
        dc.AbortDoc();
    else
        delivered = dc.EndDoc() >= 0;
    mainWindowDisabled.Release();
    EndPrinting(&dc, &info);
    status.DestroyWindow();
    // The pages reach the printer or the file only as the document ends: a failure then must not
    // pass for a printed chart.
    if (!delivered)
        AfxMessageBox("Could not finish print job. " + dc.LastError(), MB_OK);
}
