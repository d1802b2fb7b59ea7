#pragma once

// CAMSNumericEdit: an edit field for a decimal number, the window and its rules in one object.
// The calculator's distance and diopter fields are CAMSNumericEdit(9, 4), bound to their dialog
// items with DDX_Control; the dialog reads the window text.

#include "controls/AMSEdit.h"

class CAMSNumericEdit : public CAMSEdit, public CAMSEdit::NumericBehavior
{
public:
    // See NumericBehavior for the limits.
    CAMSNumericEdit(int nWholeDigits, int nDecimalPlaces);

    std::string MakeValidText() const override;

protected:
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    void OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newFocus) override;
};
