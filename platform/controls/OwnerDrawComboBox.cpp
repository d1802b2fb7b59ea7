#include "platform/controls/OwnerDrawComboBox.h"

#include "platform/controls/ComboBox.h"
#include "platform/draw/PainterDC.h"
#include "platform/window/WindowHook.h"
#include "platform/window/WindowTree.h"

#include <QListView>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace
{

// The dropped list's items, drawn and measured by the combo box's control.
class OwnerDrawDelegate : public QStyledItemDelegate
{
public:
    explicit OwnerDrawDelegate(OwnerDrawComboBox& combo)
        : QStyledItemDelegate(&combo), m_combo(combo)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const UINT state = (option.state & QStyle::State_Selected) ? ODS_SELECTED : 0;
        if (!m_combo.DrawItem(*painter, index.row(), option.rect, state))
            QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_combo.ItemHeight()};
    }

private:
    const OwnerDrawComboBox& m_combo;
};

} // namespace

OwnerDrawComboBox::OwnerDrawComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new OwnerDrawDelegate(*this));
    // All items are of one height: the list lays out a thousand faces at once.
    if (auto* list = qobject_cast<QListView*>(view()))
        list->setUniformItemSizes(true);
}

CComboBox* OwnerDrawComboBox::BoundControl() const
{
    return dynamic_cast<CComboBox*>(WindowHook::WindowOf(this));
}

bool OwnerDrawComboBox::DrawItem(QPainter& painter, int index, const QRect& rect, UINT state) const
{
    CComboBox* control = BoundControl();
    if (!control)
        return false;
    PainterDC dc(painter);
    DRAWITEMSTRUCT item{
        index,
        state,
        &dc,
        {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()}};
    control->DrawItem(&item);
    return true;
}

int OwnerDrawComboBox::ItemHeight() const
{
    MEASUREITEMSTRUCT measure{0, static_cast<UINT>(WindowTree::ComboItemHeight(this))};
    if (CComboBox* control = BoundControl())
        control->MeasureItem(&measure);
    return static_cast<int>(measure.itemHeight);
}

// The frame and the arrow are the style's; the selection in the field is the control's to draw,
// highlighted while the closed combo box has the focus.
void OwnerDrawComboBox::paintEvent(QPaintEvent* event)
{
    if (!BoundControl()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    UINT state = ODS_COMBOBOXEDIT;
    if (hasFocus() && !view()->isVisible())
        state |= ODS_SELECTED | ODS_FOCUS;
    DrawItem(painter, currentIndex(), field, state);
}
