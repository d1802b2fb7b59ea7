/*
 * Runs the page-texts check on each libFuzzer input, aborting when a property breaks.
 */
#include "FuzzTarget.h"
#include "PageTextsCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(CheckPageTexts, data, size);
}
