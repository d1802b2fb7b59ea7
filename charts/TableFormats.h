#pragma once

// The texts of a table in the forms other programs take, the heading row first:
// - CSV (RFC 4180): fields quoted where they hold a comma, quote or line break, CR LF lines;
// - tab-separated text, what a spreadsheet pastes into cells: LF lines, a tab or line break in
//   a cell becomes a space;
// - an HTML table, for programs that paste formatted text.
// A text is built a row at a time, so that a large table can be written as it is built.
//
//   std::string text;
//   AppendHeadingRow(table, TableFormat::Csv, text);
//   for (std::size_t row = 0; row < table.RowCount(); ++row)
//       AppendRow(table, row, TableFormat::Csv, text);
//   AppendEnding(TableFormat::Csv, text);

#include "charts/TableTexts.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace charts
{

enum class TableFormat { Csv, TabSeparated, Html };

void AppendHeadingRow(const TableTexts& table, TableFormat format, std::string& out);
void AppendRow(const TableTexts& table, std::size_t row, TableFormat format, std::string& out);
// A row whose cells were read already, for a text in two formats at once.
void AppendRow(std::span<const std::string_view> cells, TableFormat format, std::string& out);
// What closes the text after the last row (the HTML table's end).
void AppendEnding(TableFormat format, std::string& out);

// The whole table as CSV on `out`, as the command line writes a chart.
void WriteCsv(const TableTexts& table, std::ostream& out);

} // namespace charts
