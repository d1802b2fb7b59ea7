/*
 * Checks how a dialog moves an integer and a text between its members and its edit fields, and
 * what happens when the typed integer is refused. Create fills the fields from the members, and
 * UpdateData(true) runs the same DoDataExchange in the other direction. A refused value brings up
 * one message box and ends the exchange before the later field is read.
 */
#include "UiTestSupport.h"
#include "platform/dialog/Dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCountId = 10;
constexpr int kNoteId = 11;

constexpr DialogItem kItems[] = {
    {kCountId, ItemKind::Edit, "", 10, 10, 40, 14, ItemStyle::Border | ItemStyle::TabStop},
    {kNoteId, ItemKind::Edit, "", 10, 30, 40, 14, ItemStyle::Border | ItemStyle::TabStop},
};
constexpr DialogTemplate kTemplate = {
    900, "Exchange", 100, 60, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

// A count that must lie in 1..9, then a note that is read after it.
class CountDialog : public CDialog
{
public:
    CountDialog() : CDialog(kTemplate) {}

    // Lies outside 1..9 but is still shown without a message: the range is applied when reading
    // back, not when filling the fields.
    int m_nCount = -7;
    std::string m_strNote = "as loaded";

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, kCountId, m_nCount);
        // Must follow the DDX_Text of the count, since it checks the value just read into
        // m_nCount.
        DDV_MinMaxInt(dx, m_nCount, 1, 9);
        DDX_Text(dx, kNoteId, m_strNote);
    }
};

TEST(DialogExchange, IntegersGoOutAsDigitsAndComeBackChecked)
{
    struct Case {
        const char* typed;
        const char* message; // nullptr: read
        int count;
    };
    // Surrounding spaces and a plus sign are accepted. 99999999999 has only digits but does not
    // fit an int, so it gets the integer message, not the range one. The count is compared only in
    // cases without a message.
    const Case cases[] = {
        {" 7 ", nullptr, 7},
        {"+9", nullptr, 9},
        {"7.5", "Please enter an integer.", 0},
        {"", "Please enter an integer.", 0},
        {"99999999999", "Please enter an integer.", 0},
        {"10", "Please enter an integer between 1 and 9.", 0},
        {"0", "Please enter an integer between 1 and 9.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        MessageBoxRecorder boxes;
        CountDialog dialog;
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        auto* count = dialog.GetSafeHwnd()->findChild<QLineEdit*>("item10");
        EXPECT_EQ(count->text(), "-7");
        count->setText(c.typed);
        dialog.SetDlgItemText(kNoteId, "typed");
        // Moves the focus away from the count, so finding it there later proves that the failed
        // exchange put it back.
        dialog.GetDlgItem(kNoteId)->SetFocus();

        const bool read = dialog.UpdateData(true);
        EXPECT_EQ(read, c.message == nullptr);
        if (read) {
            EXPECT_THAT(boxes.Texts(), IsEmpty());
            EXPECT_EQ(dialog.m_nCount, c.count);
            EXPECT_EQ(dialog.m_strNote, "typed");
            continue;
        }
        // The exchange stops at the failing field, which takes the focus with its text selected.
        EXPECT_THAT(boxes.Texts(), ElementsAre(c.message));
        EXPECT_EQ(boxes.boxes.front().type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_EQ(dialog.m_strNote, "as loaded");
        EXPECT_EQ(QApplication::focusWidget(), count);
        EXPECT_EQ(count->selectedText(), count->text());
    }
}

} // namespace
