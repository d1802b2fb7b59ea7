/*
 * Carries out the list calls on the QComboBox behind the window handle, which holds all the items,
 * their data texts and the selection; nothing is kept here. Each call looks the widget up anew and
 * gives CB_ERR, 0, false or an empty string when there is none. Binding adds the type-ahead
 * helper, and EnlargeDropDown works from outside through the control's public methods.
 */
#include "platform/controls/ComboBox.h"

#include "platform/QtText.h"
#include "platform/controls/ComboTypeAhead.h"
#include "platform/window/WindowTree.h"

#include <QComboBox>

namespace
{

QComboBox* ComboOf(HWND window)
{
    return qobject_cast<QComboBox*>(window);
}

} // namespace

void CComboBox::ResetContent()
{
    if (QComboBox* combo = ComboOf(GetSafeHwnd()))
        combo->clear();
}

int CComboBox::AddString(std::string_view text)
{
    QComboBox* combo = ComboOf(GetSafeHwnd());
    if (!combo)
        return CB_ERR;
    const int selected = combo->currentIndex();
    combo->addItem(QStringOf(text));
    // Qt selects the first item added to an empty list; here a list starts without selection.
    combo->setCurrentIndex(selected);
    return combo->count() - 1;
}

int CComboBox::GetCount() const
{
    const QComboBox* combo = ComboOf(GetSafeHwnd());
    return combo ? combo->count() : 0;
}

std::string CComboBox::GetLBText(int index) const
{
    const QComboBox* combo = ComboOf(GetSafeHwnd());
    return combo ? combo->itemText(index).toStdString() : std::string();
}

bool CComboBox::SetItemDataText(int index, std::string_view data)
{
    QComboBox* combo = ComboOf(GetSafeHwnd());
    if (!combo || index < 0 || index >= combo->count())
        return false;
    // Stored under Qt's user role, apart from the shown text, so neither search below looks at it.
    combo->setItemData(index, QStringOf(data));
    return true;
}

std::string CComboBox::GetItemDataText(int index) const
{
    const QComboBox* combo = ComboOf(GetSafeHwnd());
    return combo ? combo->itemData(index).toString().toStdString() : std::string();
}

int CComboBox::GetCurSel() const
{
    const QComboBox* combo = ComboOf(GetSafeHwnd());
    return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* combo = ComboOf(GetSafeHwnd());
    if (!combo || index < -1 || index >= combo->count())
        return CB_ERR;
    // Qt keeps its activated signal for the user's choices, so selecting from code does not emit
    // it; ComboTypeAhead has to emit it by hand.
    combo->setCurrentIndex(index);
    return index;
}

int CComboBox::SelectString(int startAfter, std::string_view prefix)
{
    QComboBox* combo = ComboOf(GetSafeHwnd());
    if (!combo)
        return CB_ERR;
    const QString wanted = QStringOf(prefix);
    // With startAfter 2 the search begins at item 3, and it does not wrap round to the top. The
    // lower bound of 0 also covers values below -1.
    for (int index = std::max(startAfter + 1, 0); index < combo->count(); ++index) {
        if (combo->itemText(index).startsWith(wanted, Qt::CaseInsensitive)) {
            combo->setCurrentIndex(index);
            return index;
        }
    }
    return CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, std::string_view text) const
{
    const QComboBox* combo = ComboOf(GetSafeHwnd());
    if (!combo)
        return CB_ERR;
    const QString wanted = QStringOf(text);
    for (int index = std::max(startAfter + 1, 0); index < combo->count(); ++index) {
        // The whole text must match: "Ab" finds "AB" but not "Abc", which SelectString would
        // accept.
        if (combo->itemText(index).compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
    }
    return CB_ERR;
}

int CComboBox::GetItemHeight(int) const
{
    const QComboBox* combo = ComboOf(GetSafeHwnd());
    return combo ? WindowTree::ComboItemHeight(combo) : CB_ERR;
}

void CComboBox::PreSubclassWindow()
{
    // The helper belongs to the subclass context, its parent object, so no pointer to it is kept
    // here.
    if (QComboBox* combo = ComboOf(GetSafeHwnd()))
        new ComboTypeAhead(*combo, SubclassContext());
}

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}

void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}

void EnlargeDropDown(CComboBox& list, int items)
{
    CRect rect;
    list.GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates while MoveWindow takes the parent's; without this
    // step the list would jump by the parent's position.
    if (CWnd* parent = list.GetParent())
        parent->ScreenToClient(&rect);
    // With a closed height of 24, a field height of 20 and 5 items, the new height is 24 + 5 * 20
    // = 124.
    list.MoveWindow(rect.left, rect.top, rect.Width(),
                    rect.Height() + items * list.GetItemHeight(-1));
}
