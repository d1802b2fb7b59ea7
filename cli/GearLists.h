#pragma once

// The photographer's gear on the command line: the cameras the calculator knows (the table's
// formats, then the lens database's cameras) and the lenses a camera takes.

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli
{

// "cameras [--search TEXT]": each table format as index, name and crop factor, then each
// database camera as name, crop factor and mount, tab-separated; with --search only those whose
// name holds every word. Without the database the table's formats are listed and its problem is
// told on `err`: the list is still right, as far as it goes.
int ListCameras(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// "lenses --camera NAME|--sensor WxH [--search TEXT]": the lenses of the camera's mount (every
// lens for a format without one) as name, focal range and widest f-number, tab-separated.
// kNoLensDatabase, with the database's problem on `err`, when there are no lenses to list.
int ListLenses(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace cli
