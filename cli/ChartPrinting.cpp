#include "cli/ChartPrinting.h"

#include "charts/ChartPrintTexts.h"
#include "charts/ChartTable.h"
#include "cli/Messages.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/WindowlessPrinting.h"
#include "print/ListPrintLayout.h"
#include "print/PrintOutcome.h"
#include "print/PrinterJob.h"
#include "res/Strings.h"

#include <memory>
#include <ostream>

namespace cli
{
namespace
{

// The pages of a chart table, laid out as the chart list on screen would print.
class ChartTablePages : public ListPrintLayout
{
public:
    explicit ChartTablePages(const charts::ChartTable& table) : m_table(table)
    {
        std::vector<PrintColumn> columns;
        for (const charts::ChartColumn& column : table.Columns())
            columns.push_back({column.width, HDF_LEFT, column.heading});
        SetColumns(columns);
        SetRowCount(static_cast<int>(table.RowCount()));
    }

protected:
    std::string_view CellText(int row, int column) const override
    {
        return m_table.Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
    }

private:
    const charts::ChartTable& m_table;
};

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
    if (dc.StartDoc(&document) < 0)
        return PrintOutcome::NotStarted();
    const CRect drawRect = dc.DrawableRect();
    const int pageCount = pages.PageCount();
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
    const WindowlessPrinting windowSystem;
    const std::unique_ptr<PrinterDevice> device = DeviceFor(target);
    if (!device) {
        err << kMessagePrefix << "no printer named " << Quoted(target.printer) << '\n';
        return false;
    }
    ChartTablePages pages(table);
    pages.m_strHeader = header;
    pages.m_strFooter = res::kMakerWebAddress;
    pages.m_strPageFormat = charts::kChartPageFormat;

    CPrinterDC dc(device.get());
    if (pages.Layout(&dc, dc.DrawableRect()) != PrintLayoutProblem::None) {
        err << kMessagePrefix << pages.ProblemMessage() << '\n';
        return false;
    }
    if (pages.PageCount() == 0) {
        err << kMessagePrefix << "the chart has no rows to print\n";
        return false;
    }
    const std::string failure = PrintEveryPage(dc, pages).Message();
    if (!failure.empty()) {
        const std::string& where = target.printer.empty() ? target.pdfFile : target.printer;
        err << kMessagePrefix << Quoted(where) << ": " << failure << '\n';
        return false;
    }
    return true;
}

} // namespace cli
