#include "platform/dialog/AnchoredItems.h"

#include "platform/dialog/DialogTemplate.h"

#include <QEvent>
#include <QWidget>

AnchoredItems::AnchoredItems(QWidget& client, QSize laidOutFor)
    : QObject(&client), m_laidOutFor(laidOutFor)
{
    client.installEventFilter(this);
}

void AnchoredItems::Add(QWidget* item, unsigned edges)
{
    m_items.push_back({item, edges});
}

bool AnchoredItems::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        Follow(static_cast<QWidget*>(watched)->size());
    return false;
}

// By the change since the last layout, not from the template's places: an item the program moved
// meanwhile keeps its new place relative to the edges it follows.
void AnchoredItems::Follow(QSize size)
{
    const QSize change = size - m_laidOutFor;
    m_laidOutFor = size;
    for (const Item& item : m_items) {
        if (!item.widget)
            continue;
        QRect area = item.widget->geometry();
        if (item.edges & Anchor::GrowRight)
            area.setRight(area.right() + change.width());
        if ((item.edges & Anchor::MoveRight) == Anchor::MoveRight)
            area.setLeft(area.left() + change.width());
        if (item.edges & Anchor::GrowDown)
            area.setBottom(area.bottom() + change.height());
        if ((item.edges & Anchor::MoveDown) == Anchor::MoveDown)
            area.setTop(area.top() + change.height());
        item.widget->setGeometry(area);
    }
}
