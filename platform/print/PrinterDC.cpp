/*
 * Runs a print job on a printer device owned elsewhere. StartDoc opens the device before painting
 * begins, and EndDoc or AbortDoc ends painting before the device hands over or drops the pages.
 * Between them, IsPainting marks the document as open, and the page calls fail without it.
 */
#include "platform/print/PrinterDC.h"

#include "platform/print/PrinterDevice.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>

CPrinterDC::CPrinterDC(HDC printer)
    : PainterDC(printer->Pages(), QGuiApplication::font(), PaintLater{}), m_printer(printer)
{
}

CPrinterDC::~CPrinterDC()
{
    if (IsPainting())
        AbortDoc();
}

CRect CPrinterDC::DrawableRect() const
{
    CRect rect{0, 0, GetDeviceCaps(HORZRES), GetDeviceCaps(VERTRES)};
    DPtoLP(&rect);
    return rect;
}

int CPrinterDC::StartDoc(const DOCINFO* info)
{
    // Without this reset, a second document on the same DC would begin with a blank page.
    m_pagesStarted = 0;
    const std::optional<std::string> failure = m_printer->Open(info->lpszDocName, info->lpszOutput);
    m_lastError = failure.value_or("");
    if (failure)
        return SP_ERROR;
    if (!Begin()) {
        m_printer->Discard();
        return SP_ERROR;
    }
    return 1;
}

int CPrinterDC::StartPage()
{
    if (!IsPainting())
        return SP_ERROR;
    // Painting on the device opened its first page; every later one is a new page.
    if (m_pagesStarted > 0 && !m_printer->Pages().newPage())
        return SP_ERROR;
    ++m_pagesStarted;
    return 1;
}

int CPrinterDC::EndPage()
{
    if (!IsPainting())
        return SP_ERROR;
    // A false answer fails only this call; the document stays open until AbortDoc or the
    // destructor drops it.
    if (m_abortProc && !m_abortProc(m_printer, 0))
        return SP_ERROR;
    return 1;
}

int CPrinterDC::EndDoc()
{
    if (!IsPainting())
        return SP_ERROR;
    // The PDF is completed when painting ends, so this must come before Finish flushes and closes
    // the file.
    End();
    const std::optional<std::string> failure = m_printer->Finish();
    m_lastError = failure.value_or("");
    return failure ? SP_ERROR : 1;
}

int CPrinterDC::AbortDoc()
{
    if (!IsPainting())
        return SP_ERROR;
    End();
    m_printer->Discard();
    return 1;
}

int CPrinterDC::SetAbortProc(ABORTPROC procedure)
{
    m_abortProc = procedure;
    return 1;
}
