#pragma once

// Inside the platform: the event filter through which a bound CWnd sees its widget's events,
// and the link from a widget back to its CWnd.

#include "platform/window/Wnd.h"

#include <QCursor>
#include <QObject>
#include <optional>

class QKeyEvent;
class QMouseEvent;

// Runs a message handler for the event being processed, so that Default() inside it can pass the
// event on to the widget. Handlers may nest (a handler's default processing sends new events).
class WindowEvents
{
public:
    template <class Handler> static void Dispatch(CWnd& window, QEvent& event, Handler&& handler)
    {
        QEvent* const outer = window.m_currentEvent;
        const bool outerDisabled = window.m_defaultDisabled;
        window.m_currentEvent = &event;
        window.m_defaultDisabled = false;
        handler();
        window.m_currentEvent = outer;
        window.m_defaultDisabled = outerDisabled;
    }

    // For the length of a handler whose default processing belongs to a later message.
    static void DisableDefault(CWnd& window) { window.m_defaultDisabled = true; }
};

class WindowHook : public QObject
{
public:
    explicit WindowHook(CWnd& window);

    // The default processing of a mouse event a scroll area's viewport received: the viewport's
    // own handling. False for any other event.
    static bool ViewportDefault(QWidget* window, QEvent* event);

    // The CWnd bound to `widget` (or wrapping it), or nullptr.
    static CWnd* WindowOf(const QObject* widget);
    static void SetWindowOf(QObject* widget, CWnd* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool DispatchKey(QKeyEvent& event);
    bool DispatchMouse(QMouseEvent& event);
    void RestoreOwnCursor();

    CWnd& m_window;
    std::optional<QCursor> m_ownCursor; // the cursor the window had when it was bound
};
