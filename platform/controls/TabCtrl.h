#pragma once

// CTabCtrl: a tab control. Choosing another tab with the mouse or the keyboard tells the parent
// Notify::SelChange; inserting and selecting tabs from the program tells nobody. The program puts
// its pages on the control (CDialog::Create with the control as parent) and shows the one whose
// tab is selected.

#include "platform/window/Wnd.h"

class CTabCtrl : public CWnd
{
public:
    // Inserts a tab showing `text` at `index` (at the end for an index past it); returns its
    // index, -1 when the control has no window.
    int InsertItem(int index, std::string_view text);
    int GetItemCount() const;
    int GetCurSel() const; // -1 without tabs
    // Selects the tab `index`; returns the tab selected before, -1 when `index` is no tab.
    int SetCurSel(int index);
};
