/*
 * Reads the system colours afresh at each call, so a changed desktop palette shows at the next
 * paint, and mixes the in-between shades from text and background.
 */
#include "controls/PaletteColours.h"

#include "controls/ColourMix.h"
#include "platform/draw/DC.h"
#include "platform/draw/SystemColour.h"

namespace
{

bool IsDark(COLORREF colour)
{
    const int sum = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    // Dark means a mean channel below 128: RGB(32, 32, 32) sums to 96 and is dark, RGB(128, 128,
    // 128) to 384 and is not.
    return sum < 3 * 128;
}

} // namespace

PaletteColours CurrentPalette()
{
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    return {background,
            text,
            GetSysColor(COLOR_GRAYTEXT),
            GetSysColor(COLOR_HIGHLIGHT),
            IsDark(background) ? RGB(255, 150, 70) : RGB(190, 60, 0),
            GetSysColor(COLOR_BTNSHADOW),
            MixColours(text, background, 0.3),
            MixColours(background, text, 0.15),
            MixColours(background, text, 0.55)};
}

PaletteColours BeginDiagram(CDC& dc, const CRect& area)
{
    const PaletteColours colours = CurrentPalette();
    dc.FillSolidRect(area, colours.background);
    const ScopedPen pen(dc, PS_SOLID, 1, colours.frame);
    dc.MoveTo(area.left, area.top);
    // The right and bottom edges lie outside the area, so its last pixels are one less.
    dc.LineTo(area.right - 1, area.top);
    dc.LineTo(area.right - 1, area.bottom - 1);
    dc.LineTo(area.left, area.bottom - 1);
    dc.LineTo(area.left, area.top);
    dc.SetBkMode(TRANSPARENT);
    return colours;
}
