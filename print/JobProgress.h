#pragma once

// What the progress window shows of a job while its pages print: the bar, the percentage, and
// the page line with the time left, estimated from the average page so far ("%d minuti, %d
// secondi", "%d secondi", "??" before the first page has ended).

#include "platform/system/TickCount.h"

#include <string>

class CPrintStatus;

class JobProgress
{
public:
    // Starts the clock and sets the bar's range to `pageCount` pages.
    JobProgress(CPrintStatus& status, int pageCount);

    // Before page `printed` (counted from 1): the bar and the percentage.
    void ShowPercent(int printed);
    // Then the page line, with the time left for this page and those after it.
    void ShowPageLine(int printed);
    // After the page.
    void PageDone(int printed);

private:
    CPrintStatus& m_status;
    int m_pageCount;
    std::string m_pageLine; // the template the window was made with
    DWORD m_startTicks;
    DWORD m_averageMs = 0;
    std::string m_timeLeft;
};
