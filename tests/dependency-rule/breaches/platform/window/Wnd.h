#pragma once

// Windows use the files and the clock: a relative include of them keeps to the rule.
#include "../system/Clock.h"
