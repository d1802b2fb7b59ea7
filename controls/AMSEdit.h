#pragma once

// CAMSEdit: an edit field that keeps its text in a valid shape. The field is split in two: the
// window side (CAMSEdit) and the rule side (CAMSEdit::Behavior). A behaviour decides what each
// typed character and each key-down does, reading the edit's text and selection anew every time
// and changing them through the edit's own calls. The window side repairs the text itself after
// the edits that arrive as whole texts: a paste, a cut, a drop, an input method's commit and a
// text set from code. CAMSEdit::NumericBehavior is the one behaviour: an optional minus sign,
// whole digits, then optionally the decimal point and decimals.

#include "platform/controls/Edit.h"

#include <string>
#include <string_view>

class CAMSEdit : public CEdit
{
public:
    class Behavior;
    class NumericBehavior;

    // The valid form of the current window text; this edit finds every text valid.
    virtual std::string MakeValidText() const;
    // Asked before a character that the behaviour approved goes in; this edit takes them all.
    virtual bool AcceptsChar(UINT character) const;

protected:
    // Copies the selection, then removes it.
    void OnCut() override;
    // The edit's own insertion, then the repair: when the text lost its shape it becomes its
    // valid form, with the selection from before.
    void OnPaste() override;
    void OnDrop() override;
    void OnImeComposition() override;
    // Clears a selection as the Delete key does, so that the behaviour sees it.
    void OnClear() override;
    // Stores the text, then its valid form when the two differ.
    void OnSetText(std::string_view text) override;

private:
    void InsertKeepingShape(void (CAMSEdit::*insert)());
    // Puts the valid form in the window when the text differs from it; true when it did.
    bool ReplaceWithValidText();
};

class CAMSEdit::Behavior
{
public:
    virtual ~Behavior() = default;
    Behavior(const Behavior&) = delete;
    Behavior& operator=(const Behavior&) = delete;

protected:
    explicit Behavior(CAMSEdit* ownerEdit);

    virtual std::string MakeValidText() const = 0;
    virtual void HandleChar(UINT character, UINT repeatCount, UINT flags) = 0;
    // The defaults are the owner edit's own handling of the message.
    virtual void HandleKeyDown(UINT virtualKey, UINT repeatCount, UINT flags);
    virtual void HandleKillFocus(CWnd* newFocus);
    virtual bool AcceptsChar(UINT character) const;

    // After an edit that may have spoiled the text: the valid form, the selection kept.
    void Renormalize();

    CAMSEdit* m_pOwnerEdit; // not owned
    UINT m_uOptions = 0;
};

class CAMSEdit::NumericBehavior : public CAMSEdit::Behavior
{
public:
    // The option that refuses the minus sign.
    static constexpr UINT NoNegatives = 0x1000;

    // At most |nWholeDigits| digits before the point, and no minus sign when nWholeDigits is
    // negative; at most nDecimalPlaces digits after it, and no point when that is 0. The minus
    // sign and the point are the user's when each is one ASCII character.
    NumericBehavior(CAMSEdit* ownerEdit, int nWholeDigits, int nDecimalPlaces);

    // For a field read with the classic rules, whatever the user's locale: '-' and '.'.
    void UseClassicSymbols()
    {
        m_chMinus = '-';
        m_chPoint = '.';
    }

protected:
    // MakeValidText("abc12.3.4xyz") == "12.34" with limits 9 and 4.
    std::string MakeValidText() const override;
    void HandleChar(UINT character, UINT repeatCount, UINT flags) override;
    void HandleKeyDown(UINT virtualKey, UINT repeatCount, UINT flags) override;

    bool NegativesAllowed() const;

private:
    struct Keystroke;
    enum class Outcome;

    Keystroke ReadKeystroke() const;
    Outcome TypeMinus(const Keystroke& keystroke, UINT character);
    Outcome TypePoint(const Keystroke& keystroke, UINT character);
    Outcome TypeDigit(const Keystroke& keystroke, UINT character);
    void TypeOver(const Keystroke& keystroke, char replacement);
    // The digits, the first point and a leading minus when the text holds one anywhere.
    std::string ExtractNumber(std::string_view text) const;

    int m_nWholeDigitLimit;
    int m_nDecimalLimit;
    char m_chMinus = '-';
    char m_chPoint = '.';
};
