#include "print/PrinterJob.h"

#include "platform/print/PrintInfo.h"
#include "platform/print/PrinterDC.h"
#include "platform/window/DisabledWindow.h"
#include "platform/window/MessagePump.h"
#include "platform/window/WinApp.h"
#include "print/JobProgress.h"
#include "print/PageRange.h"
#include "print/PrintOutcome.h"
#include "print/PrintStatus.h"
#include "res/Resource.h"
#include "text/FillTemplate.h"

namespace
{

constexpr UINT kUnknownPageCount = 0xFFFF;

// The pages asked for; a file cannot pick odd or even pages or turn their order itself, so for
// a file the job does. Only a known page count can be printed backwards.
PageRange PagesToPrint(const CPrintInfo& info)
{
    const CPrintDialog& dialog = *info.m_pPD;
    const PageRange pages = PageRange::Asked(dialog.m_pd).Only(dialog.JobPageSet());
    const bool reverse = dialog.JobPrintsInReverse() && info.GetMaxPage() != kUnknownPageCount;
    return reverse ? pages.Reversed() : pages;
}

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
    return DoPrintDialog(*pInfo->m_pPD) == IDOK && block.hDC != nullptr;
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
    const std::string message = Run().Message();
    if (!message.empty())
        AfxMessageBox(message, MB_OK);
}

PrintOutcome CPrinterJob::Run()
{
    // What to print, and where.
    CPrintInfo info;
    if (!PreparePrinting(&info))
        return PrintOutcome::GivenUp();
    const CPrintDialog& printDialog = *info.m_pPD;

    // The document. Qt's printer dialog has asked for the file already; the resource set
    // holds no texts naming a port or a file, so the job's line names neither.
    DOCINFO document;
    document.lpszDocName = m_strTitle;
    if (printDialog.m_pd.Flags & PD_PRINTTOFILE) {
        document.lpszOutput = printDialog.GetFileName();
        if (document.lpszOutput.empty())
            return PrintOutcome::GivenUp();
    }

    // The pages, laid out on the printer's device context. A job whose pages cannot be
    // laid out has told why; nothing prints.
    CPrinterDC dc(printDialog.m_pd.hDC);
    info.m_rectDraw = dc.DrawableRect();
    BeginPrinting(&dc, &info);
    if (info.GetMaxPage() < info.GetMinPage()) {
        EndPrinting(&dc, &info);
        return PrintOutcome::GivenUp();
    }

    // The user may cancel between pages, in the progress window.
    dc.SetAbortProc(PrintAbortProc);
    // The main window takes no input while the job runs.
    DisabledWindow mainWindowDisabled(AfxGetMainWnd());
    CPrintStatus status(m_pParentWnd);
    AnnounceJob(status, printDialog.GetDeviceName());

    if (dc.StartDoc(&document) < 0) {
        mainWindowDisabled.Release();
        EndPrinting(&dc, &info);
        status.DestroyWindow();
        return PrintOutcome::NotStarted(dc.LastError());
    }

    // The pages reach the printer or the file only as the document ends: a failure
    // then must not pass for a printed chart.
    PrintOutcome outcome = PrintOutcome::Printed();
    if (!PrintPages(dc, info, status, PagesToPrint(info))) {
        dc.AbortDoc();
        outcome = PrintOutcome::GivenUp();
    } else if (dc.EndDoc() < 0) {
        outcome = PrintOutcome::NotFinished(dc.LastError());
    }

    mainWindowDisabled.Release();
    EndPrinting(&dc, &info);
    status.DestroyWindow();
    return outcome;
}

void CPrinterJob::AnnounceJob(CPrintStatus& status, const std::string& deviceName) const
{
    const std::string portPhrase;
    status.SetWindowText(text::FillTemplate("Stampa di %s in corso ..", {m_strTitle}));
    status.SetDlgItemText(IDC_PRINT_JOB_LINE,
                          text::FillTemplate(status.GetDlgItemText(IDC_PRINT_JOB_LINE),
                                             {m_strTitle, deviceName, portPhrase}));
    status.ShowWindow(SW_SHOW);
    status.UpdateWindow();
}

bool CPrinterJob::PrintPages(CPrinterDC& dc, CPrintInfo& info, CPrintStatus& status,
                             const PageRange& pages)
{
    JobProgress progress(status, pages.Count());
    for (int index = 0; index < pages.Count(); ++index) {
        const int printed = index + 1;
        info.m_nCurPage = pages.Page(index);
        progress.ShowPercent(printed);
        UpdateContinuePrinting(&info);
        if (!info.m_bContinuePrinting)
            break;
        progress.ShowPageLine(printed);
        info.m_rectDraw = dc.DrawableRect();
        if (dc.StartPage() < 0)
            return false;
        UpdateContinuePrinting(&info);
        const int saved = dc.SaveDC();
        PrintPage(&dc, &info);
        if (dc.EndPage() < 0 || !PrintAbortProc(dc.GetSafeHdc(), 0))
            return false;
        dc.RestoreDC(saved);
        progress.PageDone(printed);
    }
    return true;
}
