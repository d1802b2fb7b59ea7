/*
 * Ties an edit window to its number rules: the behaviour base gets this same object's pointer, and
 * characters, keys and focus loss go straight to the Handle functions.
 */
#include "controls/AMSNumericEdit.h"

CAMSNumericEdit::CAMSNumericEdit(int nWholeDigits, int nDecimalPlaces)
    : CAMSEdit::NumericBehavior(this, nWholeDigits, nDecimalPlaces)
{
}

std::string CAMSNumericEdit::MakeValidText() const
{
    // Unqualified, this call would recurse into itself.
    return CAMSEdit::NumericBehavior::MakeValidText();
}

void CAMSNumericEdit::OnChar(UINT character, UINT repeatCount, UINT flags)
{
    HandleChar(character, repeatCount, flags);
}

void CAMSNumericEdit::OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags)
{
    HandleKeyDown(virtualKey, repeatCount, flags);
}

void CAMSNumericEdit::OnKillFocus(CWnd* newFocus)
{
    HandleKillFocus(newFocus);
}
