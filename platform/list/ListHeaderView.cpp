#include "platform/list/ListHeaderView.h"

#include "platform/list/ListModel.h"

#include <QStyleOptionHeader>

ListHeaderView::ListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionResizeMode(QHeaderView::Interactive);
    setSectionsClickable(true);
    setMinimumSectionSize(0);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void ListHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const auto* list = qobject_cast<const ListModel*>(model());
    if (list && logicalIndex < list->columnCount() &&
        (list->Column(logicalIndex).format & LVCFMT_BITMAP_ON_RIGHT))
        option->iconAlignment = Qt::AlignRight | Qt::AlignVCenter;
}
