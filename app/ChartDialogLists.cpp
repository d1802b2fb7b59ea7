#include "app/ChartDialogLists.h"

#include "controls/ReportCtrl.h"
#include "platform/controls/ListBox.h"

void FillFStopList(CListBox& list)
{
    for (const charts::FStopEntry& stop : charts::FStopTable) {
        const int entry = list.AddString(stop.label);
        list.SetItemDataText(entry, stop.fNumberText);
    }
}

std::vector<charts::FStopEntry> SelectedFStops(const CListBox& list)
{
    std::vector<charts::FStopEntry> stops;
    for (const int entry : list.GetSelItems())
        stops.push_back(charts::FStopTable.at(static_cast<std::size_t>(entry)));
    return stops;
}

std::vector<std::string> SelectedTexts(const CListBox& list)
{
    std::vector<std::string> texts;
    for (const int entry : list.GetSelItems())
        texts.push_back(list.GetText(entry));
    return texts;
}

int ClearChart(CReportCtrl& list, int columnCount)
{
    for (int column = columnCount - 1; column >= 0; --column)
        list.DeleteColumn(column);
    CRect client;
    list.GetClientRect(&client);
    list.DeleteItems(RF_ALL);
    return client.Width();
}

int ShowChart(CReportCtrl& list, const charts::ChartTable& chart)
{
    const std::vector<charts::ChartColumn>& columns = chart.Columns();
    for (std::size_t column = 0; column < columns.size(); ++column)
        list.InsertColumn(static_cast<int>(column), columns[column].heading, LVCFMT_LEFT,
                          columns[column].width);
    LVITEM cell;
    cell.mask = LVIF_TEXT;
    for (std::size_t row = 0; row < chart.RowCount(); ++row) {
        cell.iItem = list.InsertItem(static_cast<int>(row), chart.Cell(row, 0));
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const std::string_view text = chart.Cell(row, column);
            if (text.empty())
                continue;
            cell.iSubItem = static_cast<int>(column);
            cell.pszText.assign(text);
            list.SetItem(&cell);
        }
    }
    return static_cast<int>(columns.size());
}
