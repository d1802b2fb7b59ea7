/*
 * Keeps a list of window rectangles with their texts and, as an event filter on those windows,
 * answers Qt's tool tip event with the text of the rectangle under the mouse. Create makes the
 * list; until then AddTool answers false and UpdateTipText does nothing. Destroying the control
 * destroys the list, which takes its filter off the windows that still live.
 */
#include "platform/controls/ToolTipCtrl.h"

#include "platform/QtText.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <vector>

// Watches the tools' windows for the desktop's "the mouse rests here" event and shows the text of
// the tool under the mouse.
class CToolTipCtrl::Tools : public QObject
{
public:
    ~Tools() override
    {
        for (const Tool& tool : m_tools) {
            // The pointer turns null when its window is destroyed, so a tool may outlast its
            // window.
            if (tool.window)
                tool.window->removeEventFilter(this);
        }
    }

    void Add(QWidget* window, const QRect& rect, const QString& text)
    {
        // Qt keeps one entry per filter, so a window with several tools is filtered once.
        window->installEventFilter(this);
        m_tools.push_back({window, rect, text});
    }

    void SetText(const QWidget* window, const QString& text)
    {
        for (Tool& tool : m_tools) {
            if (tool.window == window)
                tool.text = text;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        for (const Tool& tool : m_tools) {
            // Where rectangles of one window overlap, the tool added first wins.
            if (tool.window == window && tool.rect.contains(help->pos())) {
                // Given the rectangle, Qt hides the tip once the mouse leaves it.
                QToolTip::showText(help->globalPos(), tool.text, window, tool.rect);
                return true;
            }
        }
        // Outside the tools the event goes on to the window, which may show a tip of its own.
        return false;
    }

private:
    struct Tool {
        QPointer<QWidget> window;
        QRect rect;
        QString text;
    };

    std::vector<Tool> m_tools;
};

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl() = default;

bool CToolTipCtrl::Create(CWnd* parent)
{
    if (!parent || !parent->GetSafeHwnd() || m_tools)
        return false;
    m_tools = std::make_unique<Tools>();
    return true;
}

bool CToolTipCtrl::AddTool(CWnd* window, std::string_view text, const CRect* rect)
{
    QWidget* widget = window ? window->GetSafeHwnd() : nullptr;
    if (!m_tools || !widget)
        return false;
    // The whole client area is measured here, once: the tool keeps this size if the window is
    // resized later.
    const QRect area =
        rect ? QRect(rect->left, rect->top, rect->Width(), rect->Height()) : widget->rect();
    m_tools->Add(widget, area, QStringOf(text));
    return true;
}

void CToolTipCtrl::UpdateTipText(std::string_view text, CWnd* window)
{
    if (m_tools && window)
        m_tools->SetText(window->GetSafeHwnd(), QStringOf(text));
}
