#pragma once

// What --help prints: the whole help, or one command's part of it.

#include <string>
#include <string_view>

namespace cli
{

// The help of `command` ("plan"): its usage, what it prints and the options it takes. The whole
// help when `command` is none.
std::string HelpFor(std::string_view command);

} // namespace cli
