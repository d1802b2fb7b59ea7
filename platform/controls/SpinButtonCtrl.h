#pragma once

// CSpinButtonCtrl: an up-down control. Its position is an integer in 0..100 (no program here
// sets another range), shown in its buddy, the edit before it in the dialog, which steps with the
// Up and Down keys as the arrows step it.

#include "platform/window/Wnd.h"

class CSpinButtonCtrl : public CWnd
{
public:
    // The number in the buddy, brought into the range.
    int GetPos() const;
    // Brings `position` into the range and shows it in the buddy; returns the position before.
    int SetPos(int position);
    CWnd* GetBuddy() const;
};
