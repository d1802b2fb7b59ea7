#include "platform/controls/ListBoxView.h"

#include <QScopedValueRollback>

void ListBoxView::keyboardSearch(const QString& search)
{
    const QScopedValueRollback searching(m_searching, true);
    QListView::keyboardSearch(search);
}

QItemSelectionModel::SelectionFlags ListBoxView::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    if (m_searching && selectionMode() == MultiSelection)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}
