#pragma once

// The small value types the window code shares: window and icon handles, colours, points, sizes
// and rectangles in pixels.

#include <cstdint>

class QWidget;
struct IconResource;

using UINT = unsigned int;
using DWORD = std::uint32_t;
// A window: the Qt widget that stands for it.
using HWND = QWidget*;
// An icon of the program's resources (Icon.h).
using HICON = const IconResource*;
using COLORREF = std::uint32_t; // red in the low byte, then green, then blue

constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour)
{
    return static_cast<int>(colour & 0xFF);
}
constexpr int GetGValue(COLORREF colour)
{
    return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF colour)
{
    return static_cast<int>((colour >> 16) & 0xFF);
}

// number × numerator / denominator in 64 bits, rounded to the nearest, halves away from zero;
// -1 when the denominator is 0.
constexpr int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
    const std::int64_t rounded = (product < 0) == (denominator < 0)
                                     ? product + (denominator < 0 ? -half : half)
                                     : product - (denominator < 0 ? -half : half);
    return static_cast<int>(rounded / denominator);
}

// The standard commands of dialogs and answers of message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Colours a control may ask for instead of fixed values.
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool PtInRect(CPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    friend bool operator==(const CRect&, const CRect&) = default;
};
