#pragma once

// Inside the platform: the Qt view of a list box. Typing jumps to the next entry that starts
// with the letters typed and moves only the caret there; in a multiple-selection list the
// selection changes by a click, Space or Ctrl+A alone, never by the letters typed to find an
// entry.

#include <QListView>

class ListBoxView : public QListView
{
    Q_OBJECT

public:
    using QListView::QListView;

    void keyboardSearch(const QString& search) override;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    bool m_searching = false;
};
