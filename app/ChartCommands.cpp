/*
 * Ties a chart window's keys and context menu to the export functions. Keys and menu share their
 * command ids, so RunChartCommand can serve both, and its result tells a caller whether the id
 * belonged to the chart.
 */
#include "app/ChartCommands.h"

#include "app/ChartExport.h"
#include "controls/LineGraph.h"
#include "controls/ReportCtrl.h"
#include "platform/dialog/Dialog.h"
#include "platform/window/Accelerators.h"
#include "platform/window/PopupMenu.h"
#include "res/Resource.h"

#include <vector>

void SetChartKeys(CReportCtrl& list, CLineGraph* graph)
{
    // Ctrl+C stands for two commands, one for each control: on the list it copies the chart, on
    // the graph the picture.
    static constexpr ACCEL kListKeys[] = {{FCONTROL, 'C', ID_CHART_COPY}};
    static constexpr ACCEL kGraphKeys[] = {{FCONTROL, 'C', ID_GRAPH_COPY}};
    SetAccelerators(list, kListKeys);
    if (graph)
        SetAccelerators(*graph, kGraphKeys);
}

void ShowChartMenu(const ChartView& chart, CPoint point)
{
    std::vector<MenuItemTemplate> items = {{"Copy", ID_CHART_COPY},
                                           {"Select All", ID_CHART_SELECT_ALL},
                                           {"", 0},
                                           {"Save as CSV ..", ID_CHART_SAVE_CSV},
                                           {"Save as PDF ..", ID_CHART_SAVE_PDF}};
    // The graph's entries, with a separator before them, appear only while there is a graph to act
    // on.
    if (chart.graph) {
        items.push_back({"", 0});
        items.push_back({"Copy Graph", ID_GRAPH_COPY});
        items.push_back({"Save Graph as PNG/SVG ..", ID_GRAPH_SAVE});
    }
    // The result can be dropped here: an id that matches no case does nothing.
    RunChartCommand(chart, TrackPopupMenu(items, point, &chart.dialog));
}

bool RunChartCommand(const ChartView& chart, int command)
{
    switch (command) {
    case ID_CHART_COPY:
        CopyChart(chart.list, chart.dialog);
        return true;
    case ID_CHART_SELECT_ALL:
        chart.list.ApplyStatesToRows(RF_ALL, RF_SELECTED);
        return true;
    case ID_CHART_SAVE_CSV:
        SaveChartAsCsv(chart.list, chart.dialog, chart.name);
        return true;
    case ID_CHART_SAVE_PDF:
        SaveChartAsPdf(chart.list, chart.dialog, chart.name, chart.header);
        return true;
    case ID_GRAPH_COPY:
        // Without a graph the command does nothing but still counts as handled, so the caller does
        // not take the id for a foreign one.
        if (chart.graph)
            CopyGraph(*chart.graph);
        return true;
    case ID_GRAPH_SAVE:
        if (chart.graph)
            SaveGraph(*chart.graph, chart.dialog, chart.name);
        return true;
    default:
        return false;
    }
}
