/*
 * Feeds a chart table to the list print layout: the constructor hands over the columns, row count
 * and page texts, and CellText supplies each cell when the layout asks for it.
 */
#include "cli/ChartTablePages.h"

#include "charts/ChartPrintTexts.h"
#include "res/Strings.h"

namespace cli
{

// The table is kept by reference, not copied, so it must outlive the pages.
ChartTablePages::ChartTablePages(const charts::ChartTable& table, const std::string& header)
    : m_table(table)
{
    std::vector<PrintColumn> columns;
    for (const charts::ChartColumn& column : table.Columns())
        columns.push_back({column.width, HDF_LEFT, column.heading});
    SetColumns(columns);
    SetRowCount(static_cast<int>(table.RowCount()));
    m_strHeader = header;
    m_strFooter = res::kMakerWebAddress;
    m_strPageFormat = charts::kChartPageFormat;
}

std::string_view ChartTablePages::CellText(int row, int column) const
{
    return m_table.Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column));
}

} // namespace cli
