/*
 * Passes tab calls to the tab widget behind the window handle; without one, the count is 0 and the
 * other calls return -1.
 */
#include "platform/controls/TabCtrl.h"

#include "platform/QtText.h"
#include "platform/controls/TabControl.h"

#include <QTabBar>

namespace
{

TabControl* TabsOf(HWND window)
{
    return dynamic_cast<TabControl*>(window);
}

} // namespace

int CTabCtrl::InsertItem(int index, std::string_view text)
{
    TabControl* tabs = TabsOf(GetSafeHwnd());
    // Qt appends the tab when the index is out of range, so the result can differ from `index`.
    return tabs ? tabs->InsertTab(index, QStringOf(text)) : -1;
}

int CTabCtrl::GetItemCount() const
{
    const TabControl* tabs = TabsOf(GetSafeHwnd());
    return tabs ? tabs->Bar()->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    const TabControl* tabs = TabsOf(GetSafeHwnd());
    return tabs ? tabs->Bar()->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    TabControl* tabs = TabsOf(GetSafeHwnd());
    // With 3 tabs, 0 to 2 are accepted; another index leaves the selection alone.
    if (!tabs || index < 0 || index >= tabs->Bar()->count())
        return -1;
    const int previous = tabs->Bar()->currentIndex();
    tabs->SetCurrentTab(index);
    return previous;
}
