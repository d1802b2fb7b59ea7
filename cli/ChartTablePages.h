#pragma once

// The pages of a chart table, laid out as the chart list on screen would print them, under the
// header, footer and page numbers the chart windows print.

#include "charts/ChartTable.h"
#include "print/ListPrintLayout.h"

#include <string>

namespace cli
{

class ChartTablePages : public ListPrintLayout
{
public:
    ChartTablePages(const charts::ChartTable& table, const std::string& header);

protected:
    std::string_view CellText(int row, int column) const override;

private:
    const charts::ChartTable& m_table;
};

} // namespace cli
