#pragma once

// Inside the platform: the Qt view of a list box. Typing finds an entry by its first letters
// (TypeAhead) and moves only the caret there; in a multiple-selection list the selection changes
// by a click, Space, Ctrl+A (all), Ctrl+Shift+A (none) or the context menu's "Select All" and
// "Select None" alone, never by the letters typed to find an entry. Each change the user makes
// is told once for each click, key or command (the dialog hears it as Notify::SelChange).

#include "platform/controls/TypeAhead.h"

#include <QListView>

class ListBoxView : public QListView
{
    Q_OBJECT

public:
    using QListView::QListView;

    void keyboardSearch(const QString& search) override;

signals:
    // Once for each click, key or command of the user's that changed the selection.
    void SelectionChangedByUser();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    class UserInput;

    void SelectEveryEntry();
    void SelectNoEntry();

    TypeAhead m_typeAhead;
    bool m_searching = false;
    int m_userInput = 0;          // how deep in the handling of the user's input
    bool m_changedByUser = false; // the selection changed in that handling
};
