#pragma once

// Long work on a large chart (copying it, saving it) in the print progress window's look: the
// window comes up once the work has taken half a second, shows how far it has come, and lets the
// user cancel between steps. Quick work shows nothing.
//
//   WorkProgress progress(&dialog, "Saving chart.csv ..", rows);
//   for (int row = 0; row < rows; ++row) {
//       if (!progress.Step(row)) return;   // cancelled
//       ...
//   }

#include "platform/system/TickCount.h"

#include <memory>
#include <string>

class CPrintStatus;
class CWnd;

class WorkProgress
{
public:
    // `line` says what is done; the work has `steps` steps.
    WorkProgress(CWnd* owner, std::string line, int steps);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // At step `done` (from 0): false once the user has cancelled. Cheap enough for every step:
    // the window is looked after only every so many of them.
    bool Step(int done);

private:
    void Show();

    CWnd* m_owner;
    std::string m_line;
    int m_steps;
    DWORD m_startTicks;
    std::unique_ptr<CPrintStatus> m_window; // once the work is slow
};
