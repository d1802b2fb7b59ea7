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

// Where --pdf or --printer send the pages: one of the two is given.
struct PrintTarget {
    std::string pdfFile;
    std::string printer;
};

// Prints `table` under `header`; false, with the reason in one line on `err`, for an unknown
// printer, a file that cannot be written, or a chart without rows.
bool PrintChartTable(const charts::ChartTable& table, const std::string& header,
                     const PrintTarget& target, std::ostream& err);

} // namespace cli
