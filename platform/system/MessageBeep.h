#pragma once

// The desktop's warning sound, through one function so that tests can hear it.

#include <functional>

// Sounds the bell for a message of kind `type` (MB_ICONEXCLAMATION, ...); the desktop has one
// bell for every kind.
void MessageBeep(unsigned type);

// Test seam: while a handler is set, beeps are handed to it instead of sounding. An empty
// handler restores the bell.
using MessageBeepHandler = std::function<void(unsigned type)>;
void SetMessageBeepHandler(MessageBeepHandler handler);
