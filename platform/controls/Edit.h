#pragma once

// CEdit: a single-line edit field. Its context menu and its cut, copy, paste, clear and undo
// keys arrive at the virtual handlers below, as the edit-control messages would; each default
// does the edit's own work.

#include "platform/window/WindowStyles.h"
#include "platform/window/Wnd.h"

// Edit styles for Create
inline constexpr UINT ES_LEFT = 0x0000;
inline constexpr UINT ES_CENTER = 0x0001;
inline constexpr UINT ES_RIGHT = 0x0002;
inline constexpr UINT ES_AUTOHSCROLL = 0x0080;
inline constexpr UINT ES_NOHIDESEL = 0x0100;

class CEdit : public CWnd
{
public:
    // Creates the edit window as a child of `parent`, at `rect` in the parent's client area.
    bool Create(UINT style, const CRect& rect, CWnd* parent, UINT id);

    // The selection as character positions, start <= end; start == end is the caret.
    void GetSel(int& start, int& end) const;
    // Selects and, unless told not to, scrolls the caret into view.
    void SetSel(int start, int end, bool noScroll = false);
    // Replaces the selection with `text`; `canUndo` records it for undo.
    void ReplaceSel(std::string_view text, bool canUndo = false);
    bool SetReadOnly(bool readOnly = true);
    bool IsReadOnly() const;

    // The edit-control messages, sent to this window.
    void Cut() { OnCut(); }
    void Copy() { OnCopy(); }
    void Paste() { OnPaste(); }
    void Clear() { OnClear(); }
    void Undo() { OnUndo(); }

protected:
    virtual void OnCut();
    virtual void OnCopy();
    virtual void OnPaste();
    virtual void OnClear();
    virtual void OnUndo();
    // Text dropped on the edit, and text an input method commits to it: each default inserts it.
    virtual void OnDrop();
    virtual void OnImeComposition();
    // The edit's own processing of a key that is not a character: keys that cut, copy or paste
    // take the message handlers above.
    void OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags) override;
    // The context menu sends the edit its own messages, so that subclasses see every change.
    void PreSubclassWindow() override;

    // The edit's own work for each message, for the handlers' default processing.
    void DefaultCut();
    void DefaultCopy();
    void DefaultPaste();
    void DefaultClear();
    void DefaultUndo();

    // Sends this edit a key-down of `virtualKey` without modifiers, as the edit-control message:
    // it arrives at OnKeyDown, whose default is the edit's own handling of the key. Delete,
    // Insert, Home, End, Left and Right.
    void SendKeyDown(UINT virtualKey);

private:
    void ShowContextMenu(CPoint point);
    // A drop or an input-method event for the handlers above; false for any other event.
    bool DispatchTextInput(QEvent& event);
};
