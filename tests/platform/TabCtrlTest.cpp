/*
 * Checks which tab a CTabCtrl reports as selected and when its dialog hears of a change. The
 * dialog is built from kTemplate, DDX_Control binds m_tab to the tab control, and the message map
 * sends SelChange to OnSelchange, which notes the selection.
 */
#include "platform/controls/TabCtrl.h"

#include "platform/dialog/Dialog.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

constexpr int kTabsId = 30;

constexpr DialogItem kItems[] = {
    {kTabsId, ItemKind::TabControl, "", 0, 0, 150, 80, ItemStyle::TabStop},
};
constexpr DialogTemplate kTemplate = {
    902, "Tabs", 150, 80, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

class TabsDialog : public CDialog
{
public:
    TabsDialog() : CDialog(kTemplate) {}

    CTabCtrl m_tab;
    std::vector<int> m_selections; // the selected tab at each change told

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kTabsId, m_tab); }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            ON(Notify::SelChange, kTabsId, &TabsDialog::OnSelchange),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnSelchange() { m_selections.push_back(m_tab.GetCurSel()); }
};

TEST(TabCtrl, OnlyTheUsersChoiceOfATabIsTold)
{
    TabsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.GetSafeHwnd()));
    CTabCtrl& tabs = dialog.m_tab;
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(tabs.InsertItem(0, "Second"), 0);
    EXPECT_EQ(tabs.InsertItem(0, "First"), 0);
    // An index past the end appends: 5 with two tabs gives 2.
    EXPECT_EQ(tabs.InsertItem(5, "Third"), 2);
    EXPECT_EQ(tabs.GetItemCount(), 3);
    // "Second" was selected as the first tab in and moved to 1 when "First" went before it, so 1
    // is the previous selection.
    EXPECT_EQ(tabs.SetCurSel(2), 1);
    EXPECT_EQ(tabs.SetCurSel(3), -1);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_TRUE(dialog.m_selections.empty());

    auto* bar = dialog.GetSafeHwnd()->findChild<QTabBar*>();
    EXPECT_EQ(bar->tabText(0), "First");
    // Tab 2 is selected here, so the click on tab 0 is a real change, and the handler already
    // reads 0.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(dialog.m_selections, std::vector<int>{0});
}

} // namespace
