#pragma once

// How a command's results leave: written to standard output, where a failed write is told and
// not taken for success, or a chart printed where --pdf or --printer say.

#include "cli/Options.h"

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

namespace charts
{
class ChartTable;
}

namespace cli
{

// A chart's column widths follow the width of the list showing it; CSV has no widths, and pages
// print only their proportions, which are the same at any width.
inline constexpr int kChartWidth = 600;

// Writes a command's results with `write`: kSuccess when they all arrived, kOutputFailed with
// the system's reason in one line on `err` otherwise.
int WriteResults(std::ostream& out, std::ostream& err, const std::function<void()>& write);

// The chart as CSV on `out`, or printed under `header` where --pdf or --printer (with --paper
// and --landscape) say. Each of `notes` goes to `err` as a "note:" line once the options are
// known to be right, so that a refusal stays the one line it is.
int OutputChart(const charts::ChartTable& chart, const std::string& header, const Options& options,
                std::ostream& out, std::ostream& err, std::span<const std::string> notes = {});

} // namespace cli
