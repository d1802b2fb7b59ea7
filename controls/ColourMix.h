#pragma once

// Colours between two others: a quieter text, a grid line, a dimmed entry, on a light or a dark
// window alike.

#include "platform/Types.h"

#include <cmath>

// `from` moved `share` (0 to 1) of the way to `to`, channel by channel.
inline COLORREF MixColours(COLORREF from, COLORREF to, double share)
{
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}
