#pragma once

// The font faces installed on the desktop, as fontconfig knows them, and the face the desktop
// draws with for a name that is not installed.

#include "platform/draw/DC.h"

#include <string>
#include <string_view>
#include <vector>

struct FontFace {
    LOGFONT logFont; // the face's name; the other fields at their defaults
    bool scalable;   // an outline font (TrueType, OpenType): drawn well at any size
    bool symbol;     // its characters are symbols rather than letters
};

// Every installed face once, in the desktop's order.
std::vector<FontFace> EnumFontFaces();

// The face that text asked for in `face` is drawn with: `face` itself where it is installed,
// else the one fontconfig substitutes for it (a metric-compatible face where there is one, so
// "Arial" becomes "Liberation Sans" where that is installed).
std::string SubstituteFontFace(std::string_view face);
