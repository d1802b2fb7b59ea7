#pragma once

// A chart window's chart for other programs, as the window shows it (sorted, if the user sorted
// it): copied to the clipboard as tab-separated text and as an HTML table (the heading row
// first), saved as CSV (the command line's bytes for the same chart) or as PDF (the pages "Print
// Chart" prints, without the printer dialog), and its graph copied as a picture or saved as PNG
// or SVG. Files are chosen in the desktop's file dialog and written beside their place first,
// so a file that cannot be written leaves nothing behind; the user is told why. Work on a large
// chart shows its progress and can be cancelled; meanwhile `owner`, the chart's window, takes no
// input, so that the chart read stays as it was.

#include <string>
#include <string_view>

class CLineGraph;
class CReportCtrl;
class CWnd;

// The selected rows, or the whole chart when none is selected.
void CopyChart(const CReportCtrl& list, CWnd& owner);
// `name` is the file name offered, without its extension.
void SaveChartAsCsv(const CReportCtrl& list, CWnd& owner, std::string_view name);
// With the List Print setup the user chose last, under `header`.
void SaveChartAsPdf(CReportCtrl& list, CWnd& owner, std::string_view name,
                    const std::string& header);

void CopyGraph(const CLineGraph& graph);
void SaveGraph(const CLineGraph& graph, CWnd& owner, std::string_view name);
