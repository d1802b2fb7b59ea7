#include "charts/ChartTable.h"

#include "text/ClassicNumberText.h"

#include <cassert>

namespace charts
{

ChartTable::ChartTable(std::vector<ChartColumn> columns) : m_columns(std::move(columns)) {}

std::string_view ChartTable::Cell(std::size_t row, std::size_t column) const
{
    const std::size_t index = row * m_columns.size() + column;
    if (column >= m_columns.size() || index >= m_cellEnds.size())
        return {};
    const std::size_t begin = index == 0 ? 0 : m_cellEnds[index - 1];
    return std::string_view(m_text).substr(begin, m_cellEnds[index] - begin);
}

void ChartTable::AppendRow(std::string_view label)
{
    PadLastRow();
    ++m_rowCount;
    AppendCell(label);
}

void ChartTable::AppendCell(std::string_view text)
{
    assert(m_cellEnds.size() < m_rowCount * m_columns.size());
    m_text += text;
    m_cellEnds.push_back(m_text.size());
}

void ChartTable::AppendFixedCell(double value, int decimals)
{
    assert(m_cellEnds.size() < m_rowCount * m_columns.size());
    text::AppendFixed(m_text, value, decimals);
    m_cellEnds.push_back(m_text.size());
}

void ChartTable::Reserve(std::size_t rows, std::size_t bytesPerCell)
{
    const std::size_t cells = rows * m_columns.size();
    m_cellEnds.reserve(cells);
    m_text.reserve(cells * bytesPerCell);
}

// Cells a row leaves unfilled are empty: they end where the row's last text ends.
void ChartTable::PadLastRow()
{
    m_cellEnds.resize(m_rowCount * m_columns.size(), m_text.size());
}

} // namespace charts
