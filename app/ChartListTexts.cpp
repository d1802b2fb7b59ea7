/*
 * Serves the list as a table by mapping table rows to list rows. Headings and the choice of rows
 * are fixed at construction, while cells are looked up at each call, so the list must outlive this
 * object and keep its order meanwhile.
 */
#include "app/ChartListTexts.h"

#include "controls/ReportCtrl.h"

ChartListTexts::ChartListTexts(const CReportCtrl& list, Rows rows) : m_list(list)
{
    for (int column = 0; column < list.GetColumnCount(); ++column)
        m_headings.push_back(list.GetHeadingText(column));
    if (rows == Rows::SelectedOrAll) {
        for (int row = list.FindNextRow(RF_SELECTED, -1); row >= 0;
             row = list.FindNextRow(RF_SELECTED, row))
            m_rows.push_back(row);
    }
}

std::size_t ChartListTexts::RowCount() const
{
    return m_rows.empty() ? static_cast<std::size_t>(m_list.GetItemCount()) : m_rows.size();
}

std::string_view ChartListTexts::Cell(std::size_t row, std::size_t column) const
{
    // With list rows 2 and 5 selected, table row 1 is list row 5; with none taken, the numbers are
    // the same.
    const int listRow = m_rows.empty() ? static_cast<int>(row) : m_rows[row];
    return m_list.GetItemTextView(listRow, static_cast<int>(column));
}
