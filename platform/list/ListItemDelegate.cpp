/*
 * Prepares the style options of list cells, with colours supplied by the view, and measures parts
 * of a cell from options filled the same way. Measuring therefore asks the view for colours too.
 */
#include "platform/list/ListItemDelegate.h"

#include "platform/draw/QtConversions.h"
#include "platform/draw/SystemColour.h"
#include "platform/list/ListView.h"

#include <QApplication>

ListItemDelegate::ListItemDelegate(ListView& view) : QStyledItemDelegate(&view), m_view(view) {}

QRect ListItemDelegate::SubElementRect(QStyle::SubElement element, QStyleOptionViewItem option,
                                       const QModelIndex& index, const QWidget* widget) const
{
    initStyleOption(&option, index);
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->subElementRect(element, &option, widget);
}

void ListItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const COLORREF defaultText = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF defaultBackground = GetSysColor(COLOR_WINDOW);
    COLORREF text = defaultText;
    COLORREF background = defaultBackground;
    m_view.CellColours(index.row(), index.column(), &text, &background);
    // Only a colour that differs from the system default is written, so other cells keep the text
    // and background Qt chose for them.
    if (text != defaultText)
        option->palette.setBrush(QPalette::Text, QColorOf(text));
    if (background != defaultBackground)
        option->backgroundBrush = QColorOf(background);
}

// Qt's own version toggles a check box on a click or key; returning false here leaves such events
// to the view.
bool ListItemDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                                   const QModelIndex&)
{
    return false;
}
