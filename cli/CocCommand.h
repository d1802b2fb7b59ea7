#pragma once

// The circle of confusion from the command line, for what the picture becomes: a print seen from
// a distance, or the sensor's pixels.

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli
{

// "coc": the format's circle of confusion for a print (--print) or for its pixels
// (--pixels-per-blur), and the calculator's reference that gives it.
int CocForOutput(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace cli
