#pragma once

// A drop-down list of the installed outline fonts (TrueType, OpenType; no symbol fonts), in the
// desktop's order, each face's name drawn in that face. Bound to an owner-drawn dialog item
// (ItemStyle::OwnerDrawFixed), it is filled by FillFontList; its window text is the chosen face.

#include "platform/controls/ComboBox.h"
#include "platform/draw/DC.h"

#include <vector>

class CFontCombo : public CComboBox
{
public:
    CFontCombo();

    void FillFontList();

protected:
    void DrawItem(DRAWITEMSTRUCT* drawItem) override;
    void MeasureItem(MEASUREITEMSTRUCT* measureItem) override;

private:
    // The system colours of the moment the list was made.
    COLORREF m_clrHighlight;
    COLORREF m_clrWindowText;
    COLORREF m_clrHighlightText;
    COLORREF m_clrWindow;
    // The items' data: each face's font description, one a list item, in list order.
    std::vector<LOGFONT> m_itemFonts;
};
