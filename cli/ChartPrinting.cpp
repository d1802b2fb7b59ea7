/*
 * Prints a chart table straight to a device and reports the outcome as a bool with one line on the
 * error stream. PrintChartTable picks the device, lays the pages out for its drawable area, and
 * only then lets PrintEveryPage start the document. The order matters: the page count is read
 * after the layout, and a layout problem or an empty chart is refused before any document is
 * begun.
 */
#include "cli/ChartPrinting.h"

#include "cli/ChartTablePages.h"
#include "cli/Messages.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/WindowlessPrinting.h"
#include "print/PrintOutcome.h"
#include "print/PrinterJob.h"

#include <memory>
#include <ostream>

namespace cli
{
namespace
{

// A printer name wins over the PDF file. Only the queue branch can give null, which the caller
// reports as an unknown printer.
std::unique_ptr<PrinterDevice> DeviceFor(const PrintTarget& target)
{
    PrinterChoice choice;
    choice.paper = target.paper;
    choice.landscape = target.landscape;
    if (!target.printer.empty()) {
        choice.queue = target.printer;
        return PrinterDevice::ForQueue(choice);
    }
    choice.pdfFile = target.pdfFile;
    return std::make_unique<PrinterDevice>(choice);
}

// Every page, one after the other: no window, no cancel.
PrintOutcome PrintEveryPage(CPrinterDC& dc, ChartTablePages& pages)
{
    DOCINFO document;
    document.lpszDocName = kUntitledDocument;
    // A negative result means no document was begun, so no page is drawn and EndDoc is not called.
    if (dc.StartDoc(&document) < 0)
        return PrintOutcome::NotStarted(dc.LastError());
    const CRect drawRect = dc.DrawableRect();
    const int pageCount = pages.PageCount();
    // Pages are numbered from 1, and the last one equals pageCount.
    for (int page = 1; page <= pageCount; ++page) {
        dc.StartPage();
        pages.DrawPage(&dc, drawRect, page, pageCount);
        dc.EndPage();
    }
    if (dc.EndDoc() < 0)
        return PrintOutcome::NotFinished(dc.LastError());
    return PrintOutcome::Printed();
}

} // namespace

bool PrintChartTable(const charts::ChartTable& table, const std::string& header,
                     const PrintTarget& target, std::ostream& err)
{
    // Declared first and so destroyed last, after the device and the device context made below.
    const WindowlessPrinting windowSystem;
    const std::unique_ptr<PrinterDevice> device = DeviceFor(target);
    if (!device) {
        err << kMessagePrefix << "no printer named " << Quoted(target.printer) << '\n';
        return false;
    }
    ChartTablePages pages(table, header);

    // Holds a bare pointer to the device; being declared after it, the context is destroyed before
    // it.
    CPrinterDC dc(device.get());
    if (pages.Layout(&dc, dc.DrawableRect()) != PrintLayoutProblem::None) {
        err << kMessagePrefix << pages.ProblemMessage() << '\n';
        return false;
    }
    if (pages.PageCount() == 0) {
        err << kMessagePrefix << "the chart has no rows to print\n";
        return false;
    }
    // The message names the file or the queue.
    const std::string failure = PrintEveryPage(dc, pages).Message();
    // An empty message stands for success.
    if (!failure.empty()) {
        err << kMessagePrefix << failure << '\n';
        return false;
    }
    return true;
}

} // namespace cli
