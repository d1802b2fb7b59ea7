#pragma once

#include "platform/window/Wnd.h"

// The states of a check box.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// CButton: a push button or a check box; its clicks reach the parent's message map as
// Notify::Clicked.
class CButton : public CWnd
{
public:
    // A check box's state; BST_UNCHECKED for a push button.
    int GetCheck() const;
    // Ticks or clears a check box, telling no one: only the user's click is a click.
    void SetCheck(int check);
};
