/*
 * Checks that one table comes out correctly as CSV, tab-separated text and HTML. A text is put
 * together in a fixed order, heading row, then the rows, then the ending, and compared as a whole,
 * so that separators, line ends and escaping are all covered. The CSV stream writer is held to the
 * same result.
 */
#include "charts/TableFormats.h"

#include "charts/ChartTable.h"

#include <gtest/gtest.h>
#include <sstream>

namespace
{

// Headings and cells with the characters each format must take care of.
charts::ChartTable AwkwardTable()
{
    charts::ChartTable table({{"Distance", 0}, {"Note, \"quoted\"", 0}});
    charts::ChartRowWriter row;
    row.AppendCell("1.00");
    row.AppendCell("a\tb\nc & <d>");
    // The writer is used again after Take(), so Take() has to leave it empty; otherwise the next
    // row would begin with these two cells.
    table.AppendRow(row.Take());
    row.AppendCell("Hyperfocal");
    table.AppendRow(row.Take()); // its second cell never filled
    return table;
}

std::string Whole(const charts::TableTexts& table, charts::TableFormat format)
{
    std::string text;
    charts::AppendHeadingRow(table, format, text);
    for (std::size_t row = 0; row < table.RowCount(); ++row)
        charts::AppendRow(table, row, format, text);
    // Only HTML shows an ending here, its closing table tag; the other two formats end with their
    // last row.
    charts::AppendEnding(format, text);
    return text;
}

TEST(TableFormats, EachFormatKeepsEveryCellWholeInItsOwnRules)
{
    const charts::ChartTable table = AwkwardTable();
    struct Case {
        charts::TableFormat format;
        const char* text;
    };
    // CSV quotes a cell with a comma, quote or line break and doubles the quotes inside.
    // Tab-separated text has no quoting here, so a tab or line break within a cell becomes a
    // space. HTML keeps both and escapes markup characters. The unfilled cell still gets its
    // separator or its empty element.
    const Case cases[] = {
        {charts::TableFormat::Csv, "Distance,\"Note, \"\"quoted\"\"\"\r\n"
                                   "1.00,\"a\tb\nc & <d>\"\r\n"
                                   "Hyperfocal,\r\n"},
        {charts::TableFormat::TabSeparated, "Distance\tNote, \"quoted\"\n"
                                            "1.00\ta b c & <d>\n"
                                            "Hyperfocal\t\n"},
        {charts::TableFormat::Html, "<table>\n"
                                    "<tr><th>Distance</th><th>Note, &quot;quoted&quot;</th></tr>\n"
                                    "<tr><td>1.00</td><td>a\tb\nc &amp; &lt;d&gt;</td></tr>\n"
                                    "<tr><td>Hyperfocal</td><td></td></tr>\n"
                                    "</table>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Whole(table, c.format), c.text);

    std::ostringstream csv;
    charts::WriteCsv(table, csv);
    EXPECT_EQ(csv.str(), Whole(table, charts::TableFormat::Csv));
}

} // namespace
