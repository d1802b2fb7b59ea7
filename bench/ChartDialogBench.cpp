// The largest chart a user can ask for, through the real depth-of-field chart dialog: all
// 100,000 distances of the list (start 1, end 5001, step 0.05: the list stops at its limit) and
// all 36 f-stops, 100,001 rows of 109 columns, generated and shown, then sorted by clicking
// headings, drawn as a graph, previewed as it prints, copied and saved; and, for comparison, the
// command line writing the same chart as CSV. Before them, the window opened on that distance
// list and the list made anew, with all of its distances chosen and with none: the choice must
// cost little beside the list itself.

#include "app/DOFChart.h"
#include "cli/CommandLine.h"
#include "platform/print/PreviewWindow.h"
#include "platform/window/FileDialog.h"
#include "platform/window/MessageBox.h"
#include "print/ListPrintSetup.h"
#include "res/Resource.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>
#include <sstream>

namespace
{

// Answers "List Print" while a benchmark prints.
std::function<void(CListPrintSetup&)> g_listPrint;

// Picks the increment `text`, as the user does: the distance list is made anew.
void ChooseIncrement(CDOFChart& chart, const QString& text)
{
    auto* increment = qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd());
    const int step = increment->findText(text);
    increment->setCurrentIndex(step);
    emit increment->activated(step);
}

// Runs the chart dialog on the largest distance list, with every distance chosen or none, and
// every f-stop; hands it to `measure`. Closing, the window remembers its list and what was chosen.
void WithLargestList(bool allDistancesChosen, const std::function<void(CDOFChart&)>& measure)
{
    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; }); // the limit message
    SetModalRunHook([&measure, allDistancesChosen](CDialog& dialog) {
        if (auto* listPrint = dynamic_cast<CListPrintSetup*>(&dialog)) {
            g_listPrint(*listPrint);
            return;
        }
        auto& chart = dynamic_cast<CDOFChart&>(dialog);
        qobject_cast<QLineEdit*>(chart.m_editEnd.GetSafeHwnd())->setText("5001");
        ChooseIncrement(chart, "0.05");
        chart.m_listDistance.SetSel(-1, allDistancesChosen);
        chart.m_listFStop.SetSel(-1);
        measure(chart);
        // Closed as the user closes it: it remembers.
        qobject_cast<QDialog*>(chart.GetSafeHwnd())->reject();
    });
    CDOFChart chart;
    charts::ChartInputs inputs;
    inputs.unitsText = "feet";
    inputs.circleOfConfusionMm = 0.031 / 1.5279;
    inputs.circleOfConfusionText = "0.0203";
    inputs.focalLengthMm = 50.0;
    inputs.focalLengthText = "50.0";
    chart.SetChartInputs(inputs);
    chart.DoModal();
    SetModalRunHook({});
    SetMessageBoxHandler({});
}

// Runs the chart dialog with every distance and f-stop selected and hands it to `measure`.
void WithLargestSelection(const std::function<void(CDOFChart&)>& measure)
{
    WithLargestList(true, measure);
}

void ClickGenerate(CDOFChart& chart)
{
    qobject_cast<QPushButton*>(chart.GetDlgItem(IDC_DOF_GENERATE)->GetSafeHwnd())->click();
}

// As the program does once back in its event loop: the list takes its rows and is drawn.
void Show(CDOFChart& chart)
{
    QApplication::processEvents();
    chart.m_listChart.UpdateWindow();
}

void ClickHeading(CDOFChart& chart, int column)
{
    auto* view = qobject_cast<QTableView*>(chart.m_listChart.GetSafeHwnd());
    emit view->horizontalHeader()->sectionClicked(column);
}

// Opening the chart window on the largest distance list it remembers, with all of its 100,000
// distances chosen or none: the list is made and the remembered choice restored.
void OpenLargestDistanceList(benchmark::State& state, bool allDistancesChosen)
{
    WithLargestList(allDistancesChosen, [](CDOFChart&) {});
    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    for (auto _ : state) {
        int chosen = 0;
        SetModalRunHook([&chosen](CDialog& dialog) {
            chosen = dynamic_cast<CDOFChart&>(dialog).m_listDistance.GetSelCount();
            dialog.EndDialog(IDOK);
        });
        CDOFChart chart;
        chart.DoModal();
        state.counters["chosen"] = chosen;
    }
    SetModalRunHook({});
    SetMessageBoxHandler({});
}

