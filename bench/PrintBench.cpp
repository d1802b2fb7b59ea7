// How fast charts print to PDF through the page layout, against the floor of the same cell texts
// and rules drawn straight onto a PDF writer in the same bands of pages, and what the largest
// chart costs.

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
    const std::string header = charts::DofChartHeader("meters", "Nikon D70", "50.0", "0.0203");
    std::ostringstream err;
    for (auto _ : state) {
        if (!cli::PrintChartTable(chart, header, {pdf, "", "A4", false}, err))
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

// The columns of each band of pages as the chart prints them: the first column, then as many
// of the others as fit the width at their widest text and a gap of 0.5 mm a side, each band
// stretched to the width. Computed once, outside the timing: the floor draws, it does not lay
// out.
std::vector<std::vector<int>> BandEdges(const charts::ChartTable& chart, const QFontMetrics& font,
                                        const QFontMetrics& bold, int width, int gap,
                                        std::vector<std::vector<int>>* bandColumns)
{
    const std::size_t columns = chart.Columns().size();
    std::vector<int> natural(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        int widest =
            bold.horizontalAdvance(QString::fromStdString(chart.Columns()[column].heading));
        for (std::size_t row = 0; row < chart.RowCount(); ++row) {
            const std::string_view cell = chart.Cell(row, column);
            widest = std::max(widest, font.horizontalAdvance(QString::fromUtf8(
                                          cell.data(), static_cast<qsizetype>(cell.size()))));
        }
        natural[column] = widest + 2 * gap;
    }
    std::vector<std::vector<int>> edges;
    std::vector<int> band{0};
    int used = natural[0];
    const auto close = [&] {
        std::vector<int> bandEdges{0};
        int sum = 0;
        for (const int column : band) {
            sum += natural[static_cast<std::size_t>(column)];
            bandEdges.push_back(static_cast<int>(std::int64_t{sum} * width / used));
        }
        edges.push_back(std::move(bandEdges));
        bandColumns->push_back(band);
    };
    for (std::size_t column = 1; column < columns; ++column) {
        if (used + natural[column] > width) {
            close();
            band = {0};
            used = natural[0];
        }
        band.push_back(static_cast<int>(column));
        used += natural[column];
    }
    close();
    return edges;
}

// The floor: the same cell texts in the same bands of pages, right-aligned inside the same gap,
// and the same rules, drawn straight onto a PDF writer at the printer's resolution, one line
// per row edge and per column edge, nothing else: no header, no footer, no headings, no
// measuring.
void BM_PdfPagesFloor(benchmark::State& state)
{
    const charts::ChartTable chart = ThousandRowChart();
    const QTemporaryDir folder;
    const QString pdf = folder.filePath("floor.pdf");
    QPdfWriter measure(pdf);
    measure.setResolution(1200);
    measure.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QFont font("Arial");
    font.setPixelSize(8 * 1200 / 72);
    QFont bold = font;
    bold.setBold(true);
    const int gap = 1200 * 50 / 2540; // 0.5 mm
    const int width = measure.width();
    std::vector<std::vector<int>> bandColumns;
    const std::vector<std::vector<int>> bandEdges =
        BandEdges(chart, QFontMetrics(font, &measure), QFontMetrics(bold, &measure), width, gap,
                  &bandColumns);
    for (auto _ : state) {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        QPainter painter(&writer);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 0));
        const int rowHeight = QFontMetrics(font, &writer).height() + 2 * gap;
        // The page's header block and headings take about a sixth of it, as in the chart's pages.
        const int top = writer.height() / 6;
        const int rowsPerPage = (writer.height() - top) / (rowHeight + 1) - 1;
        bool first = true;
        for (std::size_t block = 0; block < chart.RowCount(); block += std::size_t(rowsPerPage)) {
            for (std::size_t band = 0; band < bandColumns.size(); ++band) {
                if (!first)
                    writer.newPage();
                first = false;
                const std::vector<int>& columns = bandColumns[band];
                const std::vector<int>& edges = bandEdges[band];
                int y = top;
                for (std::size_t row = block; row < block + std::size_t(rowsPerPage);
                     ++row, y += rowHeight + 1) {
                    for (std::size_t k = 0; k < columns.size() && row < chart.RowCount(); ++k) {
                        const std::string_view cell =
                            chart.Cell(row, static_cast<std::size_t>(columns[k]));
                        painter.drawText(
                            QRect(edges[k] + gap, y, edges[k + 1] - edges[k] - 2 * gap, rowHeight),
                            Qt::AlignRight | Qt::AlignVCenter,
                            QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())));
                    }
                    painter.drawLine(0, y, width, y);
                }
                for (const int edge : edges)
                    painter.drawLine(edge, top, edge, y);
                painter.drawLine(0, y, width, y);
            }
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
