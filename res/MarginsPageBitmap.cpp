/*
 * Paints a sheet of paper with its margins in the system's colours, which are read again at each
 * call, so the picture follows the colour scheme and the size of the area given. Mix blends the
 * tints, and FillRect and Outline paint the parts. DrawMarginsPage works from back to front, since
 * later fills cover earlier ones. The resource at the end hands out that function under an ID.
 */
#include "platform/draw/DC.h"
#include "platform/draw/SystemColour.h"
#include "res/Bitmaps.h"

#include <algorithm>

namespace res
{
namespace
{

// `share` percent of `first`, the rest of `second`.
COLORREF Mix(COLORREF first, COLORREF second, int share)
{
    // Adding 50 rounds to the nearest whole number: 45 percent of 0 with 255 gives (0 + 14025 +
    // 50) / 100 = 140. A share from 0 to 100 keeps each channel within 0 to 255.
    const auto part = [share](int a, int b) { return (a * share + b * (100 - share) + 50) / 100; };
    return RGB(part(GetRValue(first), GetRValue(second)), part(GetGValue(first), GetGValue(second)),
               part(GetBValue(first), GetBValue(second)));
}

void FillRect(CDC& dc, int left, int top, int width, int height, COLORREF colour)
{
    dc.FillSolidRect({left, top, left + width, top + height}, colour);
}

// A one-pixel outline of `rect`, dashed or whole.
void Outline(CDC& dc, const CRect& rect, COLORREF colour, bool dashed)
{
    // A dashed line draws 3 pixels and skips 2. A whole line is one dash as long as the longer
    // side, so each loop runs once and std::min cuts the dash to its side.
    const int dash = dashed ? 3 : std::max(rect.Width(), rect.Height());
    const int step = dashed ? 5 : dash;
    for (int x = rect.left; x < rect.right; x += step) {
        const int length = std::min(dash, rect.right - x);
        FillRect(dc, x, rect.top, length, 1, colour);
        FillRect(dc, x, rect.bottom - 1, length, 1, colour);
    }
    for (int y = rect.top; y < rect.bottom; y += step) {
        const int length = std::min(dash, rect.bottom - y);
        FillRect(dc, rect.left, y, 1, length, colour);
        FillRect(dc, rect.right - 1, y, 1, length, colour);
    }
}

// A portrait sheet (the proportions of A4) with its shadow, the margins tinted around the
// printable area, a dashed line where the margins end, and lines of a list printed inside.
void DrawMarginsPage(CDC& dc, const CRect& area)
{
    const COLORREF paper = GetSysColor(COLOR_WINDOW);
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    constexpr int kShadow = 3;
    // The largest sheet that leaves room for the shadow: in an area of 103 by 143 the height is
    // min(140, 141) = 140 and the width 99.
    const int height = std::min(area.Height() - kShadow, (area.Width() - kShadow) * 1414 / 1000);
    const int width = height * 1000 / 1414;
    const CRect sheet{area.left + (area.Width() - kShadow - width) / 2,
                      area.top + (area.Height() - kShadow - height) / 2, 0, 0};
    const CRect page{sheet.left, sheet.top, sheet.left + width, sheet.top + height};

    FillRect(dc, page.left + kShadow, page.top + kShadow, width, height, Mix(shadow, face, 45));
    dc.FillSolidRect(page, Mix(highlight, paper, 18));
    const int margin = std::max(4, width * 12 / 100);
    const CRect printable{page.left + margin, page.top + margin, page.right - margin,
                          page.bottom - margin};
    dc.FillSolidRect(printable, paper);
    Outline(dc, page, shadow, false);
    Outline(dc, printable, highlight, true);

    // The header, the rows of the list, and the footer.
    const COLORREF text = Mix(ink, paper, 45);
    const int inside = printable.Width() - 6;
    const int left = printable.left + 3;
    FillRect(dc, left, printable.top + 3, inside * 3 / 5, 2, Mix(ink, paper, 70));
    constexpr int kRowLengths[] = {100, 85, 95, 70, 90, 80, 100, 60, 90, 75, 95, 85, 65, 100, 80};
    int y = printable.top + 9;
    for (const int length : kRowLengths) {
        // In a low picture the rows stop here, before they reach the footer line.
        if (y + 2 > printable.bottom - 8)
            break;
        FillRect(dc, left, y, inside * length / 100, 1, text);
        y += 4;
    }
    FillRect(dc, left, printable.bottom - 5, inside * 2 / 5, 1, text);
}

} // namespace

const BitmapResource kMarginsPageBitmap = {IDB_MARGINS_PAGE, &DrawMarginsPage};

} // namespace res
