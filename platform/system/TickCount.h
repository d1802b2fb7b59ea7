#pragma once

// The millisecond clock: monotonic, for measuring how long something took.

#include "platform/Types.h"

#include <functional>

// Milliseconds since an unspecified start; wraps after about 49 days.
DWORD GetTickCount();

// Test seam: the clock reads `clock` instead; an empty function restores the real clock.
void SetTickCountForTesting(std::function<DWORD()> clock);
