#pragma once

// Inside the platform: the column headings of a list view, over its ListModel; a heading's image
// sits on its right when the column's format asks, and the column whose format carries a sort
// arrow (HDF_SORTUP, HDF_SORTDOWN) shows it as the header's sort indicator.

#include <QHeaderView>

class ListHeaderView : public QHeaderView
{
public:
    explicit ListHeaderView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    void ShowSortArrow();
};
