/*
 * Drives the calculator window and the dialogs it opens through simulated input, then checks
 * selections, results, recorded message boxes and the bytes of the settings file. `Run` is one
 * session: its first callback works on the open calculator, an optional second one on a dialog
 * opened from it. Choices pass from one session to the next through the settings file, so that
 * file is compared after `Run` returns. Most tests call `StartOnceWithDefaults` first or write
 * their own file, because a start without one puts up a message box that would disturb the checks
 * on `m_boxes`.
 */
#include "CalculatorDriver.h"
#include "ScopedLocale.h"
#include "UiTestSupport.h"
#include "app/CameraInfoDlg.h"
#include "app/DUVUzizDlg.h"
#include "controls/DofDiagram.h"
#include "res/Resource.h"
#include "text/ClassicNumberText.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>

namespace
{

using ::testing::ElementsAre;

// The box is counted twice: inside the session it shows that the message came before the user
// could act, and after it that closing added no second one. The results are six empty texts
// because the defaults select list entries but no distance.
TEST_F(CalculatorTest, FirstStartReportsTheMissingFileThenWritesTheDefaults)
{
    Run([this](Calculator& calculator) {
        EXPECT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_THAT(calculator.Selections(),
                    ElementsAre("Nikon D70", "18.0", "f/16", "feet", "0.0310"));
        EXPECT_THAT(calculator.Results(), ElementsAre("", "", "", "", "", ""));
    });
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text, m_program.SettingsFile().string() + " was not found.");
    EXPECT_EQ(m_boxes.boxes[0].caption, "mirsekdof");
    EXPECT_EQ(m_boxes.boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(ReadFile(m_program.SettingsFile()), kDefaultFile);
}

// A file that ends too early is no missing file: it gets the end-of-file message instead of "was
// not found". Strings read before the break are kept, and the selections from the break onwards
// are the defaults.
TEST_F(CalculatorTest, DamagedFilesKeepWhatWasReadAndAreWrittenBack)
{
    struct Case {
        const char* name;
        Bytes file;
        std::vector<std::string> selections;
    };
    Bytes cutInThird = SettingsFile({"Canon 1D", "50.0", "f/2.8"});
    // Losing the last two bytes breaks the third string, "f/2.8". Camera and focal length are
    // whole and stay "Canon 1D" and "50.0", while the aperture falls back to "f/16" and the two
    // strings that were never in the file to "feet" and "0.0310".
    cutInThird.resize(cutInThird.size() - 2);
    const Case cases[] = {
        {"empty", {}, {"Nikon D70", "18.0", "f/16", "feet", "0.0310"}},
        {"cut in the third string", cutInThird, {"Canon 1D", "50.0", "f/16", "feet", "0.0310"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(m_program.SettingsFile(), c.file);
        // The recorder keeps its boxes across sessions, so without this the second case would also
        // see the message of the first.
        m_boxes.boxes.clear();
        Run([&c](Calculator& calculator) { EXPECT_EQ(calculator.Selections(), c.selections); });
        EXPECT_THAT(m_boxes.Texts(),
                    ElementsAre("An attempt was made to access an unnamed file past its end."));
        // The file written at the end holds all five selections, defaults included, so the next
        // start reads a complete file.
        Bytes expected = SettingsFile(c.selections);
        EXPECT_EQ(ReadFile(m_program.SettingsFile()), expected);
    }
}

TEST_F(CalculatorTest, ChoicesSurviveARestart)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        calculator.Choose(IDC_CAMERA, "Large format 8x10 inches");
        calculator.Choose(IDC_FOCAL, "1200.0");
        calculator.Choose(IDC_FSTOP, "f/64");
        calculator.Choose(IDC_UNITS, "centimeters");
        calculator.Choose(IDC_COC_REFERENCE, "0.0400");
    });
    Run([](Calculator& calculator) {
        EXPECT_THAT(calculator.Selections(), ElementsAre("Large format 8x10 inches", "1200.0",
                                                         "f/64", "centimeters", "0.0400"));
        // "Canon 1D" is row 0 of its list, so the third session also shows that a choice of the
        // first row is restored like any other.
        calculator.Choose(IDC_CAMERA, "Canon 1D");
        calculator.Choose(IDC_FSTOP, "f/1");
    });
    Run([](Calculator& calculator) {
        EXPECT_EQ(calculator.Text(IDC_CAMERA), "Canon 1D");
        EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/1");
    });
    // Holds only because the defaults were written before the first of these sessions; a missing
    // file would have left a message here.
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Each row carries data beside its text, and the two may differ: a camera or unit row holds its
// own index, a lens row its length, and an aperture row a finer value than an f-number shows, such
// as 5.656854, which is four times the square root of two. Adding or reordering entries shifts
// these positions.
TEST_F(CalculatorTest, ListsHoldTheirEntries)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        QComboBox* cameras = calculator.List(IDC_CAMERA);
        ASSERT_EQ(cameras->count(), 57 + 1);
        EXPECT_EQ(cameras->itemText(0), "Canon 1D");
        // The 57 cameras fill rows 0 to 56, so the extra entry that is no camera sits at row 57,
        // after all of them.
        EXPECT_EQ(cameras->itemText(57), "More cameras ..");
        EXPECT_EQ(cameras->itemData(27).toString(), "27");
        QComboBox* lenses = calculator.List(IDC_FOCAL);
        ASSERT_EQ(lenses->count(), 613);
        // Together with "18.0" at row 30, checked further down, this fixes the spacing: 564 rows
        // for 282 mm, half a millimetre a row on average. The last 18 rows cover the 900 mm up to
        // 1200.
        EXPECT_EQ(lenses->itemText(594), "300.0");
        EXPECT_EQ(lenses->itemData(612).toString(), "1200.0");
        QComboBox* stops = calculator.List(IDC_FSTOP);
        ASSERT_EQ(stops->count(), 14);
        EXPECT_EQ(stops->itemData(2).toString(), "1.7818");
        EXPECT_EQ(stops->itemData(6).toString(), "5.656854");
        QComboBox* units = calculator.List(IDC_UNITS);
        ASSERT_EQ(units->count(), 5);
        EXPECT_EQ(units->itemText(4), "millimeters");
        EXPECT_EQ(units->itemData(4).toString(), "4");
        QComboBox* references = calculator.List(IDC_COC_REFERENCE);
        ASSERT_EQ(references->count(), 351);
        for (int k = 0; k < references->count(); ++k) {
            // Row k stands for (50 + k) ten-thousandths of a millimetre: row 0 is "0.0050", row
            // 350 is "0.0400", and the default "0.0310" is row 260.
            const QString expected = QString::asprintf("0.%04d", 50 + k);
            ASSERT_EQ(references->itemText(k), expected) << k;
        }
        EXPECT_EQ(cameras->maxVisibleItems(), 7);
        EXPECT_EQ(units->maxVisibleItems(), 5);
    });
}

