#pragma once

// Inside the platform: the rows of a list control, compact at any size. A row keeps all its cell
// texts in one buffer with an end offset per filled cell (the cells right of the last filled one
// cost nothing), its images only once one is set, its data value and its selected and checked
// states. The focused row is one index for the whole list. Rows are reordered by moving row
// handles, never texts.
//
// Removing the last columns leaves their cells in the rows, outside the columns, until the rows
// go or a column is inserted: clearing a large list from the right costs nothing per row.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fills one of a block of new rows in the store's own row format: `text` takes the row's cell
// texts one after the other and `ends` where each cell's text ends (not decreasing, none past the
// end of `text`); cells right of the last end are empty. Buffers moved in are kept as they are,
// never copied. `index` counts from 0 within the block.
using ListRowFiller =
    std::function<void(int index, std::string& text, std::vector<std::uint32_t>& ends)>;

class ListItemStore
{
public:
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_columnCount; }
    bool IsRow(int row) const { return row >= 0 && row < RowCount(); }
    bool IsCell(int row, int column) const
    {
        return IsRow(row) && column >= 0 && column < m_columnCount;
    }

    // An empty row at `row` (0 … RowCount()).
    void InsertRow(int row);
    // `count` rows at `row` (0 … RowCount()), their texts from `fill`; no images, data 0,
    // neither selected nor checked.
    void InsertRows(int row, int count, const ListRowFiller& fill);
    void RemoveRow(int row);
    // The rows named, in increasing order, in one pass.
    void RemoveRows(std::span<const int> rows);
    void RemoveAllRows();
    // Position first + k takes the row that was at order[k]; `order` names each row of the range
    // once.
    void Reorder(int first, std::span<const int> order);

    // `count` empty cells at `column` in every row, or the cells of the columns first …
    // first + count − 1 gone.
    void InsertColumns(int column, int count);
    void RemoveColumns(int first, int count);

    std::string_view Text(int row, int column) const;
    // False when the row's texts would outgrow what one row can hold (4 GB).
    bool SetText(int row, int column, std::string_view text);
    int Image(int row, int column) const; // -1: none
    void SetImage(int row, int column, int image);
    std::intptr_t Data(int row) const { return At(row).data; }
    void SetData(int row, std::intptr_t data) { At(row).data = data; }

    bool IsSelected(int row) const { return At(row).selected; }
    void SetSelected(int row, bool selected) { At(row).selected = selected; }
    bool IsChecked(int row) const { return At(row).checked; }
    void SetChecked(int row, bool checked) { At(row).checked = checked; }
    int FocusedRow() const { return m_focusedRow; } // -1: none
    void SetFocusedRow(int row) { m_focusedRow = IsRow(row) ? row : -1; }

private:
    struct Row {
        std::string text;                // the filled cells' texts, one after the other
        std::vector<std::uint32_t> ends; // where each filled cell's text ends in `text`
        std::vector<int> images;         // one per column once any image is set
        std::intptr_t data = 0;
        bool selected = false;
        bool checked = false;
    };

    // Forgets the cells a removal of the last columns left outside the columns.
    void DropCellsPastLastColumn(Row& row) const;

    Row& At(int row) { return m_rows[static_cast<std::size_t>(row)]; }
    const Row& At(int row) const { return m_rows[static_cast<std::size_t>(row)]; }

    std::vector<Row> m_rows;
    int m_columnCount = 0;
    int m_focusedRow = -1;
};
