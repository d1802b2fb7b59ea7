#pragma once

// What both chart dialogs do with their lists: offer the charts' f-stops, read the selections,
// and show a computed chart in the report list.

#include "charts/ChartTable.h"
#include "charts/FStopTable.h"

#include <functional>
#include <string>
#include <vector>

class ChartMemory;
class CDialog;
class CListBox;
class CReportCtrl;

// Fills `list` with the labels of FStopTable, in order, each keeping its f-number text.
void FillFStopList(CListBox& list);
// The selected f-stops of a list filled by FillFStopList, in list order.
std::vector<charts::FStopEntry> SelectedFStops(const CListBox& list);
// The texts of the selected entries, in list order.
std::vector<std::string> SelectedTexts(const CListBox& list);
// Selects the entries whose texts `texts` holds (in any order; a list's texts are distinct);
// others stay as they are.
void SelectEntries(CListBox& list, const std::vector<std::string>& texts);

// Shows in `list` of `dialog` the chart `build` lays out for a width in place of the chart of
// `columnCount` columns it showed, and returns the new column count. The width is the list's
// client width at the dialog's template size: a chart, and so its print, is the same however
// large the user made the window, and a larger window shows more of a wide chart's columns. The
// columns keep the widths the user gave their headings, which `memory` keeps.
int ReplaceChart(CReportCtrl& list, int columnCount, const CDialog& dialog, ChartMemory& memory,
                 const std::function<charts::ChartTable(int width)>& build);

// Deletes the `columnCount` columns the chart list holds and all its rows.
void ClearChart(CReportCtrl& list, int columnCount);
// Inserts the chart's columns and rows into the cleared list; returns the column count.
int ShowChart(CReportCtrl& list, charts::ChartTable chart);