void BM_OpenDofChartWithAllDistancesChosen(benchmark::State& state)
{
    OpenLargestDistanceList(state, true);
}
BENCHMARK(BM_OpenDofChartWithAllDistancesChosen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenDofChartWithNoneChosen(benchmark::State& state)
{
    OpenLargestDistanceList(state, false);
}
BENCHMARK(BM_OpenDofChartWithNoneChosen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The largest distance list made anew, as a change of the increment makes it, keeping what was
// chosen: all of its distances or none.
void RebuildLargestDistanceList(benchmark::State& state, bool allDistancesChosen)
{
    WithLargestList(allDistancesChosen, [&state](CDOFChart& chart) {
        for (auto _ : state) {
            ChooseIncrement(chart, "0.05");
            state.counters["chosen"] = chart.m_listDistance.GetSelCount();
        }
    });
}

void BM_RebuildDofDistanceListWithAllChosen(benchmark::State& state)
{
    RebuildLargestDistanceList(state, true);
}
BENCHMARK(BM_RebuildDofDistanceListWithAllChosen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RebuildDofDistanceListWithNoneChosen(benchmark::State& state)
{
    RebuildLargestDistanceList(state, false);
}
BENCHMARK(BM_RebuildDofDistanceListWithNoneChosen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GenerateLargestDofChart(benchmark::State& state)
{
    WithLargestSelection([&state](CDOFChart& chart) {
        for (auto _ : state) {
            ClickGenerate(chart);
            Show(chart);
        }
        state.counters["rows"] = chart.m_listChart.GetItemCount();
        state.counters["columns"] = chart.m_listChart.GetColumnCount();
    });
}
BENCHMARK(BM_GenerateLargestDofChart)->Unit(benchmark::kMillisecond)->Iterations(3);

// Two sorts an iteration: by the first f-stop's Near column, then by the Distance column.
void BM_SortLargestDofChart(benchmark::State& state)
{
    WithLargestSelection([&state](CDOFChart& chart) {
        ClickGenerate(chart);
        Show(chart);
        for (auto _ : state) {
            ClickHeading(chart, 1);
            Show(chart);
            ClickHeading(chart, 0);
            Show(chart);
        }
        state.counters["sorts"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()));
    });
}
BENCHMARK(BM_SortLargestDofChart)->Unit(benchmark::kMillisecond)->Iterations(5);

// The largest chart as a graph: 36 f-stops' near and far limits at 100,000 distances, drawn
// through one of them a pixel column.
void BM_DrawLargestDofGraph(benchmark::State& state)
{
    WithLargestSelection([&state](CDOFChart& chart) {
        ClickGenerate(chart);
        qobject_cast<QPushButton*>(chart.GetDlgItem(IDC_DOF_VIEW)->GetSafeHwnd())->click();
        Show(chart);
        for (auto _ : state)
            chart.m_graphChart.GetSafeHwnd()->repaint();
    });
}
BENCHMARK(BM_DrawLargestDofGraph)->Unit(benchmark::kMillisecond);

// From "Preview .." in "List Print" to the preview showing its first page: the pages are laid
// out (every one of the ten million cells measured) and the first page is drawn, printed alone
// and rendered. The time ends when the preview's window takes its first event.
void BM_OpenPreviewOfLargestDofChart(benchmark::State& state)
{
    WithLargestSelection([&state](CDOFChart& chart) {
        ClickGenerate(chart);
        Show(chart);
        int pages = 0;
        for (auto _ : state) {
            QElapsedTimer clock;
            g_listPrint = [&clock, &state, &pages](CListPrintSetup& setup) {
                QTimer::singleShot(0, [&clock, &state, &pages] {
                    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
                    auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
                    pages = preview ? preview->findChild<QSpinBox*>("pageNumber")->maximum() : 0;
                    if (preview)
                        preview->reject();
                });
                clock.start();
                qobject_cast<QPushButton*>(setup.GetDlgItem(IDC_PRINT_PREVIEW)->GetSafeHwnd())
                    ->click();
                setup.EndDialog(IDCANCEL);
            };
            qobject_cast<QPushButton*>(chart.GetDlgItem(IDC_DOF_PRINT)->GetSafeHwnd())->click();
        }
        state.counters["pages"] = pages;
    });
}
BENCHMARK(BM_OpenPreviewOfLargestDofChart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The chart shown, copied to the clipboard with Ctrl+C as tab-separated text and an HTML table.
void BM_CopyLargestDofChart(benchmark::State& state)
{
    WithLargestSelection([&state](CDOFChart& chart) {
        ClickGenerate(chart);
        Show(chart);
        for (auto _ : state)
            static_cast<CWnd&>(chart).OnCmdMsg(ID_CHART_COPY, Notify::Command);
    });
}
BENCHMARK(BM_CopyLargestDofChart)->Unit(benchmark::kMillisecond)->Iterations(3);

// The chart shown, saved as CSV from its context menu.
void BM_SaveLargestDofChartAsCsv(benchmark::State& state)
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("chart.csv").toStdString();
    SetFileDialogHook([&path](CFileDialog& dialog) {
        dialog.ChoosePath(path);
        return IDOK;
    });
    WithLargestSelection([&state](CDOFChart& chart) {
        ClickGenerate(chart);
        Show(chart);
        for (auto _ : state)
            static_cast<CWnd&>(chart).OnCmdMsg(ID_CHART_SAVE_CSV, Notify::Command);
    });
    SetFileDialogHook({});
}
BENCHMARK(BM_SaveLargestDofChartAsCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick of the two above: the command line computing the same chart and writing it as
// CSV to a file.
void BM_CommandLineCsvOfLargestDofChart(benchmark::State& state)
{
    const QTemporaryDir folder;
    const std::string path = folder.filePath("cli.csv").toStdString();
    const std::vector<std::string_view> chart = {
        "dof",  "--camera", "Nikon D70", "--unit",     "feet", "--focal", "50.0", "--end",
        "5001", "--step",   "0.05",      "--distance", "all",  "--fstop", "all"};
    for (auto _ : state) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        std::ostringstream err;
        cli::RunCommandLine(chart, out, err);
    }
}
BENCHMARK(BM_CommandLineCsvOfLargestDofChart)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
