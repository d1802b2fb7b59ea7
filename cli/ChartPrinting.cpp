#include "cli/ChartPrinting.h"

#include "charts/ChartPrintTexts.h"
#include "charts/ChartTable.h"
#include "cli/Messages.h"
#include "platform/list/HeaderCtrl.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/WindowlessPrinting.h"
#include "print/ListPrintLayout.h"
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
        m_nRows = static_cast<int>(table.RowCount());
    }

protected:
    std::string CellText(int row, int column) const override
    {
        return std::string(
            m_table.Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column)));
    }

private:
    const charts::ChartTable& m_table;
};

} // namespace

bool PrintChartTable(const charts::ChartTable& table, const std::string& header,
                     const PrintTarget& target, std::ostream& err)
{
    const WindowlessPrinting windowSystem;
    const bool toFile = target.printer.empty();
    const std::unique_ptr<PrinterDevice> device = toFile
                                                      ? PrinterDevice::ForPdfFile(target.pdfFile)
                                                      : PrinterDevice::ForPrinter(target.printer);
    if (!device) {
        err << kMessagePrefix << "no printer named " << Quoted(target.printer) << '\n';
        return false;
    }
    ChartTablePages pages(table);
    pages.m_strHeader = header;
    pages.m_strFooter = res::kMakerWebAddress;
    pages.m_strPageFormat = charts::kChartPageFormat;

    CPrinterDC dc(device.get());
    const CRect drawRect{0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)};
    pages.Layout(&dc, drawRect);
    const int pageCount = pages.PageCount();
    if (pageCount == 0) {
        err << kMessagePrefix << "the chart has no rows to print\n";
        return false;
    }
    DOCINFO document;
    document.lpszDocName = kUntitledDocument;
    if (dc.StartDoc(&document) < 0) {
        err << kMessagePrefix << "cannot "
            << (toFile ? "write the PDF file " + Quoted(target.pdfFile)
                       : "start a print job on " + Quoted(target.printer))
            << '\n';
        return false;
    }
    for (int page = 1; page <= pageCount; ++page) {
        dc.StartPage();
        pages.DrawPage(&dc, drawRect, page, pageCount);
        dc.EndPage();
    }
    if (dc.EndDoc() < 0) {
        err << kMessagePrefix << "the pages could not be delivered: " << dc.LastError() << '\n';
        return false;
    }
    return true;
}

} // namespace cli
