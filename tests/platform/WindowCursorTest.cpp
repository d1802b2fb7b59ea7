#include "platform/controls/Edit.h"
#include "platform/window/Cursor.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace
{

// A control that shows the hand while the mouse is over it, when told to.
class HandWhenAsked : public CEdit
{
public:
    bool m_bHand = false;

protected:
    bool OnSetCursor() override
    {
        if (m_bHand)
            SetCursor(*this, LoadCursor(IDC_HAND));
        return m_bHand;
    }
};

void MoveMouseOver(QWidget& widget, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// The window's own cursor holds wherever its control object sets none.
TEST(WindowCursor, BindingKeepsTheWindowsOwnCursor)
{
    QLineEdit field;
    field.resize(100, 20);
    HandWhenAsked control;
    control.SubclassWindow(&field);

    MoveMouseOver(field, QPoint(10, 10));
    EXPECT_EQ(field.cursor().shape(), Qt::IBeamCursor);

    control.m_bHand = true;
    MoveMouseOver(field, QPoint(12, 10));
    EXPECT_EQ(field.cursor().shape(), Qt::PointingHandCursor);

    control.m_bHand = false;
    MoveMouseOver(field, QPoint(14, 10));
    EXPECT_EQ(field.cursor().shape(), Qt::IBeamCursor);
}

} // namespace
