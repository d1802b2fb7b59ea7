/*
 * Lists the scalable, non-symbol faces and paints each name in its own face; DrawItem uses one
 * index for both the list text and m_itemFonts, so the two must stay in the same order.
 */
#include "controls/FontCombo.h"

#include "platform/draw/FontFaces.h"
#include "platform/draw/SystemColour.h"

namespace
{

constexpr UINT kItemHeight = 14;
constexpr int kSampleFontPoints = 9;

} // namespace

CFontCombo::CFontCombo()
    : m_clrHighlight(GetSysColor(COLOR_HIGHLIGHT)), m_clrWindowText(GetSysColor(COLOR_WINDOWTEXT)),
      m_clrHighlightText(GetSysColor(COLOR_HIGHLIGHTTEXT)), m_clrWindow(GetSysColor(COLOR_WINDOW))
{
}

void CFontCombo::FillFontList()
{
    ResetContent();
    m_itemFonts.clear();
    for (const FontFace& face : EnumFontFaces()) {
        if (!face.scalable || face.symbol)
            continue;
        AddString(face.logFont.lfFaceName);
        m_itemFonts.push_back(face.logFont);
    }
}

void CFontCombo::MeasureItem(MEASUREITEMSTRUCT* measureItem)
{
    measureItem->itemHeight = kItemHeight;
}

void CFontCombo::DrawItem(DRAWITEMSTRUCT* drawItem)
{
    CDC& dc = *drawItem->pDC;
    const bool selected = drawItem->itemState & ODS_SELECTED;
    dc.FillSolidRect(drawItem->rcItem, selected ? m_clrHighlight : m_clrWindow);
    dc.SetTextColor(selected ? m_clrHighlightText : m_clrWindowText);
    dc.SetBkMode(TRANSPARENT);
    const int index = drawItem->itemID;
    // With no item to draw, itemID is -1: the background is painted, but no text.
    if (index < 0 || static_cast<std::size_t>(index) >= m_itemFonts.size())
        return;

    LOGFONT& face = m_itemFonts[static_cast<std::size_t>(index)];
    const int pixelsPerInch = dc.GetDeviceCaps(LOGPIXELSY);
    // Negative asks for character height, not cell height; the 36 rounds to the nearest pixel: 9
    // points at 96 per inch give 900 / 72 = 12.
    face.lfHeight = -((kSampleFontPoints * pixelsPerInch + 36) / 72);
    face.lfWidth = 0;
    CFont font;
    font.CreateFontIndirect(face);
    {
        // The block ends the selection before DeleteObject, since a selected font must not be
        // deleted.
        const ScopedFont sample(dc, &font);
        CRect text = drawItem->rcItem;
        dc.DrawText(GetLBText(index), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    font.DeleteObject();
}
