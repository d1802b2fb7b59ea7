/*
 * Sets up resizable, clickable column headings and shows the format bits of the ListModel's
 * columns in them. The sort indicator is worked out anew when a model is attached and after each
 * change of its header data, while image placement is read as a heading's style option is filled.
 */
#include "platform/list/ListHeaderView.h"

#include "platform/list/HeadingSortArrow.h"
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

void ListHeaderView::setModel(QAbstractItemModel* model)
{
    QHeaderView::setModel(model);
    if (!model)
        return;
    // A column's sort arrow is a bit of its format; Qt moves the indicator with inserted and
    // removed columns itself.
    connect(model, &QAbstractItemModel::headerDataChanged, this, &ListHeaderView::ShowSortArrow);
    // The model may already carry an arrow when it is attached, and no signal would announce it.
    ShowSortArrow();
}

void ListHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const auto* list = qobject_cast<const ListModel*>(model());
    if (list && logicalIndex < list->columnCount() &&
        (list->Column(logicalIndex).format & LVCFMT_BITMAP_ON_RIGHT))
        option->iconAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

void ListHeaderView::ShowSortArrow()
{
    const auto* list = qobject_cast<const ListModel*>(model());
    const int columns = list ? list->columnCount() : 0;
    for (int column = 0; column < columns; ++column) {
        // The first column with an arrow wins. If both bits are set, 0x0600 differs from
        // HDF_SORTUP, so the arrow shows descending.
        const int arrow = list->Column(column).format & (HDF_SORTUP | HDF_SORTDOWN);
        if (arrow != 0) {
            setSortIndicator(column,
                             arrow == HDF_SORTUP ? Qt::AscendingOrder : Qt::DescendingOrder);
            setSortIndicatorShown(true);
            return;
        }
    }
    setSortIndicatorShown(false);
}
