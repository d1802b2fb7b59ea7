#include "controls/AMSEdit.h"

#include "text/UserLocale.h"

#include <cstdlib>

namespace
{

bool IsDigit(UINT character)
{
    return character >= '0' && character <= '9';
}

// Characters outside ASCII count as printable, so that they never reach the text.
bool IsPrintable(UINT character)
{
    return character >= 0x20 && character != 0x7F;
}

// The field's text stays ASCII, so a locale symbol counts only when it is one ASCII character.
char AsciiSymbolOr(const std::string& symbol, char classic)
{
    return symbol.size() == 1 && static_cast<unsigned char>(symbol[0]) < 0x80 ? symbol[0] : classic;
}

int PositionOf(std::string_view text, char character)
{
    const std::size_t position = text.find(character);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

} // namespace

// ----- CAMSEdit -----

std::string CAMSEdit::MakeValidText() const
{
    return GetWindowText();
}

bool CAMSEdit::AcceptsChar(UINT) const
{
    return true;
}

void CAMSEdit::OnCut()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start >= end)
        return;
    Copy();
    if (IsReadOnly())
        return;
    ReplaceSel("", false);
    // Cutting the point out of a number joins its whole digits and decimals, which may then
    // exceed the whole-digit limit.
    if (ReplaceWithValidText())
        SetSel(start, start);
}

void CAMSEdit::OnPaste()
{
    InsertKeepingShape(&CAMSEdit::DefaultPaste);
}

void CAMSEdit::OnDrop()
{
    InsertKeepingShape(&CAMSEdit::Default);
}

void CAMSEdit::OnImeComposition()
{
    InsertKeepingShape(&CAMSEdit::Default);
}

void CAMSEdit::OnClear()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start < end)
        SendKeyDown(VK_DELETE);
}

void CAMSEdit::OnSetText(std::string_view text)
{
    StoreWindowText(text);
    // The valid text comes back here once more, finds itself valid and stops.
    if (const std::string valid = MakeValidText(); valid != text)
        SetWindowText(valid);
}

void CAMSEdit::InsertKeepingShape(void (CAMSEdit::*insert)())
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    (this->*insert)();
    if (ReplaceWithValidText())
        SetSel(start, end);
}

bool CAMSEdit::ReplaceWithValidText()
{
    const std::string valid = MakeValidText();
    if (valid == GetWindowText())
        return false;
    SetWindowText(valid);
    return true;
}

// ----- CAMSEdit::Behavior -----

CAMSEdit::Behavior::Behavior(CAMSEdit* ownerEdit) : m_pOwnerEdit(ownerEdit) {}

void CAMSEdit::Behavior::HandleKeyDown(UINT virtualKey, UINT repeatCount, UINT flags)
{
    m_pOwnerEdit->CEdit::OnKeyDown(virtualKey, repeatCount, flags);
}

void CAMSEdit::Behavior::HandleKillFocus(CWnd* newFocus)
{
    m_pOwnerEdit->CEdit::OnKillFocus(newFocus);
}

bool CAMSEdit::Behavior::AcceptsChar(UINT character) const
{
    return m_pOwnerEdit->AcceptsChar(character);
}

void CAMSEdit::Behavior::Renormalize()
{
    CAMSEdit& edit = *m_pOwnerEdit;
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    if (const std::string valid = MakeValidText(); valid != edit.GetWindowText())
        edit.SetWindowText(valid);
    edit.SetSel(start, end, true);
}

// ----- CAMSEdit::NumericBehavior -----

// The field as a keystroke finds it. The text is ASCII, so its byte positions are the
// selection's character positions.
struct CAMSEdit::NumericBehavior::Keystroke {
    int start = 0;
    int end = 0;
    int length = 0;
    std::string number; // ExtractNumber of the text
    int point = -1;     // of the text
    int numberPoint = -1;
    bool negative = false; // the number starts with the minus sign
};

// What the edit does with a character once its rule has run.
enum class CAMSEdit::NumericBehavior::Outcome {
    Done,                 // handled or refused: the edit sees nothing
    Insert,               // the edit inserts it
    InsertAndRenormalize, // the edit inserts it, then the text is repaired
};

