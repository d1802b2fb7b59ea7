#pragma once

// Inside the platform: moves and stretches the anchored items of a resizable dialog as its
// client area changes size, each edge by as much as the client area's right or bottom edge moved.

#include <QObject>
#include <QPointer>
#include <QSize>
#include <vector>

class QWidget;

class AnchoredItems : public QObject
{
public:
    // `laidOutFor` is the client area's size the items are placed for now.
    AnchoredItems(QWidget& client, QSize laidOutFor);

    // `edges` as in Anchor (DialogTemplate.h).
    void Add(QWidget* item, unsigned edges);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QSize size);

    struct Item {
        QPointer<QWidget> widget;
        unsigned edges;
    };
    std::vector<Item> m_items;
    QSize m_laidOutFor;
};
