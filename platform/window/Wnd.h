#pragma once

// CWnd: a window of the program, wrapping one Qt widget. Dialog items are found by their numeric
// id. A CWnd that is bound to a widget (SubclassWindow, or DDX_Control in a dialog's data
// exchange) sees the widget's events first, through the virtual message handlers below; each
// handler's default passes the event on to the widget's own processing (Default), synchronously,
// so a handler can act after it.

#include "platform/Types.h"
#include "platform/window/MessageMap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QObject;
class QWidget;
class QEvent;
class QTimer;
class WindowHook;
class CDC;
class CBrush;
class CFont;

using UINT_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Messages a program defines for itself start here.
inline constexpr UINT WM_APP = 0x8000;

// A message number unique to `name` for the life of the process (the same name, the same number).
UINT RegisterWindowMessage(std::string_view name);

// ShowWindow commands
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Virtual-key codes the controls look at.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;

// Mouse-message flags passed to the mouse handlers.
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;
inline constexpr UINT MK_MBUTTON = 0x0010;

// Window messages PreTranslateMessage sees.
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    UINT wParam = 0; // the virtual key, the character, or the mouse flags
    CPoint pt;       // mouse messages: the position in the window's client coordinates
};

class CWnd
{
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // Binds this object to an existing window: from now on it handles the window's events.
    bool SubclassWindow(HWND window);
    bool SubclassDlgItem(int id, CWnd* parent);
    HWND UnsubclassWindow();
    // Destroys the window and its child windows; the object lets go of it at once.
    virtual bool DestroyWindow();
    // The object bound to a window, or a wrapper that lives as long as the window.
    static CWnd* FromHandle(HWND window);

    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    std::string GetDlgItemText(int id) const;
    void SetDlgItemText(int id, std::string_view text);

    std::string GetWindowText() const;
    // At most `maxCount` - 1 characters, as a window-text call with a buffer of that size.
    std::string GetWindowText(int maxCount) const;
    int GetWindowTextLength() const;
    void SetWindowText(std::string_view text);
    // What a screen reader says of the window beyond its name: for a picture, what it shows.
    void SetAccessibleDescription(std::string_view text);

    void GetWindowRect(CRect* rect) const; // screen coordinates
    // A top-level window's place and size on the desktop as a text to keep, and the window put
    // back there from such a text (kept where it can be seen when the desktop has changed since);
    // false for a text that is none.
    std::string GetPlacement() const;
    bool SetPlacement(std::string_view placement);
    void GetClientRect(CRect* rect) const;
    void ScreenToClient(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);
    void MoveWindow(const CRect& rect, bool repaint = true);
    // Centres a top-level window over its owner, else over the main window, else on the screen,
    // and keeps it on the screen.
    void CenterWindow();

    // Puts the window above its sibling windows, in place and size.
    void BringWindowToTop();

    void Invalidate(bool erase = true);
    void UpdateWindow();
    void RedrawWindow(); // invalidate, erase and paint at once
    bool ShowWindow(int command);
    // A disabled window takes no input from the keyboard or the mouse; returns whether it was
    // disabled before.
    bool EnableWindow(bool enable = true);
    bool IsWindowVisible() const;
    bool IsIconic() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Timers: OnTimer(id) every `elapseMs` milliseconds until killed; setting an id again
    // restarts it.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
    bool KillTimer(UINT_PTR id);

    void SetIcon(HICON icon, bool big);
    void SetFont(CFont* font, bool redraw = true);
    CFont* GetFont() const;

    int MessageBox(std::string_view text, std::string_view caption = {}, unsigned type = 0);

    // Routes a notification through this window's message map; true when a handler ran.
    virtual bool OnCmdMsg(int id, Notify code);

    // Sends a program-defined message (WM_APP and up, or a registered one) to this window and
    // returns its answer: the ON_MESSAGE handler of its message map, else OnMessage.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

protected:
    virtual const MessageMap* GetMessageMap() const;
    // Program-defined messages arrive here; the default answers 0.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Message handlers. Each default is the window's own processing of the current event.
    virtual void OnTimer(UINT_PTR id);
    virtual void OnPaint();
    // Asked before each paint: a handler that fills the window's background on `dc` answers true.
    // The default leaves the background to the window's own painting and answers false.
    virtual bool OnEraseBkgnd(CDC* dc);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonDblClk(UINT flags, CPoint point);
    // Asked when the mouse moves over the window; true when the handler set the cursor.
    virtual bool OnSetCursor();
    virtual void OnKeyDown(UINT virtualKey, UINT repeatCount, UINT flags);
    // The user asked for a context menu on `window` (this one or a child), with the right mouse
    // button or the menu key, at `point` on the screen; true when it was shown. The default asks
    // the parent, so a dialog gives its controls their menus; unanswered, the window shows its
    // own (an edit's).
    virtual bool OnContextMenu(CWnd* window, CPoint point);
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);
    virtual void OnKillFocus(CWnd* newFocus);
    virtual void OnSetFocus(CWnd* oldFocus);
    // SetWindowText arrives here; the default stores the text (StoreWindowText).
    virtual void OnSetText(std::string_view text);
    void StoreWindowText(std::string_view text);

    // Called for every key and mouse message before the window handles it; true consumes it.
    virtual bool PreTranslateMessage(MSG* message);

    // Called when the object is bound to its window, before the window's events reach it.
    virtual void PreSubclassWindow();
    // Inside the platform: an object that lives as long as the binding, for Qt connections.
    QObject* SubclassContext() const;

    // Reflected from the parent. CtlColor: the colours to paint this static control with; a
    // handler sets the text and background colours on `dc` and returns the brush for the
    // background (nullptr: paint as usual). OnChildNotify: a notification this control sends
    // its parent; true keeps it from the parent.
    virtual CBrush* CtlColor(CDC* dc, UINT ctlColor);
    virtual bool OnChildNotify(Notify code);

    // The window's own processing of the event being handled.
    void Default();

private:
    // The handlers above are protected so that the program's windows override them but never
    // call them as if an event had come. The platform's event side is what makes events come:
    // the hook (WindowHook) calls the handlers for its widget's events, WindowEvents sets around
    // each one the event that Default() passes on, and the dialog window reflects an item's
    // notification to the item's own control (OnChildNotify) first.
    friend class WindowHook;
    friend class WindowEvents;
    friend class DialogWindow;

    HWND m_hWnd = nullptr;
    std::unique_ptr<WindowHook> m_hook;
    QEvent* m_currentEvent = nullptr;
    bool m_defaultDisabled = false;
    std::map<UINT_PTR, std::unique_ptr<QTimer>> m_timers;
    CFont* m_font = nullptr;
};
