#pragma once

// The desktop's colours for the parts of windows, as its current palette gives them.

#include "platform/Types.h"

enum SystemColour { COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNFACE = 15 };

// The colour of `index` (a SystemColour); black for any other index.
COLORREF GetSysColor(int index);
