/*
 * Turns the Qt events of one bound widget into calls of its CWnd's message handlers. eventFilter
 * picks the events out; mouse and key events go to DispatchMouse and DispatchKey, which offer a
 * MSG to PreTranslateMessage before running the handler. Handlers run inside
 * WindowEvents::Dispatch, context menus excepted, and a dispatched event is kept from the widget,
 * which handles it only when the handler calls Default(). For a scroll area the hook also watches
 * the viewport, and ViewportDefault is the way back for its mouse events.
 */
#include "platform/window/WindowHook.h"

#include "platform/draw/PainterDC.h"
#include "platform/window/VirtualKeys.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace
{

constexpr const char* kWindowProperty = "mirsekdofWindow";

// The character a key types, as the keyboard translation makes it: control codes for Backspace,
// Enter, Escape, Tab and Ctrl+letter; 0 for keys that type nothing (arrows, Delete, ...).
UINT CharacterOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // These keys are settled before modifiers and text are looked at, so Ctrl+Enter still gives
    // 0x0D.
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    // Ctrl with Alt is left to the text below, since AltGr can be reported as that pair and types
    // real characters.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        const int key = event.key();
        // Letters count from 1: Ctrl+A gives 1, Ctrl+C gives 3, Ctrl+Z gives 26. Ctrl with another
        // key types nothing.
        return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<UINT>(key - Qt::Key_A + 1) : 0;
    }
    const QString text = event.text();
    if (text.isEmpty() || (text.size() == 1 && text.front().unicode() == 0x7F))
        return 0;
    // Going through UCS-4 makes a surrogate pair one character; only the first character of a
    // longer text is taken.
    return text.toUcs4().value(0);
}

UINT MouseFlagsOf(const QMouseEvent& event)
{
    UINT flags = 0;
    // The buttons held after the event: the release of a lone left button comes without
    // MK_LBUTTON.
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// Gives 0 for what has no message here, such as the press of a fourth button; DispatchMouse leaves
// those events to the widget.
UINT MouseMessageOf(const QMouseEvent& event)
{
    const bool down = event.type() == QEvent::MouseButtonPress;
    const bool up = event.type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    switch (event.button()) {
    case Qt::LeftButton:
        return down ? WM_LBUTTONDOWN : up ? WM_LBUTTONUP : doubleClick ? WM_LBUTTONDBLCLK : 0;
    case Qt::RightButton:
        return down ? WM_RBUTTONDOWN : up ? WM_RBUTTONUP : doubleClick ? WM_RBUTTONDBLCLK : 0;
    case Qt::MiddleButton:
        return down ? WM_MBUTTONDOWN : up ? WM_MBUTTONUP : doubleClick ? WM_MBUTTONDBLCLK : 0;
    default:
        return event.type() == QEvent::MouseMove ? WM_MOUSEMOVE : 0;
    }
}

bool IsMouseEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

// QAbstractScrollArea::viewportEvent is protected: named through a derived class, it can be
// called on any scroll area.
class ScrollAreaAccess : public QAbstractScrollArea
{
public:
    static bool ViewportEvent(QAbstractScrollArea& area, QEvent* event)
    {
        // The member pointer has the type of QAbstractScrollArea's own function because this class
        // does not redeclare it; the call still reaches the area's override.
        return (area.*&ScrollAreaAccess::viewportEvent)(event);
    }
};

} // namespace

// A scroll area's (a list's) mouse messages are those of its viewport, its client area, in the
// viewport's coordinates.
WindowHook::WindowHook(CWnd& window) : m_window(window)
{
    // Only a cursor set on the widget itself is kept; otherwise m_ownCursor stays empty and
    // RestoreOwnCursor unsets the cursor, so the parent's shows again.
    if (window.m_hWnd->testAttribute(Qt::WA_SetCursor))
        m_ownCursor = window.m_hWnd->cursor();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window.m_hWnd)) {
        area->viewport()->installEventFilter(this);
        area->viewport()->setMouseTracking(true);
    }
}

bool WindowHook::ViewportDefault(QWidget* window, QEvent* event)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(window);
    if (!area || !IsMouseEvent(*event))
        return false;
    ScrollAreaAccess::ViewportEvent(*area, event);
    return true;
}

CWnd* WindowHook::WindowOf(const QObject* widget)
{
    return widget ? static_cast<CWnd*>(widget->property(kWindowProperty).value<void*>()) : nullptr;
}

void WindowHook::SetWindowOf(QObject* widget, CWnd* window)
{
    widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(window)));
}

