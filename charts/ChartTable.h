#pragma once

// A computed chart: the column headings with their widths, and rows of cell texts. The largest
// chart has about ten million cells, so the texts live in one buffer rather than one string each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace charts
{

struct ChartColumn {
    std::string heading;
    int width = 0; // pixels; every chart column is left-aligned
};

class ChartTable
{
public:
    explicit ChartTable(std::vector<ChartColumn> columns);

    const std::vector<ChartColumn>& Columns() const { return m_columns; }
    std::size_t RowCount() const { return m_rowCount; }

    // The text of a cell; empty for a cell that was never filled or lies outside the table.
    std::string_view Cell(std::size_t row, std::size_t column) const;

    // Building, row by row and left to right: a row starts with its label (the first column's
    // text), then each further cell is appended to the right of the last.
    void AppendRow(std::string_view label);
    void AppendCell(std::string_view text);
    void AppendFixedCell(double value, int decimals); // "%0.<decimals>f"

    void Reserve(std::size_t rows, std::size_t bytesPerCell);

private:
    void PadLastRow();

    std::vector<ChartColumn> m_columns;
    std::string m_text;                  // every cell's text, one after the other
    std::vector<std::size_t> m_cellEnds; // where each cell's text ends in m_text, row-major
    std::size_t m_rowCount = 0;
};

} // namespace charts
