#pragma once

// Inside the platform: the widget of an owner-drawn combo box item (ItemStyle::OwnerDrawFixed).
// The CComboBox bound to it measures its items, all of one height, and draws them: those of the
// dropped list and the selection in the closed field. Unbound, it draws as any combo box.

#include "platform/Types.h"

#include <QComboBox>

class CComboBox;

class OwnerDrawComboBox : public QComboBox
{
public:
    explicit OwnerDrawComboBox(QWidget* parent);

    // Has the bound control draw item `index` (-1: none) in `rect` with `painter`, which is
    // painting already; false when no control is bound.
    bool DrawItem(QPainter& painter, int index, const QRect& rect, UINT state) const;
    // The height of every item, as the bound control measures it.
    int ItemHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CComboBox* BoundControl() const;
};
