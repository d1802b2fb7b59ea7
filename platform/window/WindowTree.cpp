/*
 * Lets different Qt widgets be treated alike: finds dialog items by id, tells where a window's
 * content lives, and reads or sets text, rectangles and icons by the widget's actual class. The
 * functions keep no state of their own; what they need is on the widgets, as the item id property
 * and the name of the client area child. FindItem and ClientRect build on ClientArea, while
 * ParentWindow climbs the same structure the other way. PaintNow and SetIcon deal with windows
 * whose first paint may still be to come.
 */
#include "platform/window/WindowTree.h"

#include "platform/window/IconResource.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace WindowTree
{
namespace
{

// Long enough for any desktop to map a window, short enough not to hang on one that never does.
constexpr int kMappingWaitMs = 500;

// Gives a window its icon once it has been painted for the first time: reading the icon need not
// hold up the window's first appearance. Goes with the first paint.
class IconAfterFirstPaint : public QObject
{
public:
    // The window owns the filter as its child, so a window that is never painted takes it along
    // when it is destroyed.
    IconAfterFirstPaint(QWidget& window, HICON icon) : QObject(&window), m_icon(icon)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // After the paint is on the screen, not inside it.
            QTimer::singleShot(0, watched,
                               [window = static_cast<QWidget*>(watched), icon = m_icon] {
                                   window->setWindowIcon(QIconOf(icon));
                               });
            // Not a plain delete, since this object's eventFilter is still running. The timer
            // above holds its own copy of the icon because the filter may be gone by then.
            deleteLater();
        }
        return false;
    }

private:
    HICON m_icon;
};

// Returns at once for a window that is hidden, has no native window yet or is already on the
// screen.
void AwaitMapping(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QWindow* handle = window->windowHandle();
    if (!window->isVisible() || !handle || handle->isExposed())
        return;
    const QDeadlineTimer deadline(kMappingWaitMs);
    QTimer wakeUp; // ends each wait below even when nothing else comes
    wakeUp.start(10);
    // A window closed meanwhile (a progress window cancelled at once) is waited for no longer.
    while (window->isVisible() && !handle->isExposed() && !deadline.hasExpired()) {
        // Other events are still handled here, so the program's own handlers can run while
        // PaintNow waits. Without the 10 ms timer, WaitForMoreEvents could sleep past the
        // deadline.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
}

QWidget* DialogClientArea(const QWidget* widget)
{
    return widget->findChild<QWidget*>(kClientAreaName, Qt::FindDirectChildrenOnly);
}

} // namespace

void PaintNow(QWidget* widget)
{
    AwaitMapping(widget);
    widget->repaint();
}

int ComboItemHeight(const QComboBox* combo)
{
    return combo->fontMetrics().height() + 2;
}

QWidget* FindItem(const QWidget* window, int id)
{
    const QWidget* client = ClientArea(window);
    if (!client)
        return nullptr;
    for (QObject* child : client->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A child without an id reads as 0, so isValid() keeps it from matching a search for item
        // 0.
        if (widget && widget->property(kItemIdProperty).toInt() == id &&
            widget->property(kItemIdProperty).isValid())
            return widget;
    }
    return nullptr;
}

int ItemId(const QWidget* widget)
{
    return widget ? widget->property(kItemIdProperty).toInt() : 0;
}

QWidget* ParentWindow(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (widget->isWindow())
        return widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    // A dialog's client area is not a match itself, so a button in it climbs past it to the
    // dialog.
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (DialogClientArea(parent) || parent->isWindow())
            return parent;
    }
    return nullptr;
}

QWidget* ClientArea(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (QWidget* client = DialogClientArea(widget))
        return client;
    if (auto* view = qobject_cast<const QAbstractScrollArea*>(widget))
        return view->viewport();
    return const_cast<QWidget*>(widget);
}

QString Text(const QWidget* widget)
{
    if (!widget)
        return {};
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    // Each line break grows by one character: two lines of one letter each read as four
    // characters.
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return edit->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return widget->windowTitle();
}

void SetText(QWidget* widget, const QString& text)
{
    if (!widget)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box that cannot be edited keeps its selection; the text is dropped.
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        widget->setWindowTitle(text);
}

CRect ScreenRect(const QWidget* widget)
{
    if (!widget)
        return {};
    const QRect frame = widget->isWindow()
                            ? widget->frameGeometry()
                            : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    // QRect's right() is left + width - 1, so the edges are worked out from the size: 50 pixels
    // starting at 100 end at 150, not 149.
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

CRect ClientRect(const QWidget* widget)
{
    const QWidget* client = ClientArea(widget);
    return client ? CRect{0, 0, client->width(), client->height()} : CRect{};
}

void Move(QWidget* widget, const CRect& rect)
{
    if (!widget)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The given height is the closed field and the dropped list together.
        const int closedHeight = combo->sizeHint().height();
        const int listHeight = rect.Height() - closedHeight;
        // A height of 120 with a closed field of 24 leaves 96 for the list, which at 18 per entry
        // is 5 rows. One row is kept even when the height covers just the field.
        combo->setMaxVisibleItems(std::max(1, listHeight / ComboItemHeight(combo)));
        combo->setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
        return;
    }
    if (widget->isWindow()) {
        // For a top-level window, move() places the frame's corner and resize() sets the size
        // inside the frame.
        widget->move(rect.left, rect.top);
        widget->resize(rect.Width(), rect.Height());
        return;
    }
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

void SetIcon(QWidget* window, HICON icon)
{
    if (!window || !icon)
        return;
    if (window->isVisible())
        window->setWindowIcon(QIconOf(icon));
    else
        new IconAfterFirstPaint(*window, icon);
}

} // namespace WindowTree
