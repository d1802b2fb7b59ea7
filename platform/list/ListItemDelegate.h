#pragma once

// Inside the platform: draws a list control's cells, and tells where a cell's check box, image
// and text lie.

#include <QStyledItemDelegate>

class ListItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The rectangle of `element` (SE_ItemViewItemCheckIndicator, ...Decoration or ...Text) of
    // the cell `index` drawn with `option`; empty when the cell shows no such part.
    QRect SubElementRect(QStyle::SubElement element, QStyleOptionViewItem option,
                         const QModelIndex& index, const QWidget* widget) const;

protected:
    // Check boxes toggle when the button goes down, as the list view does it (ListView), not
    // on Qt's release; nothing else is edited through the delegate.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};
