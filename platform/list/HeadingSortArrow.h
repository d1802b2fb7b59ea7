#pragma once

// The sort arrow of a heading, as bits of its format (HDITEM::fmt, beside ColumnFormat.h's): the
// list is sorted by that column, ascending (HDF_SORTUP) or descending (HDF_SORTDOWN). The heading
// shows the desktop's sort arrow; at most one heading should carry it.

inline constexpr int HDF_SORTDOWN = 0x0200;
inline constexpr int HDF_SORTUP = 0x0400;
