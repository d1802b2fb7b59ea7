#pragma once

// mirsekdof-remembered.ini of arbitrary bytes, as the program finds it at a start: the calculator
// opens on it (real windows on Qt's offscreen platform, message boxes recorded, never shown),
// chooses the first camera kept from earlier choices where its list offers one, and from its
// Tools menu the hyperfocal chart and the depth-of-field chart, each generating its chart
// from the entries it remembers and printing it as far as "List Print" ("Print ..") and the
// printer dialog (cancelled), then Plan Sharp Zone and Circle of Confusion for Print; each window
// closes as the user closes it, and so remembers. The properties: every window opens and closes;
// a damaged file means defaults, silently (no message box, but the one that says a remembered
// distance list stops at its limit); every kept camera read has a positive crop factor; and a
// second start on the file the first left opens on what the first kept and leaves that file as it
// found it.

#include "BrokenProperties.h"

#include <string_view>

BrokenProperties CheckRememberedChoices(std::string_view input);
