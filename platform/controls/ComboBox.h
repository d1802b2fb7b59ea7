#pragma once

// CComboBox: a drop-down list, with a field to type into under ItemStyle::DropDown (its text is
// the window text). Every item carries a data text beside its shown text. Once bound,
// typing finds an item by its first letters, searching from the top (ComboTypeAhead). An
// owner-drawn one (ItemStyle::OwnerDrawFixed) has its items measured by MeasureItem and drawn by
// DrawItem, in the dropped list and in the closed field.

#include "platform/window/Wnd.h"

inline constexpr int CB_ERR = -1;

// DRAWITEMSTRUCT::itemState, combined with |.
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_FOCUS = 0x0010;
inline constexpr UINT ODS_COMBOBOXEDIT = 0x1000; // the closed field's item

struct DRAWITEMSTRUCT {
    int itemID;     // the item's index; -1 for none (an empty field)
    UINT itemState; // ODS_ flags
    CDC* pDC;       // draws on the item, in the control's coordinates
    CRect rcItem;   // where the item lies
};

struct MEASUREITEMSTRUCT {
    int itemID;
    UINT itemHeight; // in: the platform's own height; out: the height wanted, in pixels
};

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
    // Selects item `index` (-1: none); returns it, or CB_ERR for an index past the end.
    int SetCurSel(int index);
    // Selects the first item after `startAfter` (-1: from the top) whose text begins with
    // `prefix`, letters compared without regard to case; CB_ERR and no change when none does.
    int SelectString(int startAfter, std::string_view prefix);
    // The first item after `startAfter` (-1: from the top) whose whole text is `text`, letters
    // compared without regard to case; CB_ERR when none is.
    int FindStringExact(int startAfter, std::string_view text) const;

    // The height of the selection field (index -1) or of a list item.
    int GetItemHeight(int index) const;

protected:
    void PreSubclassWindow() override;
    // Owner-drawn lists only. The defaults draw nothing and keep the platform's height.
    virtual void DrawItem(DRAWITEMSTRUCT* drawItem);
    virtual void MeasureItem(MEASUREITEMSTRUCT* measureItem);

private:
    friend class OwnerDrawComboBox; // asks the two above as the list paints
};

// Makes the control's height its closed height plus `items` times its selection field's height,
// keeping width and position, so that about `items` entries show when the list drops down.
void EnlargeDropDown(CComboBox& list, int items);