CAMSEdit::NumericBehavior::NumericBehavior(CAMSEdit* ownerEdit, int nWholeDigits,
                                           int nDecimalPlaces)
    : Behavior(ownerEdit), m_nWholeDigitLimit(std::abs(nWholeDigits)),
      m_nDecimalLimit(nDecimalPlaces)
{
    if (nWholeDigits < 0)
        m_uOptions |= NoNegatives;
    const text::NumberFormatSettings user = text::UserNumberFormatSettings();
    m_chMinus = AsciiSymbolOr(user.negativeSign, m_chMinus);
    m_chPoint = AsciiSymbolOr(user.decimalSeparator, m_chPoint);
}

bool CAMSEdit::NumericBehavior::NegativesAllowed() const
{
    return (m_uOptions & NoNegatives) == 0;
}

std::string CAMSEdit::NumericBehavior::ExtractNumber(std::string_view text) const
{
    std::string number;
    bool negative = false;
    bool hasPoint = false;
    for (const char c : text) {
        if (IsDigit(static_cast<unsigned char>(c)))
            number += c;
        else if (c == m_chMinus)
            negative = true;
        else if (c == m_chPoint && !hasPoint) {
            number += c;
            hasPoint = true;
        }
    }
    return negative ? m_chMinus + number : number;
}

std::string CAMSEdit::NumericBehavior::MakeValidText() const
{
    std::string valid;
    bool negative = false;
    int wholeDigits = 0;
    int decimals = 0;
    bool hasPoint = false;
    for (const char c : m_pOwnerEdit->GetWindowText()) {
        if (c == m_chMinus && NegativesAllowed()) {
            negative = true;
        } else if (IsDigit(static_cast<unsigned char>(c)) && !hasPoint) {
            // Whole digits past the limit are dropped, but a point further right still counts.
            if (wholeDigits < m_nWholeDigitLimit) {
                valid += c;
                ++wholeDigits;
            }
        } else if (IsDigit(static_cast<unsigned char>(c))) {
            if (decimals == m_nDecimalLimit)
                break;
            valid += c;
            ++decimals;
        } else if (c == m_chPoint && !hasPoint) {
            if (m_nDecimalLimit == 0)
                break;
            valid += c;
            hasPoint = true;
        }
    }
    return negative ? m_chMinus + valid : valid;
}

CAMSEdit::NumericBehavior::Keystroke CAMSEdit::NumericBehavior::ReadKeystroke() const
{
    const CAMSEdit& edit = *m_pOwnerEdit;
    Keystroke keystroke;
    edit.GetSel(keystroke.start, keystroke.end);
    keystroke.length = edit.GetWindowTextLength();
    const std::string text = edit.GetWindowText();
    keystroke.number = ExtractNumber(text);
    keystroke.point = PositionOf(text, m_chPoint);
    keystroke.numberPoint = PositionOf(keystroke.number, m_chPoint);
    keystroke.negative = !keystroke.number.empty() && keystroke.number.front() == m_chMinus;
    return keystroke;
}

void CAMSEdit::NumericBehavior::HandleChar(UINT character, UINT repeatCount, UINT flags)
{
    if (m_pOwnerEdit->IsReadOnly())
        return;
    // The field takes no digit grouping, so where the decimal symbol is not '.' (a ',' locale) a
    // typed '.', from the keypad or not, can only mean that symbol: it goes in as the symbol.
    const bool pointStandIn = character == '.' && m_chPoint != '.' && m_chMinus != '.';
    const UINT typed = pointStandIn ? static_cast<unsigned char>(m_chPoint) : character;
    const Keystroke keystroke = ReadKeystroke();
    Outcome outcome = Outcome::InsertAndRenormalize; // control characters: Backspace, Ctrl+V...
    if (typed == static_cast<unsigned char>(m_chMinus) && NegativesAllowed())
        outcome = TypeMinus(keystroke, typed);
    else if (typed == static_cast<unsigned char>(m_chPoint) && m_nDecimalLimit > 0)
        outcome = TypePoint(keystroke, typed);
    else if (IsDigit(typed))
        outcome = TypeDigit(keystroke, typed);
    else if (IsPrintable(typed))
        outcome = Outcome::Done;

    if (outcome == Outcome::Done || !AcceptsChar(typed))
        return;
    if (pointStandIn)
        m_pOwnerEdit->ReplaceSel(std::string(1, m_chPoint), true);
    else
        m_pOwnerEdit->CEdit::OnChar(character, repeatCount, flags);
    if (outcome == Outcome::InsertAndRenormalize)
        Renormalize();
}

