#pragma once

#include <iosfwd>

namespace charts
{
class ChartTable;
}

namespace cli
{

// Writes the chart as CSV (RFC 4180): the headings, then one record a row, CRLF line breaks.
void WriteCsv(const charts::ChartTable& table, std::ostream& out);

} // namespace cli
