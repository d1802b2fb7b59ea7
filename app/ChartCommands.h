#pragma once

// What a chart window offers to do with its chart, in the chart's context menu and on its keys
// (Ctrl+C copies): copy it, select all of it, save it as CSV or PDF, and, while it shows as a
// graph, copy or save the graph.

#include "platform/Types.h"

#include <string>

class CDialog;
class CLineGraph;
class CReportCtrl;

// A chart window's chart, and what its files are called.
struct ChartView {
    CDialog& dialog;
    CReportCtrl& list;
    CLineGraph* graph;  // while the chart shows as a graph; else nullptr
    std::string name;   // the file name offered, without its extension: "Depth of Field Chart"
    std::string header; // printed above the chart's pages
};

// Ctrl+C on the list and on the graph.
void SetChartKeys(CReportCtrl& list, CLineGraph* graph);
// Shows the context menu at `point` on the screen and does what the user picks.
void ShowChartMenu(const ChartView& chart, CPoint point);
// Does the chart command `command`; false for an id that is none.
bool RunChartCommand(const ChartView& chart, int command);
