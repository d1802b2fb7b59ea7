/*
 * Installs an event filter on a control that turns matching keys into commands for the window the
 * control sits in. Qt offers a key as a ShortcutOverride before it delivers the KeyPress. The
 * filter accepts the first, which keeps Qt's shortcuts from taking the key, and sends the command
 * only on the second, so the pair gives one command.
 */
#include "platform/window/Accelerators.h"

#include "platform/window/VirtualKeys.h"
#include "platform/window/Wnd.h"

#include <QKeyEvent>
#include <QWidget>
#include <vector>

namespace
{

UINT ModifiersOf(const QKeyEvent& event)
{
    UINT modifiers = 0;
    if (event.modifiers() & Qt::ShiftModifier)
        modifiers |= FSHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        modifiers |= FCONTROL;
    if (event.modifiers() & Qt::AltModifier)
        modifiers |= FALT;
    return modifiers;
}

// Watches the control's keys. A key it gives a command to is claimed before Qt's own shortcuts
// and the control's handling see it (an item view copies its current cell on Ctrl+C).
class AcceleratorFilter : public QObject
{
public:
    // The control is the filter's QObject parent and deletes it; the keys are copied, so the
    // caller's array may go away.
    AcceleratorFilter(QWidget& control, std::span<const ACCEL> keys)
        : QObject(&control), m_control(control), m_keys(keys.begin(), keys.end())
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shortcut = event->type() == QEvent::ShortcutOverride;
        if (watched != &m_control || (!shortcut && event->type() != QEvent::KeyPress))
            return false;
        auto& key = static_cast<QKeyEvent&>(*event);
        const int command = CommandOf(key);
        if (command == 0)
            return false;
        if (shortcut) {
            key.accept();
            return true;
        }
        if (CWnd* dialog = CWnd::FromHandle(m_control.window()))
            dialog->OnCmdMsg(command, Notify::Command);
        return true;
    }

private:
    int CommandOf(const QKeyEvent& event) const
    {
        const UINT key = VirtualKeyOf(event);
        const UINT modifiers = ModifiersOf(event);
        for (const ACCEL& accelerator : m_keys) {
            // Modifiers must match exactly: Ctrl+Shift+C gives 0x0C and does not match FCONTROL,
            // 0x08. A virtual key of 0 matches nothing.
            if (key != 0 && accelerator.key == key && accelerator.fVirt == modifiers)
                return accelerator.cmd;
        }
        return 0;
    }

    QWidget& m_control;
    std::vector<ACCEL> m_keys;
};

} // namespace

void SetAccelerators(CWnd& window, std::span<const ACCEL> keys)
{
    if (QWidget* control = window.GetSafeHwnd())
        control->installEventFilter(new AcceleratorFilter(*control, keys));
}
