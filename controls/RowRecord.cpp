/*
 * Answers colour queries from the row's two colours until a cell first gets a different one, and
 * from then on from two vectors with one entry per column. The setters and InsertColumns create
 * those vectors through Cells(), sized to the column count passed in. Once they exist, each
 * insertion or deletion of list columns must be repeated here, or the indexes no longer match the
 * columns.
 */
#include "controls/RowRecord.h"

RowRecord::RowRecord(LPARAM data, COLORREF text, COLORREF background)
    : m_data(data), m_crText(text), m_crBackground(background)
{
}

COLORREF RowRecord::TextColor(int column) const
{
    return m_cells ? m_cells->text[static_cast<std::size_t>(column)] : m_crText;
}

COLORREF RowRecord::BackColor(int column) const
{
    return m_cells ? m_cells->background[static_cast<std::size_t>(column)] : m_crBackground;
}

void RowRecord::SetTextColor(int column, COLORREF colour, int columnCount)
{
    // Setting the colour a cell already shows allocates nothing, so the row can stay without
    // vectors.
    if (colour != TextColor(column))
        Cells(columnCount).text[static_cast<std::size_t>(column)] = colour;
}

void RowRecord::SetBackColor(int column, COLORREF colour, int columnCount)
{
    if (colour != BackColor(column))
        Cells(columnCount).background[static_cast<std::size_t>(column)] = colour;
}

void RowRecord::InsertColumns(int column, int count, COLORREF text, COLORREF background,
                              int columnCount)
{
    if (!m_cells && text == m_crText && background == m_crBackground)
        return;
    // Cells() needs the count before the insertion, since the inserts below do the widening: 3
    // columns with 2 added at column 1 become 5 entries, and old column 1 moves to 3.
    CellColours& cells = Cells(columnCount);
    const auto added = static_cast<std::size_t>(count);
    cells.text.insert(cells.text.begin() + column, added, text);
    cells.background.insert(cells.background.begin() + column, added, background);
}

void RowRecord::DeleteColumns(int first, int count)
{
    if (!m_cells)
        return;
    m_cells->text.erase(m_cells->text.begin() + first, m_cells->text.begin() + first + count);
    m_cells->background.erase(m_cells->background.begin() + first,
                              m_cells->background.begin() + first + count);
}

RowRecord::CellColours& RowRecord::Cells(int columnCount)
{
    if (!m_cells) {
        const auto count = static_cast<std::size_t>(columnCount);
        m_cells = std::make_unique<CellColours>(CellColours{
            std::vector<COLORREF>(count, m_crText), std::vector<COLORREF>(count, m_crBackground)});
    }
    return *m_cells;
}
