/*
 * Drives an up-down control and the edit field beside it with simulated clicks and keys, and
 * checks that the field's text and the control's position stay in step. SetUp creates and shows a
 * new dialog for each test, and Field and Arrow find the Qt widgets inside it by object name.
 */
#include "platform/controls/SpinButtonCtrl.h"
#include "platform/dialog/Dialog.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace
{

constexpr int kFieldId = 20;
constexpr int kUpDownId = 21;

// Nothing here names the buddy; the tests expect it to be the field listed just before the
// up-down.
constexpr DialogItem kItems[] = {
    {kFieldId, ItemKind::Edit, "", 10, 10, 40, 14, ItemStyle::Border | ItemStyle::TabStop},
    {kUpDownId, ItemKind::UpDown, "", 50, 10, 10, 14, 0},
};
constexpr DialogTemplate kTemplate = {
    901, "Up-down", 100, 40, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

class UpDownDialog : public CDialog
{
public:
    UpDownDialog() : CDialog(kTemplate) {}

    CSpinButtonCtrl m_spin;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kUpDownId, m_spin); }
};

class UpDownTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test's body, so no test runs without a shown window.
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetSafeHwnd()));
    }

    QLineEdit* Field() { return m_dialog.GetSafeHwnd()->findChild<QLineEdit*>("item20"); }
    QToolButton* Arrow(const char* name)
    {
        return m_dialog.GetSafeHwnd()->findChild<QWidget*>("item21")->findChild<QToolButton*>(name);
    }

    UpDownDialog m_dialog;
};

// The up arrow adds one; the range is 0..100, and a number typed outside it is brought in first.
TEST_F(UpDownTest, StepsTheNumberInItsBuddyWithinZeroToHundred)
{
    struct Case {
        const char* typed;
        const char* arrow;
        const char* shown;
    };
    // 250 is first brought to 100, then down gives 99; -3 becomes 0, then up gives 1.
    const Case cases[] = {
        {"5", "up", "6"},     {"5", "down", "4"},    {"0", "down", "0"},
        {"100", "up", "100"}, {"250", "down", "99"}, {"-3", "up", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.arrow);
        Field()->setText(c.typed);
        QTest::mouseClick(Arrow(c.arrow), Qt::LeftButton);
        EXPECT_EQ(Field()->text(), c.shown);
    }
}

TEST_F(UpDownTest, ArrowKeysInTheBuddyStepItAndTextWithoutANumberKeepsThePosition)
{
    EXPECT_EQ(m_dialog.m_spin.GetBuddy()->GetSafeHwnd(), Field());
    m_dialog.m_spin.SetPos(42);
    EXPECT_EQ(Field()->text(), "42");
    QTest::keyClick(Field(), Qt::Key_Up);
    QTest::keyClick(Field(), Qt::Key_Up);
    QTest::keyClick(Field(), Qt::Key_Down);
    EXPECT_EQ(Field()->text(), "43");
    EXPECT_EQ(m_dialog.m_spin.GetPos(), 43);

    // Without a number in the text the position stays 43, and the next step counts from there to
    // 44.
    Field()->setText("mm");
    EXPECT_EQ(m_dialog.m_spin.GetPos(), 43);
    QTest::keyClick(Field(), Qt::Key_Up);
    EXPECT_EQ(Field()->text(), "44");
    // SetPos returns the position before the call and limits 500 to 100.
    EXPECT_EQ(m_dialog.m_spin.SetPos(500), 44);
    EXPECT_EQ(Field()->text(), "100");
}

} // namespace
