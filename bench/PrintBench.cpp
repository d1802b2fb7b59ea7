// How fast charts print to PDF through the page layout, against the floor of the same cell texts
// and rules drawn straight onto a PDF writer, and what the largest chart costs.

#include "charts/ChartBuilders.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "cli/ChartPrinting.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sstream>

namespace
{

constexpr int kChartWidth = 600;

charts::ChartInputs Inputs()
{
    charts::ChartInputs inputs;
    inputs.unit = optics::DistanceUnit::Meters;
    inputs.unitsText = "meters";
    inputs.circleOfConfusionMm = 0.031 / 1.5279;
    inputs.circleOfConfusionText = "0.0203";
    inputs.focalLengthMm = 50.0;
    inputs.focalLengthText = "50.0";
    return inputs;
}

// 1,000 distances and 10 f-stops: 31 columns.
charts::ChartTable ThousandRowChart()
{
    const std::vector<std::string> distances =
        charts::MakeDistanceList("1.0", "1000.0", "1.00", charts::kMaxDistanceEntries).entries;
    const std::vector<charts::FStopEntry> fStops(charts::FStopTable.begin() + 10,
                                                 charts::FStopTable.begin() + 20);
    return charts::BuildDofTable(distances, fStops, Inputs(), kChartWidth);
}

// Every distance from 0.05 to 5000 and every f-stop: 100,001 rows of 109 columns.
charts::ChartTable LargestChart()
{
    const std::vector<std::string> distances =
        charts::MakeDistanceList("0.05", "5000", "0.05", charts::kMaxDistanceEntries).entries;
    return charts::BuildDofTable(distances, charts::FStopTable, Inputs(), kChartWidth);
}

// A figure of the process's memory from /proc/self/status, in megabytes: "VmRSS:" now,
// "VmHWM:" its peak so far.
double MemoryMB(const std::string& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field.c_str()))
            return line.mid(static_cast<qsizetype>(field.size()))
                       .trimmed()
                       .split(' ')
                       .front()
                       .toDouble() /
                   1024;
    }
    return 0;
}

int PageCount(const std::string& pdf)
{
    // Every page object of the file names its type on a line of its own; read line by line, so
    // that counting holds no more of a large file than a line.
    QFile file(QString::fromStdString(pdf));
    file.open(QIODevice::ReadOnly);
    int pages = 0;
    while (!file.atEnd())
        pages += file.readLine() == "/Type /Page\n" ? 1 : 0;
    return pages;
}

void PrintToPdf(benchmark::State& state, const charts::ChartTable& chart)
{
    const QTemporaryDir folder;
    const std::string pdf = folder.filePath("chart.pdf").toStdString();
    const std::string header = charts::DofChartHeader("meters", "50.0", "0.0203");
    std::ostringstream err;
    for (auto _ : state) {
        if (!cli::PrintChartTable(chart, header, {pdf, ""}, err))
            state.SkipWithError(err.str().c_str());
    }
    const int pages = PageCount(pdf);
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = static_cast<double>(QFileInfo(QString::fromStdString(pdf)).size()) / 1e6;
}

void BM_PrintDofChartToPdf(benchmark::State& state)
{
    PrintToPdf(state, ThousandRowChart());
}
BENCHMARK(BM_PrintDofChartToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same cell texts at the same places and the same rules, drawn straight onto a
// PDF writer at the printer's resolution, one line per row edge and per column edge, nothing
// else: no header, no footer, no headings, no clipping.
void BM_PdfPagesFloor(benchmark::State& state)
{
    const charts::ChartTable chart = ThousandRowChart();
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("floor.pdf");
    const int columns = static_cast<int>(chart.Columns().size());
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter(&writer);
        QFont font("Arial");
        font.setPixelSize(8 * 1200 / 72);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 0));
        const int rowHeight = QFontMetrics(font, &writer).height() + 4;
        const int width = writer.width();
        // The page's header block and headings take about a sixth of it, as in the chart's pages.
        const int top = writer.height() / 6;
        const int rowsPerPage = (writer.height() - top) / (rowHeight + 1) - 1;
        std::size_t row = 0;
        while (row < chart.RowCount()) {
            if (row > 0)
                writer.newPage();
            int y = top;
            for (int k = 0; k < rowsPerPage; ++k, ++row, y += rowHeight + 1) {
                for (int column = 0; column < columns && row < chart.RowCount(); ++column) {
                    const std::string_view cell = chart.Cell(row, static_cast<std::size_t>(column));
                    painter.drawText(
                        QRect(width * column / columns, y, width / columns, rowHeight),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())));
                }
                painter.drawLine(0, y, width, y);
            }
            for (int column = 0; column <= columns; ++column)
                painter.drawLine(width * column / columns, top, width * column / columns, y);
            painter.drawLine(0, y, width, y);
        }
    }
    state.counters["pages"] = PageCount(pdf.toStdString());
    state.counters["pages/s"] = benchmark::Counter(PageCount(pdf.toStdString()),
                                                   benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PdfPagesFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Minutes of work. Run it alone (--benchmark_filter=PrintLargest): "chartMB" is the process with
// the chart built, "peakMB" the most it held while printing; pages are streamed, so the two stay
// close.
void BM_PrintLargestDofChartToPdf(benchmark::State& state)
{
    const charts::ChartTable chart = LargestChart();
    // The peak so far was building the chart; from here on it is printing's.
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    clearRefs.close();
    state.counters["chartMB"] = MemoryMB("VmRSS:");
    PrintToPdf(state, chart);
    state.counters["peakMB"] = MemoryMB("VmHWM:");
}
BENCHMARK(BM_PrintLargestDofChartToPdf)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
