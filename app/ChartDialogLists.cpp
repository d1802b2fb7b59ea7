#include "app/ChartDialogLists.h"

#include "app/ChartMemory.h"
#include "controls/ReportCtrl.h"
#include "platform/controls/ListBox.h"
#include "platform/dialog/Dialog.h"

#include <unordered_map>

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
    const std::vector<int> selected = list.GetSelItems();
    std::vector<std::string> texts;
    texts.reserve(selected.size());
    for (const int entry : selected)
        texts.push_back(list.GetText(entry));
    return texts;
}

// The texts most often come in the list's own order (read from this list, or kept from it): each
// is looked for first just after the entry found before it, so that a list of a hundred thousand
// entries is matched in one walk; a text not found there is looked up among all entries.
void SelectEntries(CListBox& list, const std::vector<std::string>& texts)
{
    std::vector<int> entries;
    std::unordered_map<std::string, int> entryOfText; // made at the first text out of order
    int next = 0;
    for (const std::string& text : texts) {
        if (next < list.GetCount() && list.GetText(next) == text) {
            entries.push_back(next++);
            continue;
        }
        if (entryOfText.empty()) {
            entryOfText.reserve(static_cast<std::size_t>(list.GetCount()));
            for (int entry = 0; entry < list.GetCount(); ++entry)
                entryOfText.emplace(list.GetText(entry), entry);
        }
        if (const auto found = entryOfText.find(text); found != entryOfText.end()) {
            entries.push_back(found->second);
            next = found->second + 1;
        }
    }
    list.SelectItems(std::move(entries));
}

int ReplaceChart(CReportCtrl& list, int columnCount, const CDialog& dialog, ChartMemory& memory,
                 const std::function<charts::ChartTable(int width)>& build)
{
    memory.KeepColumnWidths(list);
    CRect client;
    list.GetClientRect(&client);
    // The list grows with the dialog's width.
    const int width = client.Width() - dialog.GetGrowth().cx;
    ClearChart(list, columnCount);
    const int columns = ShowChart(list, build(width));
    memory.RestoreColumnWidths(list);
    return columns;
}

void ClearChart(CReportCtrl& list, int columnCount)
{
    list.DeleteColumns(0, columnCount);
    list.DeleteItems(RF_ALL);
}

int ShowChart(CReportCtrl& list, charts::ChartTable chart)
{
    std::vector<LVCOLUMN> columns;
    columns.reserve(chart.Columns().size());
    for (const charts::ChartColumn& column : chart.Columns())
        columns.push_back({.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH,
                           .fmt = LVCFMT_LEFT,
                           .cx = column.width,
                           .pszText = column.heading});
    list.InsertColumns(0, columns);
    // The chart's rows are in the list's own row format: their buffers move over as they are.
    std::vector<charts::ChartRow> rows = chart.TakeRows();
    if (!rows.empty())
        list.InsertItems(0, static_cast<int>(rows.size()),
                         [&rows](int index, std::string& text, std::vector<std::uint32_t>& ends) {
                             charts::ChartRow& row = rows[static_cast<std::size_t>(index)];
                             text = std::move(row.text);
                             ends = std::move(row.cellEnds);
                         });
    return static_cast<int>(columns.size());
}