bool WindowHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        const auto* area = qobject_cast<QAbstractScrollArea*>(m_window.m_hWnd);
        if (watched != m_window.m_hWnd && !(area && watched == area->viewport()))
            return false;
        const QPoint screen = static_cast<QContextMenuEvent*>(event)->globalPos();
        // Not run through Dispatch: here the handler's result decides, and false lets the event go
        // on to the widget.
        return m_window.OnContextMenu(&m_window, CPoint{screen.x(), screen.y()});
    }
    // A scroll area's mouse events count only at the viewport; those reaching the area itself go
    // on to Qt, so a click is not reported twice.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_window.m_hWnd);
        area && IsMouseEvent(*event))
        return watched == area->viewport() && DispatchMouse(static_cast<QMouseEvent&>(*event));
    if (watched != m_window.m_hWnd)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return DispatchKey(static_cast<QKeyEvent&>(*event));
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return DispatchMouse(static_cast<QMouseEvent&>(*event));
    case QEvent::Paint:
        // Background and painting share one dispatch, so Default() inside OnPaint has the widget
        // paint over what OnEraseBkgnd drew.
        WindowEvents::Dispatch(m_window, *event, [this] {
            {
                // Done with before the painting starts: a widget takes one painter at a time.
                PainterDC background(*m_window.m_hWnd, m_window.m_hWnd->font());
                m_window.OnEraseBkgnd(&background);
            }
            m_window.OnPaint();
        });
        return true;
    case QEvent::FocusOut:
        WindowEvents::Dispatch(m_window, *event, [this] {
            // Qt has already moved the focus: the focus widget is the one receiving it.
            CWnd* receiver = CWnd::FromHandle(QApplication::focusWidget());
            // The handler gets nullptr both when no widget has the focus and when that widget is
            // this one.
            m_window.OnKillFocus(receiver == &m_window ? nullptr : receiver);
        });
        return true;
    case QEvent::FocusIn:
        WindowEvents::Dispatch(m_window, *event, [this] { m_window.OnSetFocus(nullptr); });
        return true;
    default:
        return false;
    }
}

// A key that types a character arrives as WM_KEYDOWN, whose default does nothing, and then as
// WM_CHAR, whose default lets the widget handle the key. Other keys arrive as WM_KEYDOWN only.
bool WindowHook::DispatchKey(QKeyEvent& event)
{
    const UINT virtualKey = VirtualKeyOf(event);
    const UINT character = CharacterOf(event);
    constexpr UINT kRepeat = 1;
    MSG keyDown{m_window.m_hWnd, WM_KEYDOWN, virtualKey, {}};
    // A true result swallows the key whole: neither OnKeyDown nor OnChar runs.
    if (m_window.PreTranslateMessage(&keyDown))
        return true;
    WindowEvents::Dispatch(m_window, event, [&] {
        // Set inside the handler, because Dispatch clears the flag on entry. For the letter A,
        // Default() in OnKeyDown then does nothing and the widget can get the key from OnChar; for
        // an arrow key it works at once.
        if (character != 0)
            WindowEvents::DisableDefault(m_window);
        m_window.OnKeyDown(virtualKey, kRepeat, 0);
    });
    if (character != 0)
        WindowEvents::Dispatch(m_window, event, [&] { m_window.OnChar(character, kRepeat, 0); });
    return true;
}

// Where the control object sets no cursor, the window's own holds (an edit's text cursor, ...).
void WindowHook::RestoreOwnCursor()
{
    if (m_ownCursor)
        m_window.m_hWnd->setCursor(*m_ownCursor);
    else
        m_window.m_hWnd->unsetCursor();
}

bool WindowHook::DispatchMouse(QMouseEvent& event)
{
    const UINT message = MouseMessageOf(event);
    if (message == 0)
        return false;
    const QPoint position = event.position().toPoint();
    const CPoint point{position.x(), position.y()};
    MSG mouse{m_window.m_hWnd, message, MouseFlagsOf(event), point};
    if (m_window.PreTranslateMessage(&mouse))
        return true;
    // Read back from the message, so flags changed by PreTranslateMessage reach the handler; the
    // position and the message number are the ones worked out above.
    const UINT flags = mouse.wParam;
    WindowEvents::Dispatch(m_window, event, [&] {
        switch (message) {
        case WM_MOUSEMOVE:
            if (!m_window.OnSetCursor())
                RestoreOwnCursor();
            m_window.OnMouseMove(flags, point);
            break;
        case WM_LBUTTONDOWN:
            m_window.OnLButtonDown(flags, point);
            break;
        case WM_LBUTTONUP:
            m_window.OnLButtonUp(flags, point);
            break;
        case WM_LBUTTONDBLCLK:
            m_window.OnLButtonDblClk(flags, point);
            break;
        case WM_RBUTTONDOWN:
            m_window.OnRButtonDown(flags, point);
            break;
        case WM_RBUTTONDBLCLK:
            m_window.OnRButtonDblClk(flags, point);
            break;
        case WM_MBUTTONDOWN:
            m_window.OnMButtonDown(flags, point);
            break;
        case WM_MBUTTONDBLCLK:
            m_window.OnMButtonDblClk(flags, point);
            break;
        default:
            // WM_RBUTTONUP and WM_MBUTTONUP have no handler of their own and go straight to the
            // widget.
            m_window.Default();
            break;
        }
    });
    return true;
}
