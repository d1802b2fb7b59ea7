#pragma once

// The chart a window shows, as a table of texts for copying and saving: its headings and its
// rows in the order the list shows them (sorted, if the user sorted it), all of them or only
// those selected. The cells are read where the list keeps them, without copies.

#include "charts/TableTexts.h"

#include <string>
#include <vector>

class CReportCtrl;

class ChartListTexts : public charts::TableTexts
{
public:
    enum class Rows { All, SelectedOrAll };

    // With Rows::SelectedOrAll: the selected rows, or all of them when none is selected.
    ChartListTexts(const CReportCtrl& list, Rows rows);

    std::size_t ColumnCount() const override { return m_headings.size(); }
    std::string_view Heading(std::size_t column) const override { return m_headings[column]; }
    std::size_t RowCount() const override;
    std::string_view Cell(std::size_t row, std::size_t column) const override;

private:
    const CReportCtrl& m_list;
    std::vector<std::string> m_headings;
    std::vector<int> m_rows; // the list's rows taken, in order; empty: all of them
};
