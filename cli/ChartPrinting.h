#pragma once

// Printed charts from the command line: the pages the chart dialogs print for the same chart,
// with the setup dialog's defaults, to a PDF file or a CUPS queue, without a window.

#include <iosfwd>
#include <string>

namespace charts
{
class ChartTable;
}

namespace cli
{

// Where --pdf or --printer send the pages (one of the two is given), and on what.
struct PrintTarget {
    std::string pdfFile;
    std::string printer;
    std::string paper; // a paper size's key; empty: the locale's for a file, the queue's own
    bool landscape = false;
};

// Prints `table` under `header`; false, with the reason in one line on `err`, for an unknown
// printer, a file that cannot be written, a chart without rows or one that cannot be laid out.
bool PrintChartTable(const charts::ChartTable& table, const std::string& header,
                     const PrintTarget& target, std::ostream& err);

} // namespace cli
