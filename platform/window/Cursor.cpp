/*
 * Maps system cursor ids to static records that hold a Qt shape; a handle is the address of such a
 * record, so it stays valid between calls.
 */
#include "platform/window/Cursor.h"

#include "platform/window/Wnd.h"

#include <QCursor>
#include <QWidget>

struct CursorResource {
    Qt::CursorShape shape;
};

HCURSOR LoadCursor(int systemCursorId)
{
    static constexpr CursorResource kArrow{Qt::ArrowCursor};
    static constexpr CursorResource kHand{Qt::PointingHandCursor};
    switch (systemCursorId) {
    case IDC_ARROW:
        return &kArrow;
    case IDC_HAND:
        return &kHand;
    default:
        return nullptr;
    }
}

void SetCursor(CWnd& window, HCURSOR cursor)
{
    // A null cursor, as LoadCursor gives for an unknown id, leaves the widget's cursor as it is.
    if (QWidget* widget = window.GetSafeHwnd(); widget && cursor)
        widget->setCursor(cursor->shape);
}

CPoint GetCursorPos()
{
    const QPoint position = QCursor::pos();
    return {position.x(), position.y()};
}
