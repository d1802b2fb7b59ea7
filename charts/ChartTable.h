#pragma once

// A computed chart: the column headings with their widths, and rows of cell texts. The largest
// chart has about ten million cells, so a row keeps its texts in one buffer with the end of each
// cell rather than one string a cell; a list that shows the chart takes those buffers over
// instead of copying its cells one by one.

#include "charts/TableTexts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace charts
{

struct ChartColumn {
    std::string heading;
    int width = 0; // pixels; every chart column is left-aligned
};

// One row: its cells' texts one after the other, and where each cell's text ends. The cells
// right of the last end are empty.
struct ChartRow {
    std::string text;
    std::vector<std::uint32_t> cellEnds;
};

// Writes a row's cells, left to right, into buffers it keeps from row to row, and hands each
// row over in buffers of exactly its size.
class ChartRowWriter
{
public:
    void AppendCell(std::string_view text);
    void AppendFixedCell(double value, int decimals); // "%0.<decimals>f"

    // The cells written since the last Take, as a row; the next row starts empty.
    ChartRow Take();

private:
    void EndCell();

    std::string m_text;
    std::vector<std::uint32_t> m_cellEnds;
};

class ChartTable : public TableTexts
{
public:
    explicit ChartTable(std::vector<ChartColumn> columns);

    const std::vector<ChartColumn>& Columns() const { return m_columns; }
    std::size_t ColumnCount() const override { return m_columns.size(); }
    std::string_view Heading(std::size_t column) const override
    {
        return m_columns.at(column).heading;
    }
    std::size_t RowCount() const override { return m_rows.size(); }

    // The text of a cell; empty for a cell that was never filled or lies outside the table.
    std::string_view Cell(std::size_t row, std::size_t column) const override;

    // A row below the last, of at most as many cells as there are columns; its first cell is its
    // label.
    void AppendRow(ChartRow row);
    void Reserve(std::size_t rows) { m_rows.reserve(rows); }

    // Hands the rows over, leaving the table with its columns and no rows.
    std::vector<ChartRow> TakeRows();

private:
    std::vector<ChartColumn> m_columns;
    std::vector<ChartRow> m_rows;
};

} // namespace charts
