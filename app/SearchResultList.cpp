/*
 * Sets up a list's columns, fills its rows from a callback and reads back the chosen row.
 * PrepareSearchResults must run first, since it makes the columns the cells go into.
 */
#include "app/SearchResultList.h"

void PrepareSearchResults(CListCtrl& list, std::span<const SearchColumn> columns)
{
    list.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER);
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    CRect area;
    list.GetWindowRect(&area);
    // Widths round down: a share of 30 in a list 405 wide gives 121.
    for (std::size_t column = 0; column < columns.size(); ++column)
        list.InsertColumn(static_cast<int>(column), columns[column].heading, columns[column].format,
                          area.Width() * columns[column].share / 100);
}

void ShowSearchResults(CListCtrl& list, std::size_t rowCount,
                       const std::function<std::vector<std::string>(std::size_t row)>& cells)
{
    list.DeleteAllItems();
    list.InsertItems(0, static_cast<int>(rowCount),
                     [&cells](int row, std::string& text, std::vector<std::uint32_t>& ends) {
                         // A row's cells lie back to back in one string, each ending at its offset
                         // in `ends`: "12" and "abc" give "12abc" with 2 and 5.
                         for (const std::string& cell : cells(static_cast<std::size_t>(row))) {
                             text += cell;
                             ends.push_back(static_cast<std::uint32_t>(text.size()));
                         }
                     });
    if (rowCount > 0) {
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.EnsureVisible(0, false);
    }
}

int SelectedSearchResult(const CListCtrl& list)
{
    // Single selection makes the first hit the only one.
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemState(row, LVIS_SELECTED))
            return row;
    }
    return -1;
}
