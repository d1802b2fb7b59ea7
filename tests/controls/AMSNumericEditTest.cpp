/*
 * Feeds a numeric field with keys, pasted, dropped and composed text, cuts, undo and direct calls,
 * and checks the text and caret that remain. The field, a CAMSNumericEdit, is attached to a real
 * QLineEdit, and Qt events go to that line edit while messages go to the field. Most tests set a
 * starting state with Show, which goes past the field's repair, act once, and compare the result
 * with Marked in the same one-string notation. A derived fixture runs a field without sign and
 * decimals, and the last test builds its own field under a locale with a decimal comma.
 */
#include "controls/AMSNumericEdit.h"

#include "ScopedLocale.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace
{

// A field's text and selection written as one string: '|' is the caret, '[' and ']' enclose a
// selection. "12.|34" has the caret after the point; "1[2.3]4" selects "2.3".
struct MarkedText {
    QString text;
    int start = 0;
    int end = 0;
};

// Marks are not copied into the text, so the text's length so far is the position of the next
// mark. In "1[2.3]4" the '[' comes at length 1 and the ']' at length 4, which gives the text
// "12.34" with the selection 1 to 4. Without a mark the caret is at 0.
MarkedText Parse(std::string_view marked)
{
    MarkedText field;
    for (const char c : marked) {
        const auto at = static_cast<int>(field.text.size());
        if (c == '|')
            field.start = field.end = at;
        else if (c == '[')
            field.start = at;
        else if (c == ']')
            field.end = at;
        else
            field.text += QLatin1Char(c);
    }
    return field;
}

// The reverse of Parse, for comparing text and selection in one go. Selection positions are used
// as offsets into a std::string, which holds as long as the field contains ASCII alone.
std::string Marked(const CEdit& field)
{
    int start = 0;
    int end = 0;
    field.GetSel(start, end);
    std::string text = field.GetWindowText();
    if (start == end)
        return text.insert(static_cast<std::size_t>(start), "|");
    // The closing mark goes in first. Inserting '[' before it would shift the end by one.
    text.insert(static_cast<std::size_t>(end), "]");
    return text.insert(static_cast<std::size_t>(start), "[");
}

void SetClipboard(const char* text)
{
    QApplication::clipboard()->setText(QString::fromUtf8(text));
}

std::string Clipboard()
{
    return QApplication::clipboard()->text().toStdString();
}

void Press(QWidget& widget, QKeyCombination key)
{
    QTest::keyClick(&widget, key.key(), key.keyboardModifiers());
}

// Opens the edit's context menu and chooses the item `text` ("&Paste").
void ChooseFromContextMenu(QLineEdit& edit, const QString& text)
{
    bool chosen = false;
    // The timer is queued before the event is sent, and `chosen` is checked right after sendEvent
    // returns. So it has to fire while the menu is open, inside the menu's own event loop.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            // The item's text includes its '&', and a disabled item counts as not found, which
            // makes the expectation at the end fail.
            if (action->text() == text && action->isEnabled()) {
                action->trigger();
                chosen = true;
            }
        }
        // Triggering an action from code does not close the menu, and an open menu would keep its
        // event loop running.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &event);
    EXPECT_TRUE(chosen) << text.toStdString();
}

// A numeric field bound to a line edit in a window, beside another field to move the focus to.
class NumericFieldTest : public testing::Test
{
protected:
    explicit NumericFieldTest(int wholeDigits = 9, int decimalPlaces = 4)
        : m_field(wholeDigits, decimalPlaces)
    {
        // Moved down so that the two edits do not lie on top of each other.
        m_other.move(0, 40);
        m_field.SubclassWindow(&m_edit);
        m_window.show();
    }