// The program's icon waits for the window's first paint, and is the window's right after it.
TEST_F(CalculatorTest, TakesTheProgramIconRightAfterItsFirstPaint)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        QWidget* window = calculator.Item(IDC_CALCULATE)->window();
        // Must come before the wait below, which runs the event loop and so lets the first paint
        // happen.
        EXPECT_TRUE(window->windowIcon().isNull());
        ASSERT_TRUE(QTest::qWaitFor([window] { return !window->windowIcon().isNull(); }));
        EXPECT_THAT(window->windowIcon().availableSizes(),
                    testing::UnorderedElementsAre(QSize(16, 16), QSize(24, 24), QSize(32, 32),
                                                  QSize(48, 48), QSize(64, 64), QSize(128, 128)));
    });
}

// The numbers can be followed by hand. With c = 0.020289 mm, 50² / (8 × c) is about 15402 mm;
// adding the focal length gives the hyperfocal distance, 15452 mm or 50.70 feet. For a subject at
// s = 3048 mm (10 feet), the near limit is 3048 × 15402 / (15452 + 3048 - 100), about 2551 mm or
// 8.37 feet, and the far limit is 3048 × 15402 / (15452 - 3048), about 3785 mm or 12.42 feet. The
// last result is the depth between the two limits.
TEST_F(CalculatorTest, CalculatesTheWorkedExample)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        calculator.Choose(IDC_FOCAL, "50.0");
        calculator.Choose(IDC_FSTOP, "f/8");
        calculator.Type(IDC_DISTANCE, "10");
        calculator.Calculate();
        EXPECT_THAT(calculator.Results(), ElementsAre("50.00 mm", "8.370671", "12.416920",
                                                      "50.696252", "0.020289", "4.046248"));
        // Powers add: 50 mm is 20 dioptres, a close-up lens of 2 makes 22, and 1000 / 22 is 45.45
        // mm.
        calculator.Type(IDC_DIOPTER, "2");
        calculator.Calculate();
        EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL), "45.45 mm");
    });
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(CalculatorTest, RefusesADistanceThatIsNotPositive)
{
    StartOnceWithDefaults();
    Run([this](Calculator& calculator) {
        for (const char* distance : {"", "0", "-3", ".", "-"}) {
            SCOPED_TRACE(distance);
            m_boxes.boxes.clear();
            calculator.Type(IDC_DISTANCE, distance);
            // Shows that the field took the text as typed. Without this check, a field that
            // dropped "-" or "." would turn those cases into repeats of the empty one.
            ASSERT_EQ(calculator.Text(IDC_DISTANCE), distance);
            calculator.Calculate();
            ASSERT_EQ(m_boxes.boxes.size(), 1u);
            EXPECT_EQ(m_boxes.boxes[0].text,
                      "You must enter a non-zero, positive distance to the subject.");
            EXPECT_EQ(m_boxes.boxes[0].caption, "Validation Error");
            EXPECT_EQ(m_boxes.boxes[0].type, MB_OK);
            // Only the effective focal length is shown.
            EXPECT_THAT(calculator.Results(), ElementsAre("18.00 mm", "", "", "", "", ""));
        }
    });
}

