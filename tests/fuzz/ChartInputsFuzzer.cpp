/*
 * Hands each input from libFuzzer to CheckChartInputs through RunFuzzCheck.
 */
#include "ChartInputsCheck.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(CheckChartInputs, data, size);
}
