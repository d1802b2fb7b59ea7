#pragma once

// Inside the platform: draws a list control's cells, in the colours the list's owner gives them,
// and tells where a cell's check box, image and text lie.

#include <QStyledItemDelegate>

class ListView;

class ListItemDelegate : public QStyledItemDelegate
{
public:
    explicit ListItemDelegate(ListView& view);

    // The rectangle of `element` (SE_ItemViewItemCheckIndicator, ...Decoration or ...Text) of
    // the cell `index` drawn with `option`; empty when the cell shows no such part.
    QRect SubElementRect(QStyle::SubElement element, QStyleOptionViewItem option,
                         const QModelIndex& index, const QWidget* widget) const;

protected:
    // The owner's custom-draw colours of the cell, where they differ from the system's: the text
    // colour replaces the palette's, the background colour fills the cell.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // Check boxes toggle when the button goes down, as the list view does it (ListView), not
    // on Qt's release; nothing else is edited through the delegate.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    const ListView& m_view;
};
