/*
 * Runs the command-line check on each libFuzzer input, aborting when a property breaks.
 */
#include "CommandLineCheck.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(CheckCommandLine, data, size);
}
