#pragma once

// Inside the platform: a key as the program's key handlers name it, its virtual key.

#include "platform/window/Wnd.h"

class QKeyEvent;

// The virtual key of `event` (VK_RETURN, 'A', '7', ...); 0 for a key no handler looks at.
UINT VirtualKeyOf(const QKeyEvent& event);
