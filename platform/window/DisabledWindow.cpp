/*
 * Disables a window for the object's lifetime; Release restores the earlier state once, then
 * forgets the window.
 */
#include "platform/window/DisabledWindow.h"

#include "platform/window/Wnd.h"

DisabledWindow::DisabledWindow(CWnd* window) : m_window(window)
{
    if (m_window)
        m_wasDisabled = m_window->EnableWindow(false);
}

void DisabledWindow::Release()
{
    if (m_window)
        m_window->EnableWindow(!m_wasDisabled);
    m_window = nullptr;
}
