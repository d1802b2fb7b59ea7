#pragma once

// CPrinterJob: one complete print job. It asks for the printer, opens the document, prints the
// pages one by one while the progress window shows page, percentage and time left, lets the user
// cancel between pages, and closes the document. What the pages hold is for a derived class.
//
//   MyJob job;           // derived from CPrinterJob
//   job.m_strTitle = …;
//   job.DoPrint();       // returns when the job has finished, failed or been cancelled

#include "platform/print/PrintDialog.h"

#include <string>

class CDC;
class CPrintInfo;
class CPrinterDC;
class CPrintStatus;
class CWnd;
class PageRange;
struct PrintOutcome;

// The name of a document nobody named.
inline constexpr const char* kUntitledDocument = "senza nome";

class CPrinterJob
{
public:
    CPrinterJob();
    virtual ~CPrinterJob();
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;

    // Runs the job. Failures are told to the user; the caller learns nothing of the outcome.
    void DoPrint();

    // Draws page pInfo->m_nCurPage.
    virtual void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    // Called once after the job, whatever its outcome, once BeginPrinting has run.
    virtual void EndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Called with the printer's device context before the document opens: fonts, measures, and
    // the maximum page.
    virtual void BeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    // Called first; false gives the job up without printing. The default asks for the printer.
    virtual bool PreparePrinting(CPrintInfo* pInfo);

    // The printer dialog on the program's printer selection, for the pages min to max; false
    // when the user did not choose a printer.
    bool RunPrintDialog(CPrintInfo* pInfo);
    // Goes on while the page count is known, or for page 1 of a job that never states it.
    void UpdateContinuePrinting(CPrintInfo* pInfo);

    // Asked between pages and by the printer as it works: lets the window system deliver what
    // waits (the progress window's cancel among it); false once the user has cancelled.
    static bool PrintAbortProc(HDC hdc, int code);

    CWnd* m_pParentWnd = nullptr;               // owner of the progress window
    std::string m_strTitle = kUntitledDocument; // the document's name

private:
    // The job from the printer dialog to the last page; how it ended, for the user.
    PrintOutcome Run();
    // Shows the job in the progress window: its caption, and the job's line.
    void AnnounceJob(CPrintStatus& status, const std::string& deviceName) const;
    // The page loop; false when it was aborted (a page the printer refused, or cancel).
    bool PrintPages(CPrinterDC& dc, CPrintInfo& info, CPrintStatus& status, const PageRange& pages);
};
