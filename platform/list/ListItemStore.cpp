#include "platform/list/ListItemStore.h"

#include <algorithm>
#include <limits>

// Every operation takes rows and cells that exist; the list control checks them first.

void ListItemStore::InsertRow(int row)
{
    // Lists are filled a row at a time: once the next row is appended, the last one is complete
    // and its text buffer gives back what growing left spare.
    if (row == RowCount() && row > 0)
        At(row - 1).text.shrink_to_fit();
    m_rows.insert(m_rows.begin() + row, Row{});
    if (m_focusedRow >= row)
        ++m_focusedRow;
}

void ListItemStore::RemoveRow(int row)
{
    m_rows.erase(m_rows.begin() + row);
    if (m_focusedRow == row)
        m_focusedRow = -1;
    else if (m_focusedRow > row)
        --m_focusedRow;
}

void ListItemStore::RemoveRows(std::span<const int> rows)
{
    std::size_t kept = static_cast<std::size_t>(rows.front());
    std::size_t next = 0; // the next row to remove, in `rows`
    int focusedShift = 0;
    for (std::size_t row = kept; row < m_rows.size(); ++row) {
        if (next < rows.size() && static_cast<std::size_t>(rows[next]) == row) {
            ++next;
            if (static_cast<int>(row) == m_focusedRow)
                m_focusedRow = -1;
            else if (static_cast<int>(row) < m_focusedRow)
                ++focusedShift;
            continue;
        }
        m_rows[kept++] = std::move(m_rows[row]);
    }
    m_rows.resize(kept);
    if (m_focusedRow >= 0)
        m_focusedRow -= focusedShift;
}

void ListItemStore::RemoveAllRows()
{
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_focusedRow = -1;
}

void ListItemStore::Reorder(int first, std::span<const int> order)
{
    std::vector<Row> moved;
    moved.reserve(order.size());
    for (const int row : order)
        moved.push_back(std::move(At(row)));
    int focusedPosition = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (order[k] == m_focusedRow)
            focusedPosition = first + static_cast<int>(k);
    }
    std::move(moved.begin(), moved.end(), m_rows.begin() + first);
    if (focusedPosition >= 0)
        m_focusedRow = focusedPosition;
}

void ListItemStore::InsertColumn(int column)
{
    ++m_columnCount;
    for (Row& row : m_rows) {
        if (static_cast<std::size_t>(column) < row.ends.size()) {
            const std::uint32_t start =
                column > 0 ? row.ends[static_cast<std::size_t>(column - 1)] : 0;
            row.ends.insert(row.ends.begin() + column, start);
        }
        if (!row.images.empty())
            row.images.insert(row.images.begin() + column, -1);
    }
}

void ListItemStore::RemoveColumn(int column)
{
    --m_columnCount;
    for (Row& row : m_rows) {
        const auto index = static_cast<std::size_t>(column);
        if (index < row.ends.size()) {
            const std::uint32_t start = column > 0 ? row.ends[index - 1] : 0;
            const std::uint32_t length = row.ends[index] - start;
            row.text.erase(start, length);
            row.ends.erase(row.ends.begin() + column);
            for (std::size_t later = index; later < row.ends.size(); ++later)
                row.ends[later] -= length;
        }
        if (!row.images.empty())
            row.images.erase(row.images.begin() + column);
    }
}

std::string_view ListItemStore::Text(int row, int column) const
{
    const Row& cells = At(row);
    const auto index = static_cast<std::size_t>(column);
    if (index >= cells.ends.size())
        return {};
    const std::uint32_t start = column > 0 ? cells.ends[index - 1] : 0;
    return std::string_view(cells.text).substr(start, cells.ends[index] - start);
}

bool ListItemStore::SetText(int row, int column, std::string_view text)
{
    Row& cells = At(row);
    const auto index = static_cast<std::size_t>(column);
    const std::size_t start = index == 0                   ? 0
                              : index <= cells.ends.size() ? cells.ends[index - 1]
                                                           : cells.text.size();
    const std::size_t oldLength = index < cells.ends.size() ? cells.ends[index] - start : 0;
    if (cells.text.size() - oldLength + text.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (index >= cells.ends.size()) {
        // A cell right of the last filled one: appended, with empty cells between.
        if (text.empty())
            return true;
        if (cells.ends.empty())
            cells.ends.reserve(static_cast<std::size_t>(m_columnCount));
        cells.ends.resize(index, static_cast<std::uint32_t>(cells.text.size()));
        cells.text.append(text);
        cells.ends.push_back(static_cast<std::uint32_t>(cells.text.size()));
        return true;
    }
    cells.text.replace(start, oldLength, text);
    const auto shift = static_cast<std::uint32_t>(text.size() - oldLength); // modular: may shrink
    for (std::size_t later = index; later < cells.ends.size(); ++later)
        cells.ends[later] += shift;
    return true;
}

int ListItemStore::Image(int row, int column) const
{
    const Row& cells = At(row);
    return cells.images.empty() ? -1 : cells.images[static_cast<std::size_t>(column)];
}

void ListItemStore::SetImage(int row, int column, int image)
{
    Row& cells = At(row);
    if (cells.images.empty()) {
        if (image == -1)
            return;
        cells.images.assign(static_cast<std::size_t>(m_columnCount), -1);
    }
    cells.images[static_cast<std::size_t>(column)] = image;
}
