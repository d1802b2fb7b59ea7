#pragma once

// Inside the platform: keeps a list view's first column at the left edge while the other columns
// scroll sideways, so that every row stays named (a lens, a distance). Two overlays show it, over
// the list's own model, selection and cell delegate: the cells, in the list's viewport, let the
// mouse through to the list, which answers for the first column there (ListView::indexAt); the
// heading, over the list's own, is clicked, sized and sorted with as the list's heading is.

#include <QObject>

class ListHeaderView;
class ListView;
class QTableView;

class FrozenColumn : public QObject
{
public:
    explicit FrozenColumn(ListView& list);

    // The width of the strip at the viewport's left edge that the first column holds; 0 while it
    // scrolls with the others: the list's only column, or one so wide that it would leave the
    // others too little room.
    int Width() const { return m_width; }

    // Catches up with the list's columns, size and scrolling.
    void Update();
    // The list's grid, image size and row height, for the cells.
    void CopyLook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListView& m_list;
    QTableView* m_cells;
    ListHeaderView* m_heading;
    int m_width = 0;
};
