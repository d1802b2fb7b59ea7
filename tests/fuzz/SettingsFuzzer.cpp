/*
 * Hands each input from libFuzzer to CheckSettingsFile as the whole content of a settings file.
 */
#include "FuzzTarget.h"
#include "SettingsFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(CheckSettingsFile, data, size);
}
