#pragma once

// CProgressCtrl: a progress bar. Its position always lies in its range, 0..100 until set.

#include "platform/window/Wnd.h"

class CProgressCtrl : public CWnd
{
public:
    // An upper bound below the lower makes the range the lower bound alone. The position moves
    // into the new range.
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Moves the bar to `position`, clamped to the range; returns the position it had.
    int SetPos(int position);
    int GetPos() const;
};