// The strip under the results draws each result; a refused distance leaves the last one shown.
TEST_F(CalculatorTest, TheDiagramShowsEachResultAndKeepsItThroughARefusedDistance)
{
    StartOnceWithDefaults();
    ScopedEnvironment comma("LC_ALL", kCommaLocale);
    Run([](Calculator& calculator) {
        // `FromHandle` leads from the Qt widget back to the control object, whose `Picture` gives
        // the drawn values without reading pixels. It is empty until the first calculation.
        auto* diagram =
            dynamic_cast<CDofDiagram*>(CWnd::FromHandle(calculator.Item(IDC_DOF_DIAGRAM)));
        ASSERT_NE(diagram, nullptr);
        EXPECT_GT(calculator.Item(IDC_DOF_DIAGRAM)->y(),
                  calculator.Item(IDC_COC)->geometry().bottom());
        EXPECT_FALSE(diagram->Picture());

        calculator.Choose(IDC_FOCAL, "50.0");
        calculator.Choose(IDC_FSTOP, "f/8");
        calculator.Type(IDC_DISTANCE, "10");
        calculator.Calculate();
        ASSERT_TRUE(diagram->Picture());
        // A copy, because the picture is read again after later input and has to be compared with
        // the state of this moment.
        const DofDiagramPicture shown = *diagram->Picture();
        EXPECT_DOUBLE_EQ(shown.subject, 10.0);
        // Labels round the results to two decimals and use the decimal comma of the locale set
        // above: 8.370671 becomes "8,37" and 50.696252 becomes "50,70".
        EXPECT_EQ(shown.nearLabel, "Near 8,37 feet");
        EXPECT_EQ(shown.farLabel, "Far 12,42 feet");
        EXPECT_EQ(shown.hyperfocalLabel, "Hyperfocal 50,70 feet");
        EXPECT_EQ(shown.note, "Diffraction softens detail beyond f/15 on this format.");
        EXPECT_FALSE(shown.noteIsWarning);
        const QImage painted = calculator.Item(IDC_DOF_DIAGRAM)->grab().toImage();

        // The refusal is checked on the label and on the painted pixels, so neither the stored
        // picture nor what is on screen may change.
        calculator.Type(IDC_DISTANCE, "0");
        calculator.Calculate();
        EXPECT_EQ(diagram->Picture()->nearLabel, shown.nearLabel);
        EXPECT_EQ(calculator.Item(IDC_DOF_DIAGRAM)->grab().toImage(), painted);

        calculator.Type(IDC_DISTANCE, "10");
        // No click on Calculate follows, since a list change recalculates once a distance is
        // there. At 18 mm and f/16 the hyperfocal distance is about 3.33 feet, so a subject at 10
        // feet lies beyond it and the far limit is infinite.
        calculator.Choose(IDC_FOCAL, "18.0");
        calculator.Choose(IDC_FSTOP, "f/16");
        EXPECT_TRUE(diagram->Picture()->farIsInfinite);
        EXPECT_EQ(diagram->Picture()->farLabel, "Far Infinity");
        EXPECT_EQ(diagram->Picture()->note,
                  "Diffraction softens detail beyond f/15 on this format. f/16 is past it.");
        // The note appears for either aperture, but it is a warning only past the limit: f/16 is
        // beyond f/15, while f/8 above is not.
        EXPECT_TRUE(diagram->Picture()->noteIsWarning);
    });
}

