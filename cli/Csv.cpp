/*
 * Writes a chart table to a stream as comma-separated text. The heading row fixes the column count
 * for the rows below it, and headings and cells go through the same quoting step.
 */
#include "cli/Csv.h"

#include "charts/ChartTable.h"

#include <ostream>

namespace cli
{
namespace
{

void WriteField(std::string_view text, std::ostream& out)
{
    // Only these four characters force quotes; a quote inside is then doubled, so 5" wide comes
    // out as "5"" wide".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (const char c : text) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

} // namespace

void WriteCsv(const charts::ChartTable& table, std::ostream& out)
{
    const std::size_t columns = table.Columns().size();
    for (std::size_t column = 0; column < columns; ++column) {
        if (column > 0)
            out << ',';
        WriteField(table.Columns()[column].heading, out);
    }
    out << "\r\n";
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            if (column > 0)
                out << ',';
            WriteField(table.Cell(row, column), out);
        }
        out << "\r\n";
    }
}

} // namespace cli
