#pragma once

// Window styles for creating windows, and what a window class may change before its window is
// created (PreCreateWindow).

#include "platform/Types.h"

inline constexpr UINT WS_CHILD = 0x40000000;
inline constexpr UINT WS_VISIBLE = 0x10000000;
inline constexpr UINT WS_BORDER = 0x00800000;
inline constexpr UINT WS_VSCROLL = 0x00200000;
inline constexpr UINT WS_HSCROLL = 0x00100000;
inline constexpr UINT WS_TABSTOP = 0x00010000;

struct CREATESTRUCT {
    UINT style = 0;
    UINT dwExStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};