TEST_F(CalculatorTest, ListChangesRecalculateOnceThereIsADistance)
{
    StartOnceWithDefaults();
    Run([this](Calculator& calculator) {
        calculator.Choose(IDC_FOCAL, "50.0"); // no distance: nothing happens
        EXPECT_EQ(calculator.Text(IDC_NEAR), "");
        calculator.Type(IDC_DISTANCE, "10"); // typing alone calculates nothing
        EXPECT_EQ(calculator.Text(IDC_NEAR), "");
        calculator.Calculate();
        const std::string inFeet = calculator.Text(IDC_NEAR);
        calculator.Choose(IDC_UNITS, "meters");
        EXPECT_NE(calculator.Text(IDC_NEAR), inFeet);
        // A change of unit keeps the typed number and reads it anew: "10" now means 10 m, not the
        // 3.048 m that 10 feet would convert to. The aperture is still the default f/16.
        EXPECT_EQ(calculator.Text(IDC_NEAR), "4.362960"); // 10 meters now
    });
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// "3.710717" metres in millimetres, "3710.717", to the digits the metres show.
std::string ThousandTimes(const std::string& metres)
{
    const std::size_t point = metres.find('.');
    return metres.substr(0, point) + metres.substr(point + 1, 3) + "." + metres.substr(point + 4);
}

// A distance in millimetres gives the results in millimetres: a thousand times those in metres;
// the effective focal length and the circle of confusion are millimetres in either unit.
TEST_F(CalculatorTest, MillimetresReadAThousandTimesMetres)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        calculator.Choose(IDC_FOCAL, "50.0");
        calculator.Choose(IDC_FSTOP, "f/8");
        const auto resultsIn = [&calculator](const char* unit, const char* distance) {
            calculator.Choose(IDC_UNITS, unit);
            calculator.Type(IDC_DISTANCE, distance);
            calculator.Calculate();
            return calculator.Results();
        };
        const std::vector<std::string> metres = resultsIn("meters", "3");
        // 3000 mm is the same distance as 3 m, so the two result lists differ by unit alone.
        const std::vector<std::string> millimetres = resultsIn("millimeters", "3000");
        ASSERT_EQ(millimetres.size(), metres.size());
        // Positions 0 and 4 are the effective focal length and the circle of confusion.
        for (const std::size_t lengthInMm : {0U, 4U})
            EXPECT_EQ(millimetres[lengthInMm], metres[lengthInMm]);
        // Positions 1, 2, 3 and 5 are near limit, far limit, hyperfocal distance and depth. The
        // millimetre text is cut to three decimals because six decimals of a metre say no more
        // than that.
        for (const std::size_t distance : {1U, 2U, 3U, 5U})
            EXPECT_EQ(text::FormatFixed(text::ReadDouble(millimetres[distance]), 3),
                      ThousandTimes(metres[distance]));
    });
}

