#pragma once

// CListBox: a list of texts, each with a data text, in which the user selects one entry or (with
// the multiple-selection style, where a click toggles an entry) any number of them. Built to
// hold a hundred thousand entries. Typing finds an entry by its first letters, from the top; a
// multiple-selection list selects all with Ctrl+A and none with Ctrl+Shift+A, or from its context
// menu. Each change the user makes tells the dialog Notify::SelChange; SetSel tells nobody.

#include "platform/window/Wnd.h"

#include <vector>

inline constexpr int LB_ERR = -1;

class CListBox : public CWnd
{
public:
    void ResetContent();
    int AddString(std::string_view text); // returns the new entry's index
    int GetCount() const;
    std::string GetText(int index) const;
    bool SetItemDataText(int index, std::string_view data);

    // Multiple selection: select or deselect one entry, or all of them with index -1.
    bool SetSel(int index, bool select = true);
    // Multiple selection: selects the entries `indexes` (in any order; those the list does not
    // hold are passed over) beside those selected, in one step however many they are.
    void SelectItems(std::vector<int> indexes);
    int GetSelCount() const;
    // The selected entries' indexes in list order.
    std::vector<int> GetSelItems() const;
    // The entry with the focus frame, which the keyboard moves and Space toggles; it comes into
    // view. LB_ERR for an entry the list does not hold.
    int SetCaretIndex(int index);
};
