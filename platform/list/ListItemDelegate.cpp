#include "platform/list/ListItemDelegate.h"

#include <QApplication>

QRect ListItemDelegate::SubElementRect(QStyle::SubElement element, QStyleOptionViewItem option,
                                       const QModelIndex& index, const QWidget* widget) const
{
    initStyleOption(&option, index);
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->subElementRect(element, &option, widget);
}

bool ListItemDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                                   const QModelIndex&)
{
    return false;
}
