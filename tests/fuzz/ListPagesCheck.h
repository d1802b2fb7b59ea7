#pragma once

// The pages of a printed list under the setup the caller gives its layout: the page-number
// format, the header and footer texts, the font sizes and the margins. The list is laid out on
// an A4 sheet of a recording device with a printer's unprintable border, and its first page, the
// first of its second band and its last page are drawn. The properties: the layout either tells
// the user its problem or numbers from 1 to kMaxPrintPages pages; every rule, heading and cell
// lies inside the margins, the header and the page number between the top margin and the table,
// the footer between the table and the bottom margin; the page number is what FillTemplate
// makes of the format for that page of that many, ending at the right margin; the header and
// the footer are drawn once each, as set.

#include "BrokenProperties.h"
#include "print/ListPrintLayout.h"

#include <string>
#include <string_view>
#include <vector>

// A list whose columns each repeat their texts down the rows.
class CycledCellsLayout : public ListPrintLayout
{
public:
    // `cells[c]` are the texts of column c; a column without any has empty cells.
    CycledCellsLayout(const std::vector<PrintColumn>& columns,
                      std::vector<std::vector<std::string>> cells, int rows);

protected:
    std::string_view CellText(int row, int column) const override;

private:
    std::vector<std::vector<std::string>> m_cells;
};

// Gives the layout's three fonts faces of their own, which tell header, table and footer apart.
void CheckListPages(CycledCellsLayout& layout, BrokenProperties& broken);
