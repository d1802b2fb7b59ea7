#pragma once

// The bookkeeping of one report list row: the caller's data value and a text and a background
// colour for every cell. A row is inserted with the system colours of that moment for all its
// cells; until one of its cells gets a colour of its own, the row keeps just those two colours,
// so a list of a hundred thousand rows of a hundred columns spends nothing on colours.

#include "platform/list/ListCtrl.h"

#include <memory>
#include <vector>

class RowRecord
{
public:
    // Every one of the row's cells in `text` on `background`.
    RowRecord(LPARAM data, COLORREF text, COLORREF background);

    LPARAM Data() const { return m_data; }
    void SetData(LPARAM data) { m_data = data; }

    // Columns must exist; `columnCount` is the list's column count.
    COLORREF TextColor(int column) const;
    COLORREF BackColor(int column) const;
    void SetTextColor(int column, COLORREF colour, int columnCount);
    void SetBackColor(int column, COLORREF colour, int columnCount);

    // `count` columns inserted at `column` (among `columnCount` before them) in these colours,
    // or the columns first … first + count − 1 deleted.
    void InsertColumns(int column, int count, COLORREF text, COLORREF background, int columnCount);
    void DeleteColumns(int first, int count);
    // Whether some cell's colours differ from the row's two.
    bool HasCellColours() const { return m_cells != nullptr; }

private:
    struct CellColours {
        std::vector<COLORREF> text;
        std::vector<COLORREF> background;
    };

    CellColours& Cells(int columnCount);

    LPARAM m_data;
    COLORREF m_crText;
    COLORREF m_crBackground;
    std::unique_ptr<CellColours> m_cells; // null while every cell has the two colours above
};
