#pragma once

// The files and the clock use no other folder of platform/, whichever way an include names it.
#include "../window/Wnd.h" // breaks the rule
#include "Timer.h"
#include "platform/system/Timer.h"

#include <QElapsedTimer>
#include <platform/system/Timer.h>
#include <platform/window/Wnd.h> // breaks the rule
