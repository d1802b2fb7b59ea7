#pragma once

// CPrinterDC: a device context on a printer device (PrinterDevice.h), with the spooler's calls
// that open a document, start and end its pages, and finish or abort it. Measuring works from
// the start; drawing between StartPage and EndPage.

#include "platform/draw/PainterDC.h"
#include "platform/print/PrintDialog.h"

#include <string>

// What StartDoc is given.
struct DOCINFO {
    int cbSize = 20;
    std::string lpszDocName;
    std::string lpszOutput; // a file to print to; empty: the device's own destination
};

// The spooler's calls answer this on failure.
inline constexpr int SP_ERROR = -1;

// Asked by the spooler while it works, with the device and 0; false aborts the job.
using ABORTPROC = bool (*)(HDC, int);

class CPrinterDC : public PainterDC
{
public:
    // Attaches to `printer`, which must outlive the DC.
    explicit CPrinterDC(HDC printer);
    ~CPrinterDC() override;

    HDC GetSafeHdc() const { return m_printer; }
    // The page's drawable area, in logical units: (0, 0, HORZRES, VERTRES).
    CRect DrawableRect() const;

    // Each answers a positive value, or SP_ERROR (negative) on failure.
    int StartDoc(const DOCINFO* info);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    int SetAbortProc(ABORTPROC procedure);
    // Why the last StartDoc could not open the document, or the last EndDoc could not hand the
    // pages over: the file or queue, and the system's or the print server's words.
    const std::string& LastError() const { return m_lastError; }

private:
    HDC m_printer;
    ABORTPROC m_abortProc = nullptr;
    int m_pagesStarted = 0;
    std::string m_lastError;
};
