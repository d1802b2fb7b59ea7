#include "FuzzTarget.h"
#include "RememberedChoicesCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(CheckRememberedChoices, data, size);
}

// Fontconfig, which Qt asks for the installed faces as the windows are made, keeps memory that no
// pointer LeakSanitizer sees leads to: no leak of an input's.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
