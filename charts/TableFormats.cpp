/*
 * Writes a table as CSV, tab-separated text or HTML by appending to a string the caller owns.
 * AppendLine lays out a line for all three formats and gets its fields through a callable, so
 * headings, table rows and loose cells share one path. Each format has its own way to keep a field
 * from being read as structure. A complete document is the heading row, then the rows, then the
 * ending, as WriteCsv does it.
 */
#include "charts/TableFormats.h"

#include <algorithm>
#include <ostream>

namespace charts
{
namespace
{

// Whether `text` holds any of `characters`. Cells are a few characters long: one pass over them
// beats a search for each character.
template <std::size_t N> bool HoldsAny(std::string_view text, const char (&characters)[N])
{
    // N counts the literal's closing NUL, so the search stops at N - 1; otherwise a NUL in a cell
    // would count as a match.
    return std::any_of(text.begin(), text.end(), [&characters](char c) {
        return std::find(characters, characters + N - 1, c) != characters + N - 1;
    });
}

void AppendCsvField(std::string_view text, std::string& out)
{
    if (!HoldsAny(text, ",\"\r\n")) {
        out += text;
        return;
    }
    // Inside the quotes, commas and line breaks are plain text and a quote is written twice: a,"b
    // becomes "a,""b".
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Most cells need nothing replaced: they go in whole, as fast as a copy.
void AppendTabSeparatedField(std::string_view text, std::string& out)
{
    if (!HoldsAny(text, "\t\r\n")) {
        out += text;
        return;
    }
    // This form has no quoting, so a tab or line break inside a cell would start a new field or
    // line. Each becomes one space, CR LF therefore two.
    for (const char c : text)
        out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

void AppendHtmlText(std::string_view text, std::string& out)
{
    if (!HoldsAny(text, "&<>\"")) {
        out += text;
        return;
    }
    // Each source character is looked at once, so the ampersand of an inserted entity is not
    // escaped again.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// One line of the table: `cell(column)` gives each field.
template <typename Cell>
void AppendLine(std::size_t columns, TableFormat format, bool heading, const Cell& cell,
                std::string& out)
{
    if (format == TableFormat::Html)
        out += "<tr>";
    for (std::size_t column = 0; column < columns; ++column) {
        switch (format) {
        case TableFormat::Csv:
            // The separator goes before each field but the first, which leaves none at the end of
            // the line.
            if (column > 0)
                out += ',';
            AppendCsvField(cell(column), out);
            break;
        case TableFormat::TabSeparated:
            if (column > 0)
                out += '\t';
            AppendTabSeparatedField(cell(column), out);
            break;
        case TableFormat::Html:
            out += heading ? "<th>" : "<td>";
            AppendHtmlText(cell(column), out);
            out += heading ? "</th>" : "</td>";
            break;
        }
    }
    switch (format) {
    case TableFormat::Csv:
        out += "\r\n";
        break;
    case TableFormat::TabSeparated:
        out += '\n';
        break;
    case TableFormat::Html:
        out += "</tr>\n";
        break;
    }
}

} // namespace

void AppendHeadingRow(const TableTexts& table, TableFormat format, std::string& out)
{
    // The element opened here is closed by AppendEnding, so HTML needs both calls around its rows.
    if (format == TableFormat::Html)
        out += "<table>\n";
    AppendLine(
        table.ColumnCount(), format, true,
        [&table](std::size_t column) { return table.Heading(column); }, out);
}

void AppendRow(const TableTexts& table, std::size_t row, TableFormat format, std::string& out)
{
    AppendLine(
        table.ColumnCount(), format, false,
        [&table, row](std::size_t column) { return table.Cell(row, column); }, out);
}

void AppendRow(std::span<const std::string_view> cells, TableFormat format, std::string& out)
{
    // The views are read before the call returns, so the cells need to live no longer than that.
    AppendLine(
        cells.size(), format, false, [cells](std::size_t column) { return cells[column]; }, out);
}

void AppendEnding(TableFormat format, std::string& out)
{
    if (format == TableFormat::Html)
        out += "</table>\n";
}

void WriteCsv(const TableTexts& table, std::ostream& out)
{
    // A block of rows at a time: a large chart is not held twice in memory.
    constexpr std::size_t kBlockBytes = 1 << 20;
    std::string text;
    AppendHeadingRow(table, TableFormat::Csv, text);
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        AppendRow(table, row, TableFormat::Csv, text);
        // Tested after a whole row, so a block can pass the limit by part of a row but never
        // splits one.
        if (text.size() >= kBlockBytes) {
            out << text;
            text.clear();
        }
    }
    AppendEnding(TableFormat::Csv, text);
    // Writes the rows since the last full block; a small table goes out here in one piece.
    out << text;
}

} // namespace charts
