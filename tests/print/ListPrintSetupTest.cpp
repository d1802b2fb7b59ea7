/*
 * Drives the list's print setup dialog the way a user would, with synthetic key presses and mouse
 * clicks, and checks what comes back in the setup object's members. The fixture fills those
 * members, then Run shows the dialog modally and hands its window to a lambda. Each lambda ends by
 * closing the dialog, and the members and the recorded message boxes are mostly checked after
 * that. The last test does without the dialog and creates the headers page by itself.
 */
#include "print/ListPrintSetup.h"

#include "UiTestSupport.h"
#include "platform/draw/FontFaces.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/WinApp.h"
#include "res/Resource.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Looks a control up by its object name, so id 5 is searched for as "item5". Widget must match the
// control's real class: a QPlainTextEdit asked for as a QLineEdit is not found. The expectation is
// not fatal, so the result is null in that case. Controls on a hidden page are found too.
template <class Widget = QWidget> Widget* Item(QWidget& window, int id)
{
    Widget* item = window.findChild<Widget*>(QStringLiteral("item%1").arg(id));
    EXPECT_NE(item, nullptr) << id;
    return item;
}

// Clears the field first so that the text replaces the loaded value. The characters arrive as key
// events, as from a keyboard, and an empty text leaves the field empty.
void Type(QWidget& window, int id, const QString& text)
{
    QLineEdit* field = Item<QLineEdit>(window, id);
    field->clear();
    QTest::keyClicks(field, text);
}

// The size fields are editable combo boxes, so typing goes to the line edit inside them and is not
// bound to the listed sizes.
void TypeSize(QWidget& window, int id, const QString& text)
{
    QLineEdit* field = Item<QComboBox>(window, id)->lineEdit();
    field->clear();
    QTest::keyClicks(field, text);
}

// Clicks the middle of the tab. Index 0 is the page with the texts and fonts, index 1 the one with
// the margins.
void ShowTab(QWidget& window, int index)
{
    QTabBar* tabs = window.findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}

void Click(QWidget& window, int id)
{
    QTest::mouseClick(Item<QPushButton>(window, id), Qt::LeftButton);
}

// The values as the list printing loads them, each margin different.
void Load(CListPrintSetup& setup)
{
    // With four different numbers, two margins swapped on the way into or out of the dialog show
    // up as a failure.
    setup.m_page2.m_nLeft = 11;
    setup.m_page2.m_nTop = 12;
    setup.m_page2.m_nRight = 13;
    setup.m_page2.m_nBottom = 14;
    setup.m_page1.m_strHeaderFont = "Liberation Sans";
    setup.m_page1.m_strFooterFont = "Liberation Serif";
    setup.m_page1.m_strContentFont = "Liberation Mono";
    setup.m_page1.m_nHeaderFontSize = 12;
    setup.m_page1.m_nFooterFontSize = 6;
    setup.m_page1.m_nContentFontSize = 8;
    // Line breaks are CR LF in the members, while the edit control works with a plain LF.
    setup.m_page1.m_strHeader = "Hyperfocal Chart\r\nLens: 50 mm";
    setup.m_page1.m_strFooter = "Mirsek.DOF";
    setup.m_page1.m_strPageFormat = "Page %d of %d";
}

// Googletest builds a new fixture for each test, so neither the values nor the recorded boxes
// carry over from one test to the next. Within a test that runs the dialog several times they do,
// which is why such loops call Load again.
class ListPrintSetupTest : public ::testing::Test
{
protected:
    void SetUp() override { Load(m_setup); }

    // Runs the dialog, handing its shown window to `steps`; DoModal's answer.
    int Run(const std::function<void(QWidget& window)>& steps)
    {
        // Has to be in place before DoModal, which returns only once the dialog is closed. The
        // steps therefore run while DoModal is still waiting, and holding them by reference is
        // enough.
        const ModalRunScope modalRun([&steps](CDialog& dialog) {
            // The focus checks in the steps need an active window. ASSERT_TRUE leaves only this
            // lambda, so the steps are skipped if the window does not become active.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
            steps(*dialog.GetSafeHwnd());
        });
        return m_setup.DoModal();
    }

