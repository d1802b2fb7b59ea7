#pragma once

// What a chart window remembers of itself, for the rest of the run and at the next start: its
// place and size on the desktop, its columns' widths (by their headings), the texts of its fields
// and the entries selected in its lists. Kept with the program's other remembered choices
// (RememberedChoices.h); what is missing or damaged there means the window's defaults.
//
//   ChartMemory memory("DofChart");            // as the window was last closed
//   memory.RestoreSelection(m_listFStop, "fstops");
//   ...                                        // and, as it closes:
//   memory.KeepSelection(m_listFStop, "fstops");
//   memory.Remember();

#include "platform/system/RememberedChoices.h"

#include <string>
#include <string_view>

class CListBox;
class CReportCtrl;
class CWnd;

class ChartMemory
{
public:
    explicit ChartMemory(std::string_view group);

    void RestorePlacement(CWnd& window) const;
    // The text kept under `key`, or `fallback`.
    std::string Text(std::string_view key, std::string_view fallback) const;
    // Selects the entries of `list` whose texts were kept under `key` (those the list holds).
    void RestoreSelection(CListBox& list, std::string_view key) const;
    // Gives the chart's columns the widths their headings had; a width no column can have
    // leaves the column as it is.
    void RestoreColumnWidths(CReportCtrl& chart) const;

    void KeepPlacement(const CWnd& window);
    void KeepText(std::string_view key, std::string text);
    void KeepSelection(const CListBox& list, std::string_view key);
    // The widths of the chart's columns, beside those of headings it does not show now.
    void KeepColumnWidths(const CReportCtrl& chart);

    // Keeps what was kept for the next opening and the next start.
    void Remember() const;

private:
    std::string m_group;
    RememberedValues m_values;
};
