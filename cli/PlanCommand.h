#pragma once

// Planning the sharp zone from the command line: where to focus and which f-stop to set for a zone
// that must be sharp, or the frames of the focus stack to shoot at a chosen stop.

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli
{

// "plan": the one-frame answer for --near to --far as key<TAB>text lines, or with --fstop the
// frames of the focus stack at that stop, as CSV or printed.
int PlanSharpZone(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace cli
