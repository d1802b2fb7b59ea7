#pragma once

// The font a window draws its text with, as a font description a control can copy and change.

#include "platform/draw/DC.h"

class CWnd;

// The font given to the window by SetFont, else the one it has from its dialog (every window has
// one); false when the window does not exist.
bool GetWindowLogFont(const CWnd& window, LOGFONT* font);
