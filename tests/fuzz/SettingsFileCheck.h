#pragma once

// The settings reader under arbitrary files. `content` becomes mirsekdof.ini, in a temporary
// folder made once per process; it is loaded, what loaded is saved, and the saved file is loaded
// and saved again. The properties: a load takes the strings the file holds in full (as the
// archive reads them one by one), keeps the other members, and tells an error in one message
// box; what any file loads saves without error, loads back unchanged and saves as the same
// bytes; and a saved file of ASCII strings is never longer than another file the reader takes
// for them. Message boxes are answered without showing; no QApplication is needed.

#include "BrokenProperties.h"

#include <string_view>

BrokenProperties CheckSettingsFile(std::string_view content);
