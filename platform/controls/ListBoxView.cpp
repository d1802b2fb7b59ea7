#include "platform/controls/ListBoxView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <utility>

// The handling of a click, a key or a menu command: the selection changes made meanwhile are the
// user's, and the dialog hears of them once, when it is over.
class ListBoxView::UserInput
{
public:
    explicit UserInput(ListBoxView& view) : m_view(view) { ++m_view.m_userInput; }
    ~UserInput()
    {
        if (--m_view.m_userInput == 0 && std::exchange(m_view.m_changedByUser, false))
            emit m_view.SelectionChangedByUser();
    }
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

private:
    ListBoxView& m_view;
};

// Space selects, and QAbstractItemView hands it on as a search, too. In a multiple-selection list
// it only selects and ends the search; in a single-selection list it is a letter of a search
// under way, as in a drop-down list.
void ListBoxView::keyboardSearch(const QString& search)
{
    const bool takesSpace = selectionMode() != MultiSelection && m_typeAhead.IsUnderWay();
    if (search.trimmed().isEmpty() && !takesSpace) {
        m_typeAhead.Restart();
        return;
    }
    const int row = m_typeAhead.Find(*model(), modelColumn(), currentIndex().row(), search);
    if (row < 0)
        return;
    const QScopedValueRollback searching(m_searching, true);
    setCurrentIndex(model()->index(row, modelColumn()));
}

QItemSelectionModel::SelectionFlags ListBoxView::selectionCommand(const QModelIndex& index,
                                                                  const QEvent* event) const
{
    if (m_searching && selectionMode() == MultiSelection)
        return QItemSelectionModel::NoUpdate;
    return QListView::selectionCommand(index, event);
}

bool ListBoxView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const UserInput input(*this);
        return QListView::viewportEvent(event);
    }
    default:
        return QListView::viewportEvent(event);
    }
}

void ListBoxView::keyPressEvent(QKeyEvent* event)
{
    const UserInput input(*this);
    if (selectionMode() == MultiSelection &&
        event->keyCombination() ==
            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A)) {
        SelectNoEntry();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListBoxView::contextMenuEvent(QContextMenuEvent* event)
{
    if (selectionMode() != MultiSelection) {
        QListView::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    QAction* all = menu.addAction(tr("Select &All"), this, &ListBoxView::SelectEveryEntry);
    all->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_A));
    all->setEnabled(model()->rowCount() > 0);
    QAction* none = menu.addAction(tr("Select &None"), this, &ListBoxView::SelectNoEntry);
    none->setShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_A));
    none->setEnabled(selectionModel()->hasSelection());
    for (QAction* action : menu.actions())
        action->setShortcutVisibleInContextMenu(true);
    menu.exec(event->globalPos());
}

void ListBoxView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (m_userInput > 0)
        m_changedByUser = true;
}

void ListBoxView::SelectEveryEntry()
{
    const UserInput input(*this);
    selectAll();
}

void ListBoxView::SelectNoEntry()
{
    const UserInput input(*this);
    clearSelection();
}
