#pragma once

// How a list column aligns its heading and cells and where its heading's image sits: the format
// of a column (LVCOLUMN::fmt), and the same bits as the format of a heading (HDITEM::fmt).

inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;
inline constexpr int LVCFMT_JUSTIFYMASK = 0x0003;
inline constexpr int LVCFMT_IMAGE = 0x0800;
inline constexpr int LVCFMT_BITMAP_ON_RIGHT = 0x1000;

inline constexpr int HDF_LEFT = LVCFMT_LEFT;
inline constexpr int HDF_RIGHT = LVCFMT_RIGHT;
inline constexpr int HDF_CENTER = LVCFMT_CENTER;
inline constexpr int HDF_JUSTIFYMASK = LVCFMT_JUSTIFYMASK;
inline constexpr int HDF_IMAGE = LVCFMT_IMAGE;
inline constexpr int HDF_BITMAP_ON_RIGHT = LVCFMT_BITMAP_ON_RIGHT;
inline constexpr int HDF_STRING = 0x4000;

// Where a column's format puts its texts across.
enum class ColumnAlignment { Left, Centre, Right };

constexpr ColumnAlignment AlignmentOf(int format)
{
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_CENTER:
        return ColumnAlignment::Centre;
    case LVCFMT_RIGHT:
        return ColumnAlignment::Right;
    default:
        return ColumnAlignment::Left;
    }
}