TEST_F(CalculatorTest, EnterChangesNothingButPressesAFocusedButton)
{
    StartOnceWithDefaults();
    Run([this](Calculator& calculator) {
        calculator.Type(IDC_DISTANCE, "10");
        // The distance is valid here, so an Enter that did press Calculate would fill in the near
        // limit and be noticed.
        calculator.PressOn(IDC_DISTANCE, Qt::Key_Return);
        calculator.PressOn(IDC_CAMERA, Qt::Key_Return);
        EXPECT_TRUE(calculator.IsOpen());
        EXPECT_EQ(calculator.Text(IDC_NEAR), "");
        EXPECT_TRUE(m_boxes.boxes.empty());

        calculator.Item(IDC_CALCULATE)->setFocus();
        calculator.PressOn(IDC_CALCULATE, Qt::Key_Return);
        EXPECT_NE(calculator.Text(IDC_NEAR), "");
    });
}

TEST_F(CalculatorTest, EscapeSavesAndCloses)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        calculator.Choose(IDC_UNITS, "meters");
        calculator.PressOn(IDC_DISTANCE, Qt::Key_Escape);
        // The window is closed as soon as the key press returns, which is why this can be checked
        // inside the session.
        EXPECT_FALSE(calculator.IsOpen());
    });
    EXPECT_EQ(ReadFile(m_program.SettingsFile()),
              SettingsFile({"Nikon D70", "18.0", "f/16", "meters", "0.0310"}));
}

// "f/3.5" is no entry of the aperture list, so the list starts without a selection. Unlike a
// refused distance, a missing selection stops the calculation before even the effective focal
// length is shown. On closing, the aperture is saved as an empty string and not replaced by the
// default.
TEST_F(CalculatorTest, AListLeftWithoutSelectionIsNamedAndSavedEmpty)
{
    WriteFile(m_program.SettingsFile(),
              SettingsFile({"Nikon D70", "18.0", "f/3.5", "feet", "0.0310"}));
    Run([this](Calculator& calculator) {
        EXPECT_EQ(calculator.Text(IDC_FSTOP), "");
        calculator.Type(IDC_DISTANCE, "10");
        calculator.Calculate();
        EXPECT_THAT(m_boxes.Texts(),
                    ElementsAre("Please select an aperture f-stop from the list."));
        EXPECT_EQ(calculator.Text(IDC_NEAR), "");
        EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL), "");
    });
    EXPECT_EQ(ReadFile(m_program.SettingsFile()),
              SettingsFile({"Nikon D70", "18.0", "", "feet", "0.0310"}));
}

TEST_F(CalculatorTest, AFolderThatRefusesWritingStillLetsTheWindowClose)
{
    StartOnceWithDefaults();
    // A program folder the settings file cannot be created in.
    const bool root = geteuid() == 0;
    // Permission bits do not bind root, so for root the test uses /sys, where no ordinary file can
    // be created.
    const std::filesystem::path folder = root ? "/sys" : m_program.Folder();
    // The settings file is looked for beside the program under its name with ".ini", so moving the
    // program path moves the file as well.
    SetModuleFileNameForTesting((folder / "mirsekdof").string());
    if (!root)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    bool closed = false;
    Run([&closed](Calculator& calculator) {
        calculator.PressOn(IDC_CAMERA, Qt::Key_Escape);
        closed = !calculator.IsOpen();
    });
    // Entries of a folder can be deleted only while the folder is writable, so the right is given
    // back before the test ends.
    if (!root)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(closed);
    const std::string path = (folder / "mirsekdof.ini").string();
    // Reading fails at the start (the file is not there), writing at the start and at the end.
    EXPECT_THAT(m_boxes.Texts(),
                ElementsAre(path + " was not found.", "Access to " + path + " was denied.",
                            "Access to " + path + " was denied.", "Could not save your settings!"));
    EXPECT_EQ(m_boxes.boxes.back().type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(m_boxes.boxes.back().caption, "mirsekdof");
}

// A listed length typed into the focal length field is chosen with Enter, as a click on it is.
TEST_F(CalculatorTest, ALengthTypedAsListedIsChosenWithEnterAndRecalculates)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        calculator.Choose(IDC_FOCAL, "50.0");
        calculator.Type(IDC_DISTANCE, "10");
        calculator.Calculate();
        calculator.Type(IDC_FOCAL, "18.0");
        // Typing alone recalculates nothing, so the result still belongs to 50 mm until Enter
        // picks the matching row.
        EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL), "50.00 mm");
        calculator.PressOn(IDC_FOCAL, Qt::Key_Return);
        EXPECT_EQ(calculator.List(IDC_FOCAL)->currentIndex(), 30);
        EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL), "18.00 mm");
    });
}

