#pragma once

// The format a command works with: a format of the table or a camera of the lens database named
// by --camera, or a sensor typed by --sensor. A value that names none is refused with a
// UsageError naming it.

#include "cli/Options.h"
#include "optics/CameraFormat.h"

#include <string_view>

namespace cli
{

// A name from 'mirsekdof-cli cameras' in any case, or a table format's index. The table comes
// first, so a table name stays the table's record; then a lens database camera by its name or by
// maker and display name ("Sony Alpha 7 III").
optics::CameraFormat ParseCamera(std::string_view text);

// "23.5x15.6": a sensor's width and height in millimetres, typed without its pixel count.
optics::CameraFormat ParseSensor(std::string_view text);

// The format of --camera or of --sensor, exactly one of which the command was given.
optics::CameraFormat CameraOf(const Options& options);

} // namespace cli
