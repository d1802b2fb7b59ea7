// A multiple-selection list box: the user's clicks, Ctrl+A, Ctrl+Shift+A and the context menu's
// "Select All" and "Select None" change the selection, and each tells the dialog once; the
// program's own changes tell nobody.

#include "platform/controls/ListBox.h"
#include "platform/dialog/Dialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <optional>

namespace
{

using testing::ElementsAre;

constexpr int kListId = 50;

constexpr DialogItem kItems[] = {
    {kListId, ItemKind::ListBox, "", 4, 4, 60, 80,
     ItemStyle::MultipleSel | ItemStyle::VScroll | ItemStyle::Border | ItemStyle::TabStop},
};
constexpr DialogTemplate kTemplate = {
    904, "Stops", 70, 90, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

// A list of four f-stops, recording how many are selected at each change told.
class StopsDialog : public CDialog
{
public:
    StopsDialog() : CDialog(kTemplate) {}
    // A modeless dialog's window goes before the controls bound to it.
    ~StopsDialog() override { DestroyWindow(); }

    CListBox m_list;
    std::vector<int> m_selectedCounts;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kListId, m_list); }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            ON(Notify::SelChange, kListId, &StopsDialog::OnSelChange),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnSelChange() { m_selectedCounts.push_back(m_list.GetSelCount()); }
};

class ListBoxSelectionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        for (const char* stop : {"f/2.8", "f/4", "f/5.6", "f/8"})
            m_dialog.m_list.AddString(stop);
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetSafeHwnd()));
    }

    QListView* List() { return qobject_cast<QListView*>(m_dialog.m_list.GetSafeHwnd()); }

    void Click(int entry)
    {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                          List()->visualRect(List()->model()->index(entry, 0)).center());
    }

    // Opens the list's context menu, by mouse or by the menu key, and chooses `text` if it is
    // enabled; whether it was enabled, or nothing when no menu came.
    std::optional<bool> ChooseFromContextMenu(QContextMenuEvent::Reason reason, const QString& text)
    {
        std::optional<bool> enabled;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                if (action->text() == text) {
                    enabled = action->isEnabled();
                    if (action->isEnabled())
                        action->trigger();
                }
            }
            menu->close();
        });
        // The mouse's menu comes to the entries' area, the keyboard's to the focused list.
        QWidget* receiver = reason == QContextMenuEvent::Mouse ? List()->viewport() : List();
        QContextMenuEvent event(reason, QPoint(4, 4), receiver->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(receiver, &event);
        return enabled;
    }

    StopsDialog m_dialog;
};

TEST_F(ListBoxSelectionTest, EachChangeByTheUserTellsTheDialogOnce)
{
    m_dialog.m_list.SetSel(3); // the program's: not told
    Click(0);
    Click(1);
    Click(0);
    EXPECT_THAT(m_dialog.m_selectedCounts, ElementsAre(2, 3, 2));

    m_dialog.m_selectedCounts.clear();
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier); // all selected already: no change
    EXPECT_THAT(m_dialog.m_selectedCounts, ElementsAre(0, 4));
}

TEST_F(ListBoxSelectionTest, TheContextMenuSelectsAllOrNone)
{
    Click(2);
    m_dialog.m_selectedCounts.clear();
    EXPECT_EQ(ChooseFromContextMenu(QContextMenuEvent::Mouse, "Select &None"), true);
    EXPECT_EQ(m_dialog.m_list.GetSelCount(), 0);
    EXPECT_EQ(ChooseFromContextMenu(QContextMenuEvent::Keyboard, "Select &None"), false);
    EXPECT_EQ(ChooseFromContextMenu(QContextMenuEvent::Keyboard, "Select &All"), true);
    EXPECT_EQ(m_dialog.m_list.GetSelCount(), 4);
    EXPECT_THAT(m_dialog.m_selectedCounts, ElementsAre(0, 4));
}

// The program selects many entries at once: Qt's selection changes in one step, what was
// selected stays, entries the list does not hold are passed over, and the dialog hears nothing.
TEST_F(ListBoxSelectionTest, SelectItemsAddsEntriesInOneStep)
{
    Click(0);
    m_dialog.m_selectedCounts.clear();
    int changes = 0;
    QObject::connect(List()->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [&changes] { ++changes; });
    m_dialog.m_list.SelectItems({3, 2, 7, -1, 2});
    EXPECT_THAT(m_dialog.m_list.GetSelItems(), ElementsAre(0, 2, 3));
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(m_dialog.m_selectedCounts, testing::IsEmpty());
}

} // namespace