    // Puts a text and selection in the line edit directly, past the field's repair.
    void Show(std::string_view marked)
    {
        const MarkedText field = Parse(marked);
        // Text first, selection second: setText moves the cursor to the end and drops any
        // selection. It also clears the undo history, so a case cannot undo into the one before
        // it.
        m_edit.setText(field.text);
        m_field.SetSel(field.start, field.end);
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // field goes before its line edit, and both edits leave the window before it is destroyed and
    // could delete them as its children.
    QWidget m_window;
    QLineEdit m_edit{&m_window};
    QLineEdit m_other{&m_window};
    CAMSNumericEdit m_field;
};

// One key press, with the states before and after it in the notation of MarkedText.
struct KeyCase {
    const char* before;
    QKeyCombination key;
    const char* after;
};

TEST_F(NumericFieldTest, KeysKeepTheShapeOfANumber)
{
    // Where an edit leaves too many digits, the rest is cut at the right. A point typed into
    // "123|456789" makes 456789 the decimals, and four of them stay: "123.4567". Removing the
    // point of "123456789.1234" joins 13 digits, and the first nine stay. In a full part a new
    // digit replaces the one after the caret, and at its end there is none to replace, so the key
    // does nothing. A minus leaves the selection on the same digits.
    const KeyCase cases[] = {
        // whole digits: at most 9, a full whole part is typed over
        {"123456789|", Qt::Key_5, "123456789|"},
        {"|123456789", Qt::Key_5, "5|23456789"},
        {"12|3", Qt::Key_4, "124|3"},
        {"12345678|.1234", Qt::Key_9, "123456789|.1234"},
        {"123456789|.5", Qt::Key_1, "123456789|.5"},
        {"-123456789|", Qt::Key_1, "-123456789|"},
        {"-|123456789", Qt::Key_5, "-5|23456789"},
        {"|-123456789", Qt::Key_5, "-5|23456789"},
        {"[-123456789]", Qt::Key_5, "5|"},
        // decimals: at most 4, full decimals are typed over
        {"1.2|", Qt::Key_3, "1.23|"},
        {"12.3456|", Qt::Key_9, "12.3456|"},
        {"12.|3456", Qt::Key_9, "12.9|456"},
        {"12.34[56]", Qt::Key_7, "12.347|"},
        // the point: typed once, then the caret jumps past it
        {"|", Qt::Key_Period, ".|"},
        {"12|", Qt::Key_Period, "12.|"},
        {"1|2.34", Qt::Key_Period, "12.|34"},
        {"12|.34", Qt::Key_Period, "12.|34"},
        {"123|456789", Qt::Key_Period, "123.|4567"},
        {"1[2.3]4", Qt::Key_Period, "1.|4"},
        {"1[2.3]", Qt::Key_Period, "1.|"},
        // the minus sign: inserted at the start, toggled anywhere else
        {"|", Qt::Key_Minus, "-|"},
        {"|5", Qt::Key_Minus, "-|5"},
        {"|-5", Qt::Key_Minus, "-|5"},
        {"5|", Qt::Key_Minus, "-5|"},
        {"-5|", Qt::Key_Minus, "5|"},
        {"1[23]", Qt::Key_Minus, "-1[23]"},
        // other printable characters are refused
        {"|", Qt::Key_A, "|"},
        {"|", Qt::Key_Space, "|"},
        {"1|2", Qt::Key_Comma, "1|2"},
        // deleting, and cutting and pasting by keyboard, end in a valid text
        {"123456789.|1234", Qt::Key_Backspace, "123456789|"},
        {"-|5", Qt::Key_Backspace, "|5"},
        {"1[2.34]", Qt::Key_Delete, "1|"},
        {"123456789|.1234", Qt::Key_Delete, "123456789|"},
        {"123456789[.]1234", Qt::CTRL | Qt::Key_X, "123456789|"},
        {"123456789[.]1234", Qt::SHIFT | Qt::Key_Delete, "123456789|"},
        // other keys are the edit's own
        {"12|", Qt::Key_Home, "|12"},
    };
    for (const KeyCase& keyCase : cases) {
        Show(keyCase.before);
        Press(m_edit, keyCase.key);
        EXPECT_EQ(Marked(m_field), keyCase.after)
            << keyCase.before << " + " << QKeySequence(keyCase.key).toString().toStdString();
    }
}

TEST_F(NumericFieldTest, CharactersOutsideAsciiAreRefused)
{
    // An accented letter, an Arabic-Indic three, a full-width five, the Unicode minus sign.
    for (const char* typed : {"é", "٣", "５", "−"}) {
        Show("1|");
        // The text is passed along with an unknown key because these characters have no plain key
        // to press. Some of them are digits to Unicode, so a field that asked merely for "a digit"
        // would let them in.
        QTest::sendKeyEvent(QTest::Click, &m_edit, Qt::Key_unknown, QString::fromUtf8(typed),
                            Qt::NoModifier);
        EXPECT_EQ(Marked(m_field), "1|") << typed;
    }
}

TEST_F(NumericFieldTest, SetTextAndMakeValidTextKeepTheValidPart)
{
    // Characters that do not fit are skipped and the scan goes on: "abc12.3.4xyz" loses its
    // letters and second point, and the 4 becomes a decimal. A minus met during the scan moves to
    // the front, as in "5-", and two count as one. Unfinished numbers such as "-" and "." are
    // valid, since a user passes through them while typing, and leading zeros stay.
    const struct {
        const char* text;
        const char* valid;
    } cases[] = {
        {"abc12.3.4xyz", "12.34"},
        {"1234567890123", "123456789"},
        {"1.234567", "1.2345"},
        {"1234567890.12", "123456789.12"},
        {"5-", "-5"},
        {"--5", "-5"},
        {"1.23456-", "1.2345"}, // the scan ends at the fifth decimal
        {"1,5", "15"},
        {"1 234.5", "1234.5"},
        {"é5", "5"},
        {"-", "-"},
        {".", "."},
        {"-.5", "-.5"},
        {"007", "007"},
        {"", ""},
    };
    for (const auto& valid : cases) {
        // The same raw text goes in by two ways: straight into the line edit for MakeValidText to
        // clean, and through SetWindowText, which has to store the cleaned form itself.
        m_edit.setText(QString::fromUtf8(valid.text));
        EXPECT_EQ(m_field.MakeValidText(), valid.valid) << valid.text;
        m_field.SetWindowText(valid.text);
        EXPECT_EQ(m_field.GetWindowText(), valid.valid) << valid.text;
    }
}

TEST_F(NumericFieldTest, PasteKeepsTheValidPart)
{
    // The paste message puts the caret back where it was; Ctrl+V is a typed character, repaired
    // with the caret after the pasted text.
    const struct {
        const char* way;
        // A callable, since one way goes through the menu and the others press keys. The menu item
        // is looked up by QLineEdit's own translation, so the test does not depend on the
        // language.
        std::function<void()> paste;
        const char* after;
    } ways[] = {
        {"context menu", [this] { ChooseFromContextMenu(m_edit, QLineEdit::tr("&Paste")); },
         "|12.34"},
        {"Shift+Insert", [this] { Press(m_edit, Qt::SHIFT | Qt::Key_Insert); }, "|12.34"},
        {"Ctrl+V", [this] { Press(m_edit, Qt::CTRL | Qt::Key_V); }, "12.34|"},
    };
    for (const auto& way : ways) {
        SetClipboard("abc12.3.4xyz");
        Show("|");
        way.paste();
        EXPECT_EQ(Marked(m_field), way.after) << way.way;
    }
}

TEST_F(NumericFieldTest, CutAndClearRemoveOnlyASelection)
{
    const struct {
        const char* name;
        // Cut and Clear have the same signature, so the table can hold either as a member pointer
        // to be called on the field.
        void (CEdit::*message)();
        const char* before;
        const char* after;
        // The clipboard starts as "kept". Clear must leave it so, and so must a cut with nothing
        // selected, while cutting the point puts "." there, however the remaining text is
        // repaired.
        const char* clipboard;
    } cases[] = {
        {"cut without a selection", &CEdit::Cut, "12|.34", "12|.34", "kept"},
        {"clear without a selection", &CEdit::Clear, "12|.34", "12|.34", "kept"},
        {"cut of the point", &CEdit::Cut, "123456789[.]1234", "123456789|", "."},
        {"clear of the point", &CEdit::Clear, "123456789[.]1234", "123456789|", "kept"},
        {"clear to the end", &CEdit::Clear, "1[2.34]", "1|", "kept"},
    };
    for (const auto& edit : cases) {
        SetClipboard("kept");
        Show(edit.before);
        (m_field.*edit.message)();
        EXPECT_EQ(Marked(m_field), edit.after) << edit.name;
        EXPECT_EQ(Clipboard(), edit.clipboard) << edit.name;
    }
}

TEST_F(NumericFieldTest, DropAndInputMethodTextIsRepaired)
{
    Show("|");
    QMimeData dropped;
    dropped.setText("x-1.2.3");
    // The application delivers a drop only to the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m_edit, &enter);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&m_edit, &drop);
    // The 'x' and the second point are dropped from "x-1.2.3". The caret stays in front, where it
    // was before the drop.
    EXPECT_EQ(Marked(m_field), "|-1.23");

    Show("5|");
    QInputMethodEvent commit;
    commit.setCommitString("a.7.7");
    QApplication::sendEvent(&m_edit, &commit);
    // The edit holds "5a.7.7" before the repair, which removes the letter and the second point.
    // The caret stays after the 5.
    EXPECT_EQ(Marked(m_field), "5|.77");
}

TEST_F(NumericFieldTest, UndoAndRedoReachOnlyValidTexts)
{
    Show("|");
    // The text grows to "123", becomes "-123", and after Left the point splits it into "-12.3".
    // The 4 makes "-12.43", Backspace at the end takes the 3 away, and 5, 6 and 7 fill the four
    // decimals. The 8 finds them full and is refused.
    for (const QKeyCombination key :
         {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Minus, Qt::Key_Left, Qt::Key_Period, Qt::Key_4,
          Qt::Key_End, Qt::Key_Backspace, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8}) {
        Press(m_edit, key);
    }
    const std::string edited = m_field.GetWindowText();
    ASSERT_EQ(edited, "-12.4567");

    std::set<std::string> undone;
    for (int step = 0; step < 12; ++step) {
        Press(m_edit, Qt::CTRL | Qt::Key_Z);
        const std::string text = m_field.GetWindowText();
        // A text that MakeValidText returns unchanged is already valid, so this checks each stop
        // on the way without listing them.
        EXPECT_EQ(m_field.MakeValidText(), text) << "after undo " << step;
        undone.insert(text);
    }
    // Guards against an undo that does nothing, or one that jumps back in a single step: both
    // would show valid texts too.
    EXPECT_GT(undone.size(), 2u);
    for (int step = 0; step < 12; ++step) {
        Press(m_edit, Qt::CTRL | Qt::Key_Y);
        EXPECT_EQ(m_field.MakeValidText(), m_field.GetWindowText()) << "after redo " << step;
    }
    // The redo steps have to lead all the way back to the text that was typed.
    EXPECT_EQ(m_field.GetWindowText(), edited);

    // A repaired text cannot be undone into the invalid text the edit made first.
    Show("123|456789");
    Press(m_edit, Qt::Key_Period);
    // The line edit first held "123.456789" and the field cut it to "123.4567". Both ways to undo
    // are tried, the key and the field's own Undo, and the six decimals must not come back.
    Press(m_edit, Qt::CTRL | Qt::Key_Z);
    m_field.Undo();
    EXPECT_EQ(m_field.GetWindowText(), "123.4567");
}

TEST_F(NumericFieldTest, LeavingTheFieldKeepsItsText)
{
    m_window.activateWindow();
    // A widget has the keyboard focus only while its window is active, so the focus checks below
    // mean nothing before that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    // Texts that tidying would change: an empty field could become 0, "12." could lose its point,
    // "007" its zeros and "-0.5000" its last digits.
    for (const char* text : {"", "-", ".", "-.", "12.", "007", "-0.5000"}) {
        Show(text);
        m_edit.setFocus();
        ASSERT_TRUE(m_edit.hasFocus());
        m_other.setFocus();
        ASSERT_FALSE(m_edit.hasFocus());
        EXPECT_EQ(m_field.GetWindowText(), text);
    }
}

TEST_F(NumericFieldTest, ReadOnlyFieldChangesByNoKeyAndNoMessage)
{
    m_field.SetReadOnly();
    // Something to paste, so that a paste getting through would show as "174".
    SetClipboard("7");
    const QKeyCombination keys[] = {
        Qt::Key_5,
        Qt::Key_Minus,
        Qt::Key_Period,
        Qt::Key_Backspace,
        Qt::Key_Delete,
        Qt::CTRL | Qt::Key_V,
        Qt::CTRL | Qt::Key_X,
        Qt::SHIFT | Qt::Key_Insert,
        Qt::SHIFT | Qt::Key_Delete,
    };
    for (const QKeyCombination key : keys) {
        // With "2.3" selected a key that got through would change the text: 5 would give "154",
        // Delete "14" and minus "-12.34".
        Show("1[2.3]4");
        Press(m_edit, key);
        EXPECT_EQ(m_field.GetWindowText(), "12.34") << QKeySequence(key).toString().toStdString();
    }
    // Calls from code take another path than keys, so they are tried separately.
    for (void (CEdit::*message)() : {&CEdit::Cut, &CEdit::Clear, &CEdit::Paste}) {
        Show("1[2.3]4");
        (m_field.*message)();
        EXPECT_EQ(m_field.GetWindowText(), "12.34");
    }
}

// A field without negatives (a negative whole-digit count) and without decimals.
class WholeNumberFieldTest : public NumericFieldTest
{
protected:
    // The sign of the count forbids negatives and its size is the limit: -3 allows three whole
    // digits, as "1234" becoming "123" shows.
    WholeNumberFieldTest() : NumericFieldTest(-3, 0) {}
};

TEST_F(WholeNumberFieldTest, RefusesTheMinusSignAndThePoint)
{
    // The minus is skipped, but the point ends the number: the 5 is dropped with it and does not
    // join the whole part as "125".
    m_field.SetWindowText("-12.5");
    EXPECT_EQ(m_field.GetWindowText(), "12");
    m_field.SetWindowText("1234");
    EXPECT_EQ(m_field.GetWindowText(), "123");
    for (const QKeyCombination key : {Qt::Key_Minus, Qt::Key_Period}) {
        Show("1|2");
        Press(m_edit, key);
        EXPECT_EQ(Marked(m_field), "1|2") << QKeySequence(key).toString().toStdString();
    }
}

TEST(NumericFieldLocaleTest, TakesTheUsersDecimalSymbol)
{
    // Set before the edit and the field are made, so that both begin under the locale with the
    // decimal comma.
    const ScopedEnvironment locale("LC_ALL", kCommaLocale);
    QLineEdit edit;
    CAMSNumericEdit field(9, 4);
    field.SubclassWindow(&edit);
    edit.show();

    // Text set from code follows the symbol strictly. The '.' is dropped like any other stray
    // character, leaving "15", while the comma below starts the decimals.
    field.SetWindowText("1.5");
    EXPECT_EQ(field.GetWindowText(), "15");
    field.SetWindowText("-1,23456");
    EXPECT_EQ(field.GetWindowText(), "-1,2345");

    // A typed '.', from the keypad too, is the decimal symbol there, by the same rules.
    const KeyCase cases[] = {
        {"12|", Qt::Key_Comma, "12,|"},
        {"1|2,5", Qt::Key_Comma, "12,|5"},
        {"12|", Qt::Key_Period, "12,|"},
        {"1|2,5", Qt::Key_Period, "12,|5"},
        {"1[2,5]", Qt::Key_Comma, "1,|"},
        {"1[2,5]", Qt::Key_Period, "1,|"},
        {"123456789|", Qt::Key_Period | Qt::KeypadModifier, "123456789,|"},
        {"5|", Qt::Key_Minus, "-5|"},
    };
    for (const KeyCase& keyCase : cases) {
        // Does by hand what Show does in the fixture, as this test has an edit and a field of its
        // own.
        const MarkedText before = Parse(keyCase.before);
        edit.setText(before.text);
        field.SetSel(before.start, before.end);
        Press(edit, keyCase.key);
        EXPECT_EQ(Marked(field), keyCase.after) << keyCase.before;
    }

    // Typed as a user would: "2.5" is two and a half.
    edit.clear();
    QTest::keyClicks(&edit, "2.5");
    EXPECT_EQ(Marked(field), "2,5|");
    // Pasted text keeps its rule: a '.' there is no decimal symbol.
    edit.clear();
    SetClipboard("2.5");
    // Uses the platform's standard paste keys, so the text arrives as a paste and not as typed
    // characters.
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(field.GetWindowText(), "25");
}

} // namespace