    CListPrintSetup m_setup;
    // Collects the message boxes of all runs in one test, so a loop has to clear it between its
    // cases.
    MessageBoxRecorder m_boxes;
};

// Reads every field as loaded, changes some of them and confirms with OK. The footer text, its
// font and size and the header font are left alone, to show that untouched values come back as
// they were.
TEST_F(ListPrintSetupTest, ShowsTheValuesAndGivesBackWhatTheUserChanged)
{
    const int result = Run([](QWidget& window) {
        EXPECT_EQ(Item<QPlainTextEdit>(window, IDC_PRINT_HEADER_TEXT)->toPlainText(),
                  "Hyperfocal Chart\nLens: 50 mm");
        EXPECT_EQ(Item<QPlainTextEdit>(window, IDC_PRINT_FOOTER_TEXT)->toPlainText(), "Mirsek.DOF");
        EXPECT_EQ(Item<QLineEdit>(window, IDC_PRINT_PAGE_FORMAT)->text(), "Page %d of %d");
        EXPECT_EQ(Item<QComboBox>(window, IDC_PRINT_HEADER_FONT)->currentText(), "Liberation Sans");
        EXPECT_EQ(Item<QComboBox>(window, IDC_PRINT_FOOTER_FONT)->currentText(),
                  "Liberation Serif");
        EXPECT_EQ(Item<QComboBox>(window, IDC_PRINT_CONTENT_FONT)->currentText(),
                  "Liberation Mono");
        EXPECT_EQ(Item<QComboBox>(window, IDC_PRINT_HEADER_SIZE)->currentText(), "12");
        EXPECT_EQ(Item<QComboBox>(window, IDC_PRINT_FOOTER_SIZE)->currentText(), "6");
        EXPECT_EQ(Item<QComboBox>(window, IDC_PRINT_CONTENT_SIZE)->currentText(), "8");
        QComboBox* sizes = Item<QComboBox>(window, IDC_PRINT_CONTENT_SIZE);
        QStringList listed;
        // Joined into one string, the listed sizes are compared for content and order at once.
        for (int index = 0; index < sizes->count(); ++index)
            listed << sizes->itemText(index);
        EXPECT_EQ(listed.join(' '), "6 8 9 10 11 12 14 16 18 20 22");
        EXPECT_EQ(Item<QLineEdit>(window, IDC_MARGIN_LEFT)->text(), "11");
        EXPECT_EQ(Item<QLineEdit>(window, IDC_MARGIN_TOP)->text(), "12");
        EXPECT_EQ(Item<QLineEdit>(window, IDC_MARGIN_RIGHT)->text(), "13");
        EXPECT_EQ(Item<QLineEdit>(window, IDC_MARGIN_BOTTOM)->text(), "14");

        QPlainTextEdit* header = Item<QPlainTextEdit>(window, IDC_PRINT_HEADER_TEXT);
        // Typed text goes in at the cursor, which is moved so that "f/8" becomes a third line
        // after "Lens: 50 mm".
        header->moveCursor(QTextCursor::End);
        QTest::keyClick(header, Qt::Key_Return);
        QTest::keyClicks(header, "f/8");
        Type(window, IDC_PRINT_PAGE_FORMAT, "%d/%d");
        EXPECT_TRUE(
            ChooseItem(Item<QComboBox>(window, IDC_PRINT_CONTENT_FONT), "Liberation Serif"));
        EXPECT_TRUE(ChooseItem(Item<QComboBox>(window, IDC_PRINT_CONTENT_SIZE), "10"));
        TypeSize(window, IDC_PRINT_HEADER_SIZE, "14");
        ShowTab(window, 1);
        // The margins try the edges of what is accepted: 0 and 300 are the limits for left and
        // right, the top takes a negative number, and the blanks around 25 are ignored.
        Type(window, IDC_MARGIN_LEFT, "0");
        Type(window, IDC_MARGIN_TOP, "-4");
        Type(window, IDC_MARGIN_RIGHT, "300");
        Type(window, IDC_MARGIN_BOTTOM, " 25 ");
        Click(window, IDOK);
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
    const CListPrintPage1& page1 = m_setup.m_page1;
    // The LF breaks of the edit control, the typed one included, come back as CR LF.
    EXPECT_EQ(page1.m_strHeader, "Hyperfocal Chart\r\nLens: 50 mm\r\nf/8");
    EXPECT_EQ(page1.m_strFooter, "Mirsek.DOF");
    EXPECT_EQ(page1.m_strPageFormat, "%d/%d");
    EXPECT_EQ(page1.m_strHeaderFont, "Liberation Sans");
    EXPECT_EQ(page1.m_strFooterFont, "Liberation Serif");
    EXPECT_EQ(page1.m_strContentFont, "Liberation Serif");
    EXPECT_EQ(page1.m_nHeaderFontSize, 14);
    EXPECT_EQ(page1.m_nFooterFontSize, 6);
    EXPECT_EQ(page1.m_nContentFontSize, 10);
    const CListPrintPage2& page2 = m_setup.m_page2;
    EXPECT_EQ(page2.m_nLeft, 0);
    EXPECT_EQ(page2.m_nTop, -4);
    EXPECT_EQ(page2.m_nRight, 300);
    EXPECT_EQ(page2.m_nBottom, 25);
}

// Changes a text, a font size and a margin, then leaves the dialog in three ways. All of them have
// to answer IDCANCEL and leave the members alone.
TEST_F(ListPrintSetupTest, CancelKeepsTheValuesAsLoaded)
{
    struct Case {
        const char* name;
        std::function<void(QWidget&)> cancel;
    };
    const Case cases[] = {
        {"the button", [](QWidget& window) { Click(window, IDCANCEL); }},
        {"Escape in a page's field",
         [](QWidget& window) {
             // The key goes to a field inside the page and not to the dialog itself, so it also
             // shows that Escape gets through from there.
             QTest::keyClick(Item(window, IDC_PRINT_PAGE_FORMAT), Qt::Key_Escape);
         }},
        {"the close box", [](QWidget& window) { window.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same values, whatever the case before it did to them.
        Load(m_setup);
        const int result = Run([&c](QWidget& window) {
            Type(window, IDC_PRINT_PAGE_FORMAT, "changed");
            TypeSize(window, IDC_PRINT_HEADER_SIZE, "20");
            Type(window, IDC_MARGIN_TOP, "50");
            c.cancel(window);
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(m_setup.m_page1.m_strPageFormat, "Page %d of %d");
        EXPECT_EQ(m_setup.m_page1.m_nHeaderFontSize, 12);
        EXPECT_EQ(m_setup.m_page2.m_nTop, 12);
    }
}

// The pages are part of the dialog: Enter in any field but a multi-line one is "Print ..".
TEST_F(ListPrintSetupTest, EnterInAPageFieldPrintsButStartsALineInAHeaderText)
{
    const int result = Run([](QWidget& window) {
        QPlainTextEdit* footer = Item<QPlainTextEdit>(window, IDC_PRINT_FOOTER_TEXT);
        footer->moveCursor(QTextCursor::End);
        // Return adds a line here, and the window must still be open afterwards. The same key in
        // the margin field further down closes the dialog with IDOK, without a click on the
        // button.
        QTest::keyClick(footer, Qt::Key_Return);
        QTest::keyClicks(footer, "2025");
        EXPECT_TRUE(window.isVisible());
        ShowTab(window, 1);
        QTest::keyClick(Item(window, IDC_MARGIN_RIGHT), Qt::Key_Return);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_setup.m_page1.m_strFooter, "Mirsek.DOF\r\n2025");
}

TEST_F(ListPrintSetupTest, SwitchingTabsKeepsWhatWasTypedOnEitherPage)
{
    const int result = Run([](QWidget& window) {
        // A field's parent widget is the page that holds it, so its visibility tells which tab is
        // in front.
        QWidget* headersPage = Item(window, IDC_PRINT_PAGE_FORMAT)->parentWidget();
        QWidget* marginsPage = Item(window, IDC_MARGIN_TOP)->parentWidget();
        EXPECT_TRUE(headersPage->isVisible());
        EXPECT_FALSE(marginsPage->isVisible());

        Type(window, IDC_PRINT_PAGE_FORMAT, "Sheet %d");
        ShowTab(window, 1);
        EXPECT_FALSE(headersPage->isVisible());
        EXPECT_TRUE(marginsPage->isVisible());
        Type(window, IDC_MARGIN_BOTTOM, "30");
        ShowTab(window, 0);
        EXPECT_TRUE(headersPage->isVisible());
        EXPECT_FALSE(marginsPage->isVisible());
        EXPECT_EQ(Item<QLineEdit>(window, IDC_PRINT_PAGE_FORMAT)->text(), "Sheet %d");
        ShowTab(window, 1);
        EXPECT_EQ(Item<QLineEdit>(window, IDC_MARGIN_BOTTOM)->text(), "30");
        // OK is clicked with the margins in front, yet the page format typed on the hidden page
        // must be taken over as well.
        Click(window, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_setup.m_page1.m_strPageFormat, "Sheet %d");
    EXPECT_EQ(m_setup.m_page2.m_nBottom, 30);
}

// Bottom, right and left are read in that order, each checked against 0..300 as it is read; the
// top margin takes any integer. The first field that fails is the only one reported.
TEST_F(ListPrintSetupTest, MarginsMustBeIntegersAndAllButTheTopWithin0To300)
{
    constexpr const char* kNotAnInteger = "Please enter an integer.";
    constexpr const char* kOutOfRange = "Please enter an integer between 0 and 300.";
    // The members stand in the order in which the fields are typed, which is not the order in
    // which the dialog reads them.
    struct Case {
        const char* top;
        const char* right;
        const char* left;
        const char* bottom;
        const char* message; // nullptr: printed
        int failing;         // the field the focus goes back to
    };
    // The last two rows show the order of reading. With right -1 and bottom 400 both out of range,
    // the bottom is reported. With right "x" and left 999, the bottom's 3 passes and the right
    // fails before the left is looked at. "12mm" is refused, although a size field would take its
    // leading number.
    const Case cases[] = {
        {"-5", "0", "300", "10", nullptr, 0},
        {"999", "1", "2", "3", nullptr, 0},
        {"x", "1", "2", "3", kNotAnInteger, IDC_MARGIN_TOP},
        {"10", "1", "2", "301", kOutOfRange, IDC_MARGIN_BOTTOM},
        {"10", "-1", "2", "3", kOutOfRange, IDC_MARGIN_RIGHT},
        {"10", "1", "12mm", "3", kNotAnInteger, IDC_MARGIN_LEFT},
        {"10", "1", "2", "", kNotAnInteger, IDC_MARGIN_BOTTOM},
        {"x", "-1", "x", "400", kOutOfRange, IDC_MARGIN_BOTTOM},
        {"10", "x", "999", "3", kNotAnInteger, IDC_MARGIN_RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + "/" + c.right + "/" + c.left + "/" + c.bottom);
        Load(m_setup);
        // Without this, messages from earlier cases would still be in the list and ElementsAre,
        // which wants exactly one, would fail.
        m_boxes.boxes.clear();
        const int result = Run([&c](QWidget& window) {
            ShowTab(window, 1);
            Type(window, IDC_MARGIN_TOP, c.top);
            Type(window, IDC_MARGIN_RIGHT, c.right);
            Type(window, IDC_MARGIN_LEFT, c.left);
            Type(window, IDC_MARGIN_BOTTOM, c.bottom);
            Click(window, IDOK);
            // After a refusal the dialog stays open with the focus in the failing field and its
            // whole text selected, so that the next key replaces it. Cancel then ends the run,
            // hence IDCANCEL as the result.
            if (c.message) {
                EXPECT_TRUE(window.isVisible());
                EXPECT_EQ(QApplication::focusWidget(), Item(window, c.failing));
                EXPECT_EQ(Item<QLineEdit>(window, c.failing)->selectedText(),
                          Item<QLineEdit>(window, c.failing)->text());
                Click(window, IDCANCEL);
            }
        });
        if (c.message) {
            EXPECT_THAT(m_boxes.Texts(), ElementsAre(c.message));
            EXPECT_EQ(result, IDCANCEL);
        } else {
            EXPECT_THAT(m_boxes.Texts(), IsEmpty());
            EXPECT_EQ(result, IDOK);
            // Reached only in cases without a message, where the top is an integer. std::stoi
            // would throw on "x".
            EXPECT_EQ(m_setup.m_page2.m_nTop, std::stoi(c.top));
        }
    }
}

TEST_F(ListPrintSetupTest, AMarginThatFailsBringsItsPageForward)
{
    Load(m_setup);
    Run([](QWidget& window) {
        ShowTab(window, 1);
        Type(window, IDC_MARGIN_LEFT, "500");
        // Puts the margins out of sight before OK, so the dialog has to switch tabs by itself to
        // show the field that failed.
        ShowTab(window, 0);
        Click(window, IDOK);
        EXPECT_TRUE(Item(window, IDC_MARGIN_LEFT)->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Item(window, IDC_MARGIN_LEFT));
        Click(window, IDCANCEL);
    });
}

// Sizes are read leniently and without a message: "12pt" gives 12, " 9 points" skips the blank and
// gives 9, and "abc", which has no leading digits, gives 0.
TEST_F(ListPrintSetupTest, SizeFieldsGiveTheirLeadingNumberOrZero)
{
    const int result = Run([](QWidget& window) {
        TypeSize(window, IDC_PRINT_HEADER_SIZE, "12pt");
        TypeSize(window, IDC_PRINT_CONTENT_SIZE, "abc");
        TypeSize(window, IDC_PRINT_FOOTER_SIZE, " 9 points");
        Click(window, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
    EXPECT_EQ(m_setup.m_page1.m_nHeaderFontSize, 12);
    EXPECT_EQ(m_setup.m_page1.m_nContentFontSize, 0);
    EXPECT_EQ(m_setup.m_page1.m_nFooterFontSize, 9);
}

// The printer chosen in the setup dialog is kept for the printer dialog that follows "Print ..";
// cancelled, it leaves the choice as it was. Either way the setup stays open.
TEST_F(ListPrintSetupTest, PrinterSetupChoosesThePrinterAndStaysOpen)
{
    const CWinApp application;
    QTemporaryDir folder;
    const std::string chosen = folder.filePath("list.pdf").toStdString();
    struct Case {
        const char* name;
        bool accept;
        std::string fileAfter;
    };
    // Taken before any case runs, as the file name that a cancelled printer setup must leave in
    // place.
    const std::string before = CPrintDialog(true).GetFileName();
    // The cancelled case has to come first, because the accepted one changes the file name for
    // good.
    const Case cases[] = {{"cancelled", false, before}, {"accepted", true, chosen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DWORD> asked;
        SetPrintDialogHook([&](CPrintDialog& dialog) {
            // A dialog that is not for setup only is noted as 0, which cannot match the flags
            // expected below.
            asked.push_back(dialog.IsPrintSetupOnly() ? dialog.m_pd.Flags : 0);
            if (!c.accept)
                return IDCANCEL;
            dialog.ChoosePdfFile(chosen);
            return IDOK;
        });
        Run([](QWidget& window) {
            Click(window, IDC_PRINTER_SETUP);
            EXPECT_TRUE(window.isVisible());
            Click(window, IDCANCEL);
        });
        // The hook refers to locals of this loop pass, so it is taken out before they go away.
        SetPrintDialogHook({});
        EXPECT_EQ(asked, std::vector<DWORD>{PD_PRINTSETUP | PD_ALLPAGES | PD_USEDEVMODECOPIES |
                                            PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION});
        // A newly made printer dialog already has the chosen file, even though the setup dialog
        // itself was cancelled.
        EXPECT_EQ(CPrintDialog(false).GetFileName(), c.fileAfter);
    }
}

// Qt's printer dialog, shown to set the printer up only: it prints nothing, and says so.
TEST_F(ListPrintSetupTest, PrinterSetupIsCaptionedAsSuchAndAcceptedWithOk)
{
    const CWinApp application;
    QString caption;
    QString accept;
    Run([&](QWidget& window) {
        // Queued before the click, because the click does not return while the printer dialog is
        // open. The timer fires in that dialog's own event loop, copies the texts out and rejects
        // the dialog, which lets the click return.
        QTimer::singleShot(0, [&] {
            auto* printer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(printer, nullptr);
            caption = printer->windowTitle();
            auto* buttons = printer->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            accept = buttons->button(QDialogButtonBox::Ok)->text();
            printer->reject();
        });
        Click(window, IDC_PRINTER_SETUP);
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(caption, "Printer Setup");
    EXPECT_EQ(accept, "OK");
}

// A saved face selects the first listed face that begins with it (letters in either case); one
// the list lacks is looked for as the face the desktop substitutes for it, and only then does
// the first face stand in.
TEST(ListPrintPage1, SelectsTheFirstFaceBeginningWithTheSavedOne)
{
    // The expected faces below hold only where the desktop substitutes Liberation Sans for Arial,
    // so the test is skipped elsewhere.
    if (SubstituteFontFace("Arial") != "Liberation Sans")
        GTEST_SKIP() << "the Liberation faces (fonts-liberation) are not installed";
    struct Case {
        std::string face;
        std::string selected;
    };
    std::vector<Case> cases = {
        {"Liberation Sans", "Liberation Sans"}, // not "Liberation Sans Narrow", listed after it
        {"liberation serif", "Liberation Serif"},
        {"Liberation", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"", ""},
    };
    // The first scalable face that is not a symbol face, expected when nothing matches the saved
    // name.
    std::string firstFace;
    for (const FontFace& face : EnumFontFaces()) {
        if (face.scalable && !face.symbol && firstFace.empty())
            firstFace = face.logFont.lfFaceName;
        // A symbol face is installed, so fontconfig keeps it, but not listed.
        if (face.scalable && face.symbol && cases.size() == 6)
            cases.push_back({face.logFont.lfFaceName, ""});
    }
    // Filled in after the loop, as the symbol face may be enumerated before the first listed face.
    // With no symbol face there are still six cases, and the last one, the empty name, must keep
    // its empty result.
    if (cases.size() == 7)
        cases.back().selected = firstFace;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        CListPrintPage1 page;
        // The saved name has to be set before Create, after which the combo box already shows its
        // selection.
        page.m_strHeaderFont = c.face;
        ASSERT_TRUE(page.Create());
        EXPECT_EQ(page.m_cbHeaderFont.GetWindowText(), c.selected);
        // Compares two truths: nothing is selected exactly when the expected face is empty.
        EXPECT_EQ(page.m_cbHeaderFont.GetCurSel() == CB_ERR, c.selected.empty());
    }
}

} // namespace
