/*
 * Edits the rows of a list in place. A cell's text runs from the end of the cell before it to its
 * own end, so a change of length in one cell or column has to shift the ends to its right by the
 * same amount. Operations that insert, remove or move rows also carry the focused index along,
 * since it is stored apart from the rows. One column count serves the whole store and decides
 * which of a row's cells still count.
 */
#include "platform/list/ListItemStore.h"

#include <algorithm>
#include <cassert>
#include <limits>

// Every operation takes rows and cells that exist; the list control checks them first.

void ListItemStore::InsertRow(int row)
{
    InsertRows(row, 1, {});
}

// The rows are inserted empty and `fill`, when given, writes straight into them. It must not add
// or remove rows itself, since `first` points into the vector.
void ListItemStore::InsertRows(int row, int count, const ListRowFiller& fill)
{
    // Lists are filled a row at a time: once the next row is appended, the last one is complete
    // and its text buffer gives back what growing left spare.
    if (row == RowCount() && row > 0)
        At(row - 1).text.shrink_to_fit();
    const auto first = m_rows.insert(m_rows.begin() + row, static_cast<std::size_t>(count), Row{});
    if (fill) {
        for (int k = 0; k < count; ++k) {
            Row& inserted = first[k];
            fill(k, inserted.text, inserted.ends);
            assert(std::is_sorted(inserted.ends.begin(), inserted.ends.end()) &&
                   (inserted.ends.empty() || inserted.ends.back() <= inserted.text.size()));
        }
    }
    // The focus stays on its row: two rows inserted at 3 turn a focus of 5 into 7. No focus, -1,
    // lies below every valid `row` and stays.
    if (m_focusedRow >= row)
        m_focusedRow += count;
}

void ListItemStore::RemoveRow(int row)
{
    m_rows.erase(m_rows.begin() + row);
    if (m_focusedRow == row)
        m_focusedRow = -1;
    else if (m_focusedRow > row)
        --m_focusedRow;
}

// Slides the kept rows down over the removed ones in one walk; `rows` must not be empty. Removing
// 1 and 3 from five rows with row 4 focused moves row 2 to 1 and row 4 to 2, and the focus, with
// two removed rows before it, becomes 2.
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

// The rows go through a side vector, because writing them straight to their places would overwrite
// rows not yet moved. With `first` 2 and `order` 4, 2, 3, a focus on row 2 becomes 3; a focus
// outside the range stays.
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

void ListItemStore::InsertColumns(int column, int count)
{
    const auto index = static_cast<std::size_t>(column);
    const auto added = static_cast<std::size_t>(count);
    for (Row& row : m_rows) {
        // Cells outside the columns would stay outside, but they would pile up in a list whose
        // last column keeps being removed and inserted again.
        DropCellsPastLastColumn(row);
        // New cells end where the cell before them ends, which makes them empty: ends 3, 5, 9 with
        // one column inserted at 1 become 3, 3, 5, 9. A row not filled that far needs no entries.
        if (index < row.ends.size()) {
            const std::uint32_t start = index > 0 ? row.ends[index - 1] : 0;
            row.ends.insert(row.ends.begin() + column, added, start);
        }
        if (!row.images.empty())
            row.images.insert(row.images.begin() + column, added, -1);
    }
    // Raised after the loop, since DropCellsPastLastColumn must cut the rows to the count before
    // the insertion.
    m_columnCount += count;
}

void ListItemStore::RemoveColumns(int first, int count)
{
    m_columnCount -= count;
    // Outside the columns the last columns' cells are never read again; they go with their row.
    if (first == m_columnCount)
        return;
    const auto from = static_cast<std::size_t>(first);
    for (Row& row : m_rows) {
        if (from < row.ends.size()) {
            const std::size_t to =
                std::min(from + static_cast<std::size_t>(count), row.ends.size());
            // With ends 3, 5, 9, removing column 1 gives start 3 and length 2; the ends left, 3
            // and 9, become 3 and 7.
            const std::uint32_t start = from > 0 ? row.ends[from - 1] : 0;
            const std::uint32_t length = row.ends[to - 1] - start;
            row.text.erase(start, length);
            row.ends.erase(row.ends.begin() + first, row.ends.begin() + static_cast<int>(to));
            for (std::size_t later = from; later < row.ends.size(); ++later)
                row.ends[later] -= length;
        }
        if (!row.images.empty())
            row.images.erase(row.images.begin() + first, row.images.begin() + first + count);
    }
}

void ListItemStore::DropCellsPastLastColumn(Row& row) const
{
    const auto columns = static_cast<std::size_t>(m_columnCount);
    if (row.ends.size() > columns) {
        row.text.resize(columns > 0 ? row.ends[columns - 1] : 0);
        row.ends.resize(columns);
    }
    if (row.images.size() > columns)
        row.images.resize(columns);
}

// The result points into the row's own buffer, so it must not be kept across a change to that
// row's text or a move of the row.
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
    // Checked before anything changes, so a refusal leaves the row as it was. The ends are 32-bit
    // offsets, hence the limit.
    if (cells.text.size() - oldLength + text.size() > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (index >= cells.ends.size()) {
        // A cell right of the last filled one: appended, with empty cells between.
        if (text.empty())
            return true;
        if (cells.ends.empty())
            cells.ends.reserve(static_cast<std::size_t>(m_columnCount));
        // The cells between end where the text ends now: with one cell of three characters,
        // setting column 3 to two characters gives ends 3, 3, 3, 5.
        cells.ends.resize(index, static_cast<std::uint32_t>(cells.text.size()));
        cells.text.append(text);
        cells.ends.push_back(static_cast<std::uint32_t>(cells.text.size()));
        return true;
    }
    cells.text.replace(start, oldLength, text);
    // Two characters in place of five give 2^32 - 3, and adding that wraps round to take 3 off: an
    // end of 9 becomes 6.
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
