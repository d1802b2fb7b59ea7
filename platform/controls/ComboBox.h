#pragma once

// CComboBox: a drop-down list. Every item carries a data text beside its shown text.

#include "platform/window/Wnd.h"

inline constexpr int CB_ERR = -1;

class CComboBox : public CWnd
{
public:
    void ResetContent();
    // Appends an item; returns its index. Adding items selects none.
    int AddString(std::string_view text);
    int GetCount() const;
    std::string GetLBText(int index) const;
    bool SetItemDataText(int index, std::string_view data);
    std::string GetItemDataText(int index) const;

    int GetCurSel() const; // CB_ERR when nothing is selected
    // Selects the first item after `startAfter` (-1: from the top) whose text begins with
    // `prefix`, letters compared without regard to case; CB_ERR and no change when none does.
    int SelectString(int startAfter, std::string_view prefix);

    // The height of the selection field (index -1) or of a list item.
    int GetItemHeight(int index) const;
};

// Makes the control's height its closed height plus `items` times its selection field's height,
// keeping width and position, so that about `items` entries show when the list drops down.
void EnlargeDropDown(CComboBox& list, int items);
