#pragma once

// The millisecond clock in the test's hands while it lives: it reads `now`, moved on by `step` at
// each reading (0: only the test moves it).

#include "platform/system/TickCount.h"

class TestClock
{
public:
    explicit TestClock(DWORD step = 0) : m_step(step)
    {
        SetTickCountForTesting([this] { return now += m_step; });
    }
    ~TestClock() { SetTickCountForTesting({}); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    DWORD now = 0;

private:
    DWORD m_step;
};
