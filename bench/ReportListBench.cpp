// The largest depth-of-field chart in the report list: 100,001 rows of 109 columns (100,000
// distances and the hyperfocal row, 36 f-stops), in the chart dialog's list on a shown dialog.
// Filling goes cell by cell, as any caller of InsertItem and SetItem fills; clearing goes
// through the chart dialog's own ClearChart; each ends with the list drawn.

#include "app/ChartDialogLists.h"
#include "charts/ChartBuilders.h"
#include "charts/ChartLists.h"
#include "controls/ReportCtrl.h"
#include "platform/dialog/Dialog.h"
#include "res/Dialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace
{

const charts::ChartTable& LargestDofChart()
{
    static const charts::ChartTable chart = [] {
        charts::ChartInputs inputs;
        inputs.circleOfConfusionMm = 0.031 / 1.5279;
        inputs.focalLengthMm = 50.0;
        const std::vector<std::string> distances =
            charts::MakeDistanceList("0.05", "1000000", "0.05", charts::kMaxDistanceEntries)
                .entries;
        return charts::BuildDofTable(distances, charts::FStopTable, inputs, 900);
    }();
    return chart;
}

class ChartListDialog : public CDialog
{
public:
    ChartListDialog() : CDialog(res::kDofChartDialog)
    {
        Create();
        ShowWindow(SW_SHOW);
        const charts::ChartTable& chart = LargestDofChart();
        for (std::size_t column = 0; column < chart.Columns().size(); ++column)
            m_list.InsertColumn(static_cast<int>(column), chart.Columns()[column].heading,
                                LVCFMT_LEFT, chart.Columns()[column].width);
    }

    // A modeless dialog's window goes before the controls bound to it.
    ~ChartListDialog() override { DestroyWindow(); }

    CReportCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_DOF_CHART, m_list); }
};

// What the user sees once the program is back in its event loop.
void Show(CReportCtrl& list)
{
    QApplication::processEvents();
    list.UpdateWindow();
}

// Cell by cell: every row's label, then every filled cell.
void FillRows(CReportCtrl& list, const charts::ChartTable& chart)
{
    list.DeleteItems(RF_ALL);
    LVITEM item;
    item.mask = LVIF_TEXT;
    const int columns = static_cast<int>(chart.Columns().size());
    for (std::size_t row = 0; row < chart.RowCount(); ++row) {
        item.iItem = list.InsertItem(static_cast<int>(row), chart.Cell(row, 0));
        for (int column = 1; column < columns; ++column) {
            const std::string_view text = chart.Cell(row, static_cast<std::size_t>(column));
            if (text.empty())
                continue;
            item.iSubItem = column;
            item.pszText = text;
            list.SetItem(&item);
        }
    }
}

void BM_FillReportList(benchmark::State& state)
{
    const charts::ChartTable& chart = LargestDofChart();
    ChartListDialog dialog;
    for (auto _ : state) {
        state.PauseTiming();
        dialog.m_list.DeleteItems(RF_ALL);
        Show(dialog.m_list);
        state.ResumeTiming();
        FillRows(dialog.m_list, chart);
        Show(dialog.m_list);
    }
    state.counters["rows"] = dialog.m_list.GetItemCount();
    state.counters["columns"] = dialog.m_list.GetColumnCount();
}
BENCHMARK(BM_FillReportList)->Unit(benchmark::kMillisecond)->Iterations(3);

// Clicking a heading, again and again: ascending, descending, ... Column 2 holds far limits,
// numbers and "Infinity"; column 0 the distances and the "Hyperfocal" row.
void BM_SortReportList(benchmark::State& state)
{
    const int column = static_cast<int>(state.range(0));
    ChartListDialog dialog;
    FillRows(dialog.m_list, LargestDofChart());
    Show(dialog.m_list);
    bool ascending = false;
    for (auto _ : state) {
        ascending = !ascending;
        dialog.m_list.SortRows(column, ascending);
        Show(dialog.m_list);
    }
}
BENCHMARK(BM_SortReportList)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(4);

// The chart dialog's Generate on a list showing the chart, before it fills again: every column
// and every row deleted.
void BM_ClearReportList(benchmark::State& state)
{
    const charts::ChartTable& chart = LargestDofChart();
    for (auto _ : state) {
        state.PauseTiming();
        ChartListDialog dialog;
        dialog.m_list.DeleteAllColumns();
        const int columns = ShowChart(dialog.m_list, chart);
        Show(dialog.m_list);
        state.ResumeTiming();
        ClearChart(dialog.m_list, columns);
        Show(dialog.m_list);
    }
}
BENCHMARK(BM_ClearReportList)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
