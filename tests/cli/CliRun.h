#pragma once

// One run of the command-line calculator inside the test: its exit code and what it wrote.

#include "cli/CommandLine.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

inline CliRun RunCli(std::vector<std::string_view> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = cli::RunCommandLine(args, out, err);
    return {exitCode, out.str(), err.str()};
}