// F10 opens the first menu and the arrows go on to the next; Alt and a menu's letter open it.
// In an open menu an item's letter chooses it.
TEST_F(CalculatorTest, TheKeyboardAloneOpensTheHyperfocalChart)
{
    StartOnceWithDefaults();
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"F10, Right",
         [](QWidget* window) {
             QTest::keyClick(window, Qt::Key_F10);
             // A failed ASSERT leaves only this lambda, not the test. The caller therefore checks
             // again for an open menu before it sends a key.
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
         }},
        {"Alt+T", [](QWidget* window) { QTest::keyClick(window, Qt::Key_T, Qt::AltModifier); }},
    };
    for (const auto& [name, openTools] : ways) {
        SCOPED_TRACE(name);
        std::vector<int> opened;
        Run(
            [&openTools](Calculator& calculator) {
                QWidget* window = calculator.Item(IDC_CAMERA)->window();
                // Menu shortcuts reach only the active window, so the keys have to wait until this
                // one is active.
                ASSERT_TRUE(QTest::qWaitForWindowActive(window));
                openTools(window);
                // Asked for afresh, because after the Right key the open popup is the Tools menu
                // and no longer the first one.
                QWidget* tools = QApplication::activePopupWidget();
                ASSERT_NE(tools, nullptr);
                QTest::keyClick(tools, Qt::Key_H);
            },
            [&opened](CDialog& dialog) {
                opened.push_back(dialog.Template().id);
                QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape);
            });
        // A list and not a flag, so a second dialog or a wrong one fails as well as none.
        EXPECT_THAT(opened, ElementsAre(IDD_HYPERFOCAL_CHART));
    }
}

// The letters the menus are chosen by are underlined, never shown as '&', nor read out.
TEST_F(CalculatorTest, MenuNamesHoldNoMnemonicMark)
{
    StartOnceWithDefaults();
    Run([](Calculator& calculator) {
        auto* bar = calculator.Item(IDC_CAMERA)->window()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        std::vector<std::string> names;
        const auto readOut = [&names](QWidget* widget) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            for (int child = 0; child < accessible->childCount(); ++child)
                names.push_back(accessible->child(child)->text(QAccessible::Name).toStdString());
        };
        // The bar is read first and then each menu in turn, so the expected names start with the
        // three menu titles and go on with the entries in menu order. An entry without text counts
        // too, as an empty name.
        readOut(bar);
        for (QAction* menu : bar->actions())
            readOut(menu->menu());
        EXPECT_THAT(names, ElementsAre("File", "Tools", "Help", "Exit", "Hyperfocal Chart",
                                       "Depth of Field Chart", "Plan Sharp Zone ..",
                                       "Circle of Confusion for Print ..", "", "Aperture Steps",
                                       "About Mirsek.DOF"));
    });
}

