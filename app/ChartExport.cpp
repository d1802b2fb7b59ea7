/*
 * Takes a chart or its graph out of the window, to the clipboard or to a file. Copying and CSV
 * read the list through ChartListTexts and append row after row to text buffers, with a chance to
 * cancel before each row; the PDF is left to the print class, and graphs are drawn anew by their
 * own Draw. Each save asks for its file first and ends quietly when none is chosen. The owner is
 * disabled before the list is read, because the cells are views into the list's own texts.
 */
#include "app/ChartExport.h"

#include "app/ChartListTexts.h"
#include "app/WorkProgress.h"
#include "charts/ChartPrintTexts.h"
#include "charts/TableFormats.h"
#include "controls/LineGraph.h"
#include "controls/ReportCtrl.h"
#include "platform/draw/Drawings.h"
#include "platform/system/Clipboard.h"
#include "platform/system/Exception.h"
#include "platform/system/File.h"
#include "platform/window/DisabledWindow.h"
#include "platform/window/ExceptionReport.h"
#include "platform/window/FileDialog.h"
#include "print/ListCtrlPrint.h"
#include "res/Strings.h"

#include <optional>
#include <vector>

namespace
{

// Written to the file a block at a time: a large chart is not held twice in memory.
constexpr std::size_t kBlockBytes = 1 << 20;

// The file the user chose for `name` with `extension`; none when they cancelled.
std::optional<std::string> ChosenFile(CWnd& owner, std::string_view name,
                                      std::string_view extension, std::string_view filter)
{
    // The leading false makes this a save dialog, and the flag has it ask before an existing file
    // is replaced. "Depth of Field Chart" with "csv" is offered as "Depth of Field Chart.csv".
    CFileDialog dialog(false, extension, std::string(name) + "." + std::string(extension),
                       OFN_OVERWRITEPROMPT, filter, &owner);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

// Writes `bytes` to `path` anew; the user is told why when it cannot be written.
void WriteFile(const std::string& path, std::string_view bytes)
{
    // Close stands inside the try as part of the write, so an error it raises is reported like one
    // from Write.
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(bytes.data(), bytes.size());
        file.Close();
    } catch (const CException& error) {
        ReportError(error);
    }
}

// The client area's size, which gives the exported picture the proportions the graph has on the
// screen.
CSize SizeOf(const CWnd& window)
{
    CRect client;
    window.GetClientRect(&client);
    return {client.Width(), client.Height()};
}

} // namespace

void CopyChart(const CReportCtrl& list, CWnd& owner)
{
    // Lasts until the function returns. Sorting or changing the list meanwhile could invalidate
    // the views gathered in `cells` or mix up the rows.
    const DisabledWindow still(&owner);
    const ChartListTexts table(list, ChartListTexts::Rows::SelectedOrAll);
    std::string text;
    std::string html;
    charts::AppendHeadingRow(table, charts::TableFormat::TabSeparated, text);
    charts::AppendHeadingRow(table, charts::TableFormat::Html, html);
    const int rows = static_cast<int>(table.RowCount());
    WorkProgress progress(&owner, "Copying the chart ..", rows);
    std::vector<std::string_view> cells(table.ColumnCount());
    for (int row = 0; row < rows; ++row) {
        // Cancelling leaves before the clipboard is touched, so its earlier content stays.
        if (!progress.Step(row))
            return;
        // Each cell is read once for both texts.
        for (std::size_t column = 0; column < cells.size(); ++column)
            cells[column] = table.Cell(static_cast<std::size_t>(row), column);
        charts::AppendRow(cells, charts::TableFormat::TabSeparated, text);
        charts::AppendRow(cells, charts::TableFormat::Html, html);
        // The first row tells about how long the texts grow: room for all at once.
        if (row == 0) {
            // The length so far, heading included, times the row count, plus a quarter to spare:
            // 80 bytes after the first of 1000 rows reserve 100,000. Multiplying before dividing
            // keeps the quarter from being cut off.
            text.reserve(text.size() * static_cast<std::size_t>(rows) * 5 / 4);
            html.reserve(html.size() * static_cast<std::size_t>(rows) * 5 / 4);
        }
    }
    // Only the HTML text has to be closed; the tab-separated one is complete after its last row.
    charts::AppendEnding(charts::TableFormat::Html, html);
    SetClipboardText(text, html);
}

void SaveChartAsCsv(const CReportCtrl& list, CWnd& owner, std::string_view name)
{
    const std::optional<std::string> path =
        ChosenFile(owner, name, "csv", "CSV files (*.csv)|*.csv|All files (*)|*||");
    if (!path)
        return;
    const DisabledWindow still(&owner);
    const ChartListTexts table(list, ChartListTexts::Rows::All);
    const int rows = static_cast<int>(table.RowCount());
    WorkProgress progress(&owner, "Saving " + *path + " ..", rows);
    try {
        // Cancelled, the file is dropped unwritten: the old one, if any, stays.
        CFile file(*path, CFile::modeCreate | CFile::modeWrite);
        std::string block;
        charts::AppendHeadingRow(table, charts::TableFormat::Csv, block);
        for (int row = 0; row < rows; ++row) {
            if (!progress.Step(row))
                return;
            charts::AppendRow(table, static_cast<std::size_t>(row), charts::TableFormat::Csv,
                              block);
            // Tested after a whole row, so a block may run past the limit by part of a row, and no
            // row is split between two blocks.
            if (block.size() >= kBlockBytes) {
                file.Write(block.data(), block.size());
                block.clear();
            }
        }
        // Writes what is left since the last full block. For a small chart that is the whole file,
        // and for one without rows just the heading.
        file.Write(block.data(), block.size());
        // Reached only when the last row has been written; the return on cancelling skips it, and
        // that is what leaves the old file in place.
        file.Close();
    } catch (const CException& error) {
        ReportError(error);
    }
}

void SaveChartAsPdf(CReportCtrl& list, CWnd& owner, std::string_view name,
                    const std::string& header)
{
    const std::optional<std::string> path =
        ChosenFile(owner, name, "pdf", "PDF files (*.pdf)|*.pdf|All files (*)|*||");
    if (!path)
        return;
    // The print object takes its whole job from these members, so they must all be set before
    // DoPrint.
    CListCtrlPrint print;
    print.m_strHeader = header;
    print.m_strFooter = res::kMakerWebAddress;
    print.m_strPageFormat = charts::kChartPageFormat;
    print.m_pListCtrl = &list;
    print.m_strPdfFile = *path;
    const DisabledWindow still(&owner);
    print.DoPrint();
}

void CopyGraph(const CLineGraph& graph)
{
    // The graph is drawn again at its present size rather than taken from the screen, so windows
    // lying over it do not show in the copy.
    CopyDrawingToClipboard(SizeOf(graph),
                           [&graph](CDC& dc, const CRect& area) { graph.Draw(dc, area); });
}

void SaveGraph(const CLineGraph& graph, CWnd& owner, std::string_view name)
{
    const std::optional<std::string> path =
        ChosenFile(owner, name, "png", "PNG pictures (*.png)|*.png|SVG drawings (*.svg)|*.svg||");
    if (!path)
        return;
    const Drawing draw = [&graph](CDC& dc, const CRect& area) { graph.Draw(dc, area); };
    // The path's ending decides the format, not the filter picked in the dialog: "chart.svg" is
    // written as SVG, any other ending as PNG.
    const bool svg = path->ends_with(".svg");
    WriteFile(*path,
              svg ? DrawingAsSvg(SizeOf(graph), name, draw) : DrawingAsPng(SizeOf(graph), draw));
}
