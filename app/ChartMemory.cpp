/*
 * Keeps a chart window's placement, selections and column widths as texts under keys, recalled
 * once for the group at construction. The Keep methods change only this map, and the Restore
 * methods read it, so a kept value can be restored at once. Nothing is handed on for later until
 * Remember is called, so it must follow the last Keep.
 */
#include "app/ChartMemory.h"

#include "app/ChartDialogLists.h"
#include "controls/ReportCtrl.h"
#include "platform/controls/ListBox.h"
#include "text/ClassicNumberText.h"

#include <sstream>
#include <unordered_set>

namespace
{

constexpr std::string_view kPlacement = "placement";
constexpr std::string_view kColumnWidths = "columnWidths";
// A column wider than a few screens is no width the user gave it: the value is damaged.
constexpr int kWidestColumn = 10'000;

// Several texts in one value, one a line: list entries and headings hold no line breaks.
std::vector<std::string> Lines(std::string_view text)
{
    // Reading by lines drops the closing break without adding an entry: "a\nb\n" gives "a" and
    // "b", and an empty text gives no lines.
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

ChartMemory::ChartMemory(std::string_view group) : m_group(group), m_values(Recall(group)) {}

void ChartMemory::RestorePlacement(CWnd& window) const
{
    window.SetPlacement(Text(kPlacement, ""));
}

// The fallback stands in only for a missing key; a text kept as empty comes back empty.
std::string ChartMemory::Text(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void ChartMemory::RestoreSelection(CListBox& list, std::string_view key) const
{
    // Kept texts that the list no longer holds find no entry and are passed over.
    SelectEntries(list, Lines(Text(key, "")));
}

// A line a column: its width, a tab, its heading.
void ChartMemory::RestoreColumnWidths(CReportCtrl& chart) const
{
    for (const std::string& line : Lines(Text(kColumnWidths, ""))) {
        const std::size_t tab = line.find('\t');
        // "120\tDistance" gives the width 120 here and the heading "Distance" below. Without a tab
        // the whole line is read as the number.
        const std::optional<int> width = text::ReadWholeInt(line.substr(0, tab));
        // The missing tab must be caught before tab + 1 is used: npos + 1 wraps to 0, and the
        // whole line would pass for a heading.
        if (tab == std::string::npos || !width || *width < 0 || *width > kWidestColumn)
            continue;
        const std::string_view heading = std::string_view(line).substr(tab + 1);
        for (int column = 0; column < chart.GetColumnCount(); ++column) {
            if (chart.GetHeadingText(column) != heading)
                continue;
            // The mask names the width alone, so the column's heading and alignment stay. The
            // search goes on after a match, so columns sharing a heading all get the width.
            LVCOLUMN description;
            description.mask = LVCF_WIDTH;
            description.cx = *width;
            chart.SetColumn(column, &description);
        }
    }
}

void ChartMemory::KeepPlacement(const CWnd& window)
{
    KeepText(kPlacement, window.GetPlacement());
}

void ChartMemory::KeepText(std::string_view key, std::string text)
{
    m_values.insert_or_assign(std::string(key), std::move(text));
}

void ChartMemory::KeepSelection(const CListBox& list, std::string_view key)
{
    std::string texts;
    // Each entry ends with the line break at which Lines splits the value again.
    for (const int entry : list.GetSelItems())
        texts.append(list.GetText(entry)).append("\n");
    KeepText(key, std::move(texts));
}

// Writes the shown columns first and then carries over the kept lines whose headings are not
// shown, so a width survives a chart without that column. With A at 80 and B at 90 kept, a chart
// showing only A at 100 leaves A at 100 and B at 90.
void ChartMemory::KeepColumnWidths(const CReportCtrl& chart)
{
    std::string widths;
    std::unordered_set<std::string> shown;
    for (int column = 0; column < chart.GetColumnCount(); ++column) {
        const std::string heading = chart.GetHeadingText(column);
        widths += std::to_string(chart.GetColumnWidth(column)) + "\t" + heading + "\n";
        shown.insert(heading);
    }
    for (const std::string& line : Lines(Text(kColumnWidths, ""))) {
        const std::size_t tab = line.find('\t');
        // Lines without a tab are left out, so damaged ones disappear at the next keeping.
        if (tab != std::string::npos && !shown.contains(line.substr(tab + 1)))
            widths += line + "\n";
    }
    KeepText(kColumnWidths, std::move(widths));
}

// Passes on the whole map, including values not changed since it was recalled. The leading :: in
// the call is needed, as the plain name would find this method itself.
void ChartMemory::Remember() const
{
    ::Remember(m_group, m_values);
}
