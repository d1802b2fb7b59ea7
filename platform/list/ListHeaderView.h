#pragma once

// Inside the platform: the column headings of a list view, over its ListModel; a heading's image
// sits on its right when the column's format asks.

#include <QHeaderView>

class ListHeaderView : public QHeaderView
{
public:
    explicit ListHeaderView(QWidget* parent);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