// At the start the minus sign goes in (or types over the one there); further right it toggles
// the sign and leaves the caret where it was among the digits.
CAMSEdit::NumericBehavior::Outcome CAMSEdit::NumericBehavior::TypeMinus(const Keystroke& keystroke,
                                                                        UINT character)
{
    if (keystroke.start == 0) {
        if (!keystroke.negative)
            return Outcome::Insert;
        if (AcceptsChar(character))
            TypeOver(keystroke, m_chMinus);
        return Outcome::Done;
    }
    if (!AcceptsChar(character))
        return Outcome::Done;
    CAMSEdit& edit = *m_pOwnerEdit;
    if (keystroke.negative) {
        edit.SetSel(0, 1);
        edit.ReplaceSel("", true);
        edit.SetSel(keystroke.start - 1, keystroke.end - 1);
    } else {
        edit.SetSel(0, 0);
        edit.ReplaceSel(std::string(1, m_chMinus), true);
        edit.SetSel(keystroke.start + 1, keystroke.end + 1);
    }
    return Outcome::Done;
}

// A point outside the selection is not typed again: the caret jumps past it.
CAMSEdit::NumericBehavior::Outcome CAMSEdit::NumericBehavior::TypePoint(const Keystroke& keystroke,
                                                                        UINT character)
{
    const int point = keystroke.point;
    if (point < 0 || (point >= keystroke.start && point < keystroke.end))
        return Outcome::InsertAndRenormalize;
    if (AcceptsChar(character))
        m_pOwnerEdit->SetSel(point + 1, point + 1);
    return Outcome::Done;
}

// A digit goes in while its part has room; in a full part it types over the digit at the caret.
CAMSEdit::NumericBehavior::Outcome CAMSEdit::NumericBehavior::TypeDigit(const Keystroke& keystroke,
                                                                        UINT character)
{
    const char digit = static_cast<char>(character);
    if (keystroke.point >= 0 && keystroke.point < keystroke.start) {
        const auto decimals = static_cast<int>(keystroke.number.size()) - keystroke.numberPoint - 1;
        if (decimals < m_nDecimalLimit)
            return Outcome::Insert;
        if (keystroke.start <= keystroke.point + m_nDecimalLimit && AcceptsChar(character))
            TypeOver(keystroke, digit);
        return Outcome::Done;
    }
    const int sign = keystroke.negative ? 1 : 0;
    if (keystroke.start == m_nWholeDigitLimit + sign)
        return Outcome::Done;
    const int wholeLength = keystroke.numberPoint < 0 ? static_cast<int>(keystroke.number.size())
                                                      : keystroke.numberPoint;
    if (wholeLength < m_nWholeDigitLimit + sign)
        return Outcome::InsertAndRenormalize;
    if (AcceptsChar(character)) {
        // With the caret before the minus sign the digit types over the first digit: over the
        // sign it would leave one whole digit too many and lose the sign.
        Keystroke pastSign = keystroke;
        if (keystroke.start < sign && keystroke.end < keystroke.length)
            pastSign.start = pastSign.end = sign;
        TypeOver(pastSign, digit);
    }
    return Outcome::Done;
}

void CAMSEdit::NumericBehavior::TypeOver(const Keystroke& keystroke, char replacement)
{
    CAMSEdit& edit = *m_pOwnerEdit;
    if (keystroke.end == keystroke.length)
        edit.SetSel(keystroke.start, keystroke.end);
    else
        edit.SetSel(keystroke.start, keystroke.start + 1);
    edit.ReplaceSel(std::string(1, replacement), true);
}

void CAMSEdit::NumericBehavior::HandleKeyDown(UINT virtualKey, UINT repeatCount, UINT flags)
{
    if (virtualKey != VK_DELETE) {
        Behavior::HandleKeyDown(virtualKey, repeatCount, flags);
        return;
    }
    CAMSEdit& edit = *m_pOwnerEdit;
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    const int length = edit.GetWindowTextLength();
    Behavior::HandleKeyDown(virtualKey, repeatCount, flags);
    Renormalize();
    if (end == length)
        edit.SetSel(start, start);
}