TEST_F(CalculatorTest, AboutBoxReturnsToTheCalculatorUnchanged)
{
    StartOnceWithDefaults();
    bool aboutShown = false;
    Run(
        [](Calculator& calculator) {
            calculator.Choose(IDC_FOCAL, "50.0");
            calculator.Type(IDC_DISTANCE, "10");
            calculator.Calculate();
            const std::vector<std::string> selections = calculator.Selections();
            const std::vector<std::string> results = calculator.Results();
            calculator.ChooseMenuCommand(ID_HELP_ABOUT);
            EXPECT_EQ(calculator.Selections(), selections);
            EXPECT_EQ(calculator.Results(), results);
            EXPECT_EQ(calculator.Text(IDC_DISTANCE), "10");
            EXPECT_TRUE(calculator.IsOpen());
        },
        [&aboutShown](CDialog& about) {
            // Without this flag the test would pass even if the command opened nothing, since then
            // nothing would change either.
            aboutShown = about.Template().id == IDD_ABOUTBOX;
            QTest::keyClick(about.GetSafeHwnd(), Qt::Key_Escape);
        });
    EXPECT_TRUE(aboutShown);
}

// Adds to the calculator fixture a way to read the camera information window as a list of texts.
class CameraInfoTest : public CalculatorTest
{
protected:
    // The nine texts the information window shows for a camera and reference.
    std::vector<std::string> InfoFor(const char* camera, const char* reference)
    {
        std::vector<std::string> texts;
        Run(
            [&](Calculator& calculator) {
                calculator.Choose(IDC_CAMERA, camera);
                calculator.Choose(IDC_COC_REFERENCE, reference);
                calculator.ClickInfo();
            },
            [&texts](CDialog& info) {
                EXPECT_EQ(info.Template().id, IDD_CAMERA_INFO);
                for (int id : {IDC_INFO_NAME, IDC_INFO_EXIF_NAME, IDC_INFO_SENSOR_SIZE,
                               IDC_INFO_IMAGE_SIZE, IDC_INFO_RESOLUTION, IDC_INFO_IMAGE_RATIO,
                               IDC_INFO_IMAGE_CIRCLE, IDC_INFO_CROP_FACTOR, IDC_INFO_COC})
                    texts.push_back(info.GetDlgItemText(id));
                QTest::keyClick(info.GetSafeHwnd(), Qt::Key_Return); // "OK" is the default
            });
        return texts;
    }
};

// The last text is the chosen reference divided by the crop factor: 0.0310 / 1.5279 is 0.0203 and
// 0.0400 / 1.5279 is 0.0262. For the large format the factor is below one, so the value grows:
// 0.0310 / 0.2660 is 0.1165. Resolution is the pixel count in millions, 3072 × 2304 giving 7.1,
// and a format without pixels shows "0 x 0" and "0.0".
TEST_F(CameraInfoTest, ShowsTheStoredDataOfTheChosenFormat)
{
    StartOnceWithDefaults();
    EXPECT_THAT(InfoFor("Nikon D70", "0.0310"),
                ElementsAre("Nikon D70", "NIKON D70", "23.70 x 15.50", "3008 x 2000", "6.0", "2:3",
                            "28.3", "1.5279", "0.0203"));
    EXPECT_THAT(InfoFor("Nikon D70", "0.0400")[8], "0.0262");
    EXPECT_THAT(InfoFor("Sony P200", "0.0310"),
                ElementsAre("Sony P200", "", "7.18 x 5.32", "3072 x 2304", "7.1", "3:4", "8.9",
                            "4.8418", "0.0064"));
    EXPECT_THAT(InfoFor("Large format 4x5 inches", "0.0310"),
                ElementsAre("Large format 4x5 inches", "(none)", "127.00 x 101.60", "0 x 0", "0.0",
                            "4:5", "162.8", "0.2660", "0.1165"));
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(CameraInfoTest, FollowsTheUsersDecimalSeparator)
{
    StartOnceWithDefaults();
    ScopedEnvironment comma("LC_ALL", kCommaLocale);
    // The reference is still chosen as "0.0310" with a point, since list entries do not follow the
    // locale; only the numbers in the information window take the comma.
    EXPECT_THAT(InfoFor("Nikon D70", "0.0310"),
                ElementsAre("Nikon D70", "NIKON D70", "23,70 x 15,50", "3008 x 2000", "6,0", "2:3",
                            "28,3", "1,5279", "0,0203"));
}

} // namespace
