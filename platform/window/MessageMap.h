#pragma once

// Message maps: each window class keeps a static table of (notification, control id, handler).
// The platform turns Qt signals and events into notifications and looks them up here, from the
// most derived class to its bases.

#include <cstdint>
#include <span>

class CWnd;

// What a control tells its parent window (or, reflected, itself).
enum class Notify {
    Command,   // a menu item was chosen
    Clicked,   // a button or a notifying static was clicked
    SelChange, // the selection of a combo box or list box changed
    KillFocus, // an edit control lost the keyboard focus
    SetFocus,  // an edit control got the keyboard focus
    Change,    // the user changed the text of an edit control
    DblClick,  // a row of a list view was double-clicked
};

struct MessageMapEntry {
    Notify code;
    int id;
    void (CWnd::*handler)();
};

// A program-defined message (WM_APP and up, or a registered one) and its handler, which takes
// the message's two parameters and returns its answer.
struct MessageHandlerEntry {
    unsigned message;
    std::intptr_t (CWnd::*handler)(std::uintptr_t wParam, std::intptr_t lParam);
};

struct MessageMap {
    const MessageMap* base;
    std::span<const MessageMapEntry> entries;
    std::span<const MessageHandlerEntry> messages = {};
};

// One entry: ON(Notify::Clicked, IDC_CALCULATE, &CDUVUzizDlg::OnCalculate).
template <class Window> constexpr MessageMapEntry ON(Notify code, int id, void (Window::*handler)())
{
    return {code, id, static_cast<void (CWnd::*)()>(handler)};
}

// One program-defined message: ON_MESSAGE(WM_REPORT_SORTED, &CMyDlg::OnReportSorted), the
// handler declared LRESULT OnReportSorted(WPARAM, LPARAM).
template <class Window>
constexpr MessageHandlerEntry
ON_MESSAGE(unsigned message, std::intptr_t (Window::*handler)(std::uintptr_t, std::intptr_t))
{
    return {message, static_cast<std::intptr_t (CWnd::*)(std::uintptr_t, std::intptr_t)>(handler)};
}
