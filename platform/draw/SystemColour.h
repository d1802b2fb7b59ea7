#pragma once

// The desktop's colours for the parts of windows, as its current palette gives them.

#include "platform/Types.h"

enum SystemColour {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
};

// The colour of `index` (a SystemColour); black for any other index.
COLORREF GetSysColor(int index);
