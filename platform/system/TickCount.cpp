/*
 * Reads a replaceable clock, by default the steady one.
 */
#include "platform/system/TickCount.h"

#include <chrono>

namespace
{

std::function<DWORD()>& ClockOverride()
{
    static std::function<DWORD()> clock;
    return clock;
}

} // namespace

DWORD GetTickCount()
{
    if (ClockOverride())
        return ClockOverride()();
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so unsigned subtraction survives a wrap: 5 - 0xFFFFFFFB is
    // 10.
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void SetTickCountForTesting(std::function<DWORD()> clock)
{
    ClockOverride() = std::move(clock);
}
