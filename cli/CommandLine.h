#pragma once

// The command-line calculator: the depth-of-field core and the chart tables without a window.

#include <iosfwd>
#include <span>
#include <string_view>

namespace cli
{

// 1 is any failure that is no fault of the arguments: results that could not be written or
// printed, or a lens database that could not be read.
enum ExitCode : int {
    kSuccess = 0,
    kOutputFailed = 1,
    kNoLensDatabase = 1,
    kBadArguments = 2,
};

// Runs one command, `args` being the arguments after the program name. Results go to `out`,
// the reason for a refusal to `err` in one line. kOutputFailed when a chart could not be printed
// or `out` could not take the results, kNoLensDatabase when the lenses asked for cannot be read.
int RunCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace cli
