/*
 * Packs a row's cell texts into one buffer with a list of end offsets, which ChartRowWriter builds
 * and ChartTable slices back into views.
 */
#include "charts/ChartTable.h"

#include "text/ClassicNumberText.h"

#include <cassert>
#include <limits>
#include <utility>

namespace charts
{

void ChartRowWriter::AppendCell(std::string_view text)
{
    m_text += text;
    EndCell();
}

void ChartRowWriter::AppendFixedCell(double value, int decimals)
{
    text::AppendFixed(m_text, value, decimals);
    EndCell();
}

ChartRow ChartRowWriter::Take()
{
    ChartRow row{m_text, m_cellEnds}; // copies of exactly the row's size
    m_text.clear();
    m_cellEnds.clear();
    return row;
}

void ChartRowWriter::EndCell()
{
    assert(m_text.size() <= std::numeric_limits<std::uint32_t>::max());
    m_cellEnds.push_back(static_cast<std::uint32_t>(m_text.size()));
}

ChartTable::ChartTable(std::vector<ChartColumn> columns) : m_columns(std::move(columns)) {}

std::string_view ChartTable::Cell(std::size_t row, std::size_t column) const
{
    if (row >= m_rows.size() || column >= m_columns.size())
        return {};
    const ChartRow& cells = m_rows[row];
    if (column >= cells.cellEnds.size())
        return {};
    // A cell begins where its left neighbour ends: "f/8", "", "12" give ends 3, 3, 5, so column 2
    // is the 2 characters from 3.
    const std::size_t begin = column == 0 ? 0 : cells.cellEnds[column - 1];
    // The view points into the row's own text, so it must not outlive the row, nor an AppendRow
    // that makes the rows move.
    return std::string_view(cells.text).substr(begin, cells.cellEnds[column] - begin);
}

void ChartTable::AppendRow(ChartRow row)
{
    assert(row.cellEnds.size() <= m_columns.size());
    m_rows.push_back(std::move(row));
}

std::vector<ChartRow> ChartTable::TakeRows()
{
    return std::exchange(m_rows, {});
}

} // namespace charts
