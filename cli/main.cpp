#include "cli/CommandLine.h"

#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Past a file-size limit the write then fails (EFBIG) and is told as any output that cannot
    // be written, instead of the signal ending the program with a cut result.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return cli::RunCommandLine(args, std::cout, std::cerr);
}
