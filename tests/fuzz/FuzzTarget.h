#pragma once

// libFuzzer's side of a check: an input that breaks a property is told on standard error and
// aborts the process, so that libFuzzer keeps it as a crash.

#include "BrokenProperties.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

inline int RunFuzzCheck(BrokenProperties (*check)(std::string_view), const std::uint8_t* data,
                        std::size_t size)
{
    const BrokenProperties broken = check({reinterpret_cast<const char*>(data), size});
    for (const std::string& name : broken.Names())
        std::fprintf(stderr, "broken: %s\n", name.c_str());
    if (!broken.Names().empty())
        std::abort();
    return 0;
}
