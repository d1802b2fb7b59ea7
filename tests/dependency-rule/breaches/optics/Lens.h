#pragma once

// The arithmetic uses no window, whichever way an include names it.
#include "../platform/window/Wnd.h" // breaks the rule

#include <platform/window/Wnd.h> // breaks the rule
#include <string>
