// The calculator's lens: the "Lenses" window over the test's own lens database, what a chosen
// lens does to the focal length and the aperture list, and a focal length typed into the list.

#include "CalculatorDriver.h"
#include "ScopedLocale.h"
#include "optics/DepthOfField.h"
#include "platform/list/ListCtrl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>
#include <QToolTip>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using CalculatorLensTest = RememberingCalculatorTest;

QAbstractItemView* LensList(CDialog& lenses)
{
    return qobject_cast<QAbstractItemView*>(lenses.GetDlgItem(IDC_LENS_LIST)->GetSafeHwnd());
}

// Each row of the lens list as "name | focal range | widest stop".
std::vector<std::string> Rows(CDialog& lenses)
{
    const auto* list = dynamic_cast<const CListCtrl*>(lenses.GetDlgItem(IDC_LENS_LIST));
    std::vector<std::string> rows;
    for (int row = 0; row < list->GetItemCount(); ++row)
        rows.push_back(list->GetItemText(row, 0) + " | " + list->GetItemText(row, 1) + " | " +
                       list->GetItemText(row, 2));
    return rows;
}

// Types at the end of what the search field already holds, without clearing it: "85" followed by "
// 1.2" searches for "85 1.2".
void Search(CDialog& lenses, const char* words)
{
    QTest::keyClicks(lenses.GetDlgItem(IDC_LENS_SEARCH)->GetSafeHwnd(), words);
}

// Double-clicks the row of the lens `name`.
void DoubleClickLens(CDialog& lenses, const std::string& name)
{
    QAbstractItemView* list = LensList(lenses);
    QApplication::processEvents(); // the view learns of new rows once the program is idle
    // The search starts at row 0 of the name column and stops at the first exact match, so the
    // result has one index, or none when the lens is not listed. A part of a name does not count.
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                             QString::fromStdString(name), 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    // visualRect answers in viewport coordinates, so the clicks below go to the viewport and not
    // to the view itself.
    const QPoint centre = list->visualRect(found.front()).center();
    // The view accepts a double click on the row that was pressed before it, so a single click at
    // the same point comes first, as with a real mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// Opens "Lenses" from the calculator and hands it to `steps`, which close it.
void ChooseLens(const Calculator& calculator)
{
    // The window runs its modal loop inside this click, so the call returns once the window has
    // closed and a test can check the outcome on its next line.
    QTest::mouseClick(calculator.Item(IDC_LENS), Qt::LeftButton);
}

// The tip the lens button shows when the mouse rests on it.
std::string TipOf(const Calculator& calculator)
{
    QWidget* button = calculator.Item(IDC_LENS);
    const QPoint centre = button->rect().center();
    // The event is made by hand and sent directly, so the tip can be read as soon as sendEvent
    // returns, with no wait for a resting mouse.
    QHelpEvent rest(QEvent::ToolTip, centre, button->mapToGlobal(centre));
    QApplication::sendEvent(button, &rest);
    const std::string tip = QToolTip::text().toStdString();
    QToolTip::hideText();
    return tip;
}

// A table format takes every lens of the database; the search narrows the list at each
// keystroke, and Enter takes the first match.
TEST_F(CalculatorLensTest, TheListFollowsTheSearchAndEnterChoosesTheFirstMatch)
{
    std::vector<std::vector<std::string>> shown;
    Run(
        [](Calculator& calculator) {
            // Whole stops go from f/1 straight to f/1.4, so a finer step is needed for the
            // aperture list to begin at f/1.2.
            calculator.ChooseMenuCommand(ID_TOOLS_STEPS_THIRD);
            ChooseLens(calculator);
            EXPECT_EQ(calculator.Text(IDC_FOCAL), "85.0");
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).front(), "f/1.2");
            EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/16");
        },
        [&shown](CDialog& lenses) {
            ASSERT_EQ(lenses.Template().id, IDD_LENSES);
            EXPECT_EQ(lenses.GetDlgItemText(IDC_LENS_PROBLEM), "");
            // The names have half the list's width.
            const auto* list = dynamic_cast<const CListCtrl*>(lenses.GetDlgItem(IDC_LENS_LIST));
            EXPECT_GE(list->GetColumnWidth(0), LensList(lenses)->width() / 2);
            shown.push_back(Rows(lenses));
            Search(lenses, "85");
            shown.push_back(Rows(lenses));
            Search(lenses, " 1.2");
            shown.push_back(Rows(lenses));
            QTest::keyClick(lenses.GetDlgItem(IDC_LENS_SEARCH)->GetSafeHwnd(), Qt::Key_Return);
        });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].size(), 8u);
    EXPECT_THAT(shown[0], testing::Contains("Panasonic FZ1000 & compatibles | 9.1-146 | f/2.8"));
    EXPECT_THAT(shown[1], testing::UnorderedElementsAre("Canon RF 85mm f/1.2L USM | 85 | f/1.2",
                                                        "Sony FE 85mm f/1.8 | 85 | f/1.8"));
    EXPECT_THAT(shown[2], ElementsAre("Canon RF 85mm f/1.2L USM | 85 | f/1.2"));
}

// A prime sets its focal length; a zoom keeps one it reaches, else takes the nearer end. The
// aperture list then starts at the lens's widest stop, keeping the chosen stop where it can.
TEST_F(CalculatorLensTest, ALensSetsTheFocalLengthAndTheWidestStop)
{
    struct Case {
        const char* focal;
        const char* stop;
        const char* lens;
        const char* expectedFocal;
        const char* expectedStop;
        const char* firstStop;
    };
    // Against 24-70 mm f/2.8: 50 lies in the range and stays, 18 is below it and becomes 24.0, 100
    // is above it and becomes 70.0. f/1.4 is wider than the lens opens and moves to f/2.8, while
    // f/8 and f/64 stay.
    const Case cases[] = {
        {"18.0", "f/16", "Canon EF 50mm f/1.8 STM", "50.0", "f/16", "f/1.8"},
        {"50.0", "f/1.4", "Canon RF 24-70mm f/2.8L IS USM", "50.0", "f/2.8", "f/2.8"},
        {"18.0", "f/8", "Canon RF 24-70mm f/2.8L IS USM", "24.0", "f/8", "f/2.8"},
        {"100.0", "f/64", "Canon RF 24-70mm f/2.8L IS USM", "70.0", "f/64", "f/2.8"},
        {"5.0", "f/1", "Panasonic FZ1000 & compatibles", "9.1", "f/2.8", "f/2.8"},
        {"200.0", "f/4", "Panasonic FZ1000 & compatibles", "146.0", "f/4", "f/2.8"},
    };
    // The runs share one program folder, so each picks its own focal length and stop first. The
    // second case needs f/1.4 right after a lens that began at f/1.8, so it also relies on a new
    // run starting without the lens limit.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focal) + " " + c.lens);
        Run(
            [&c](Calculator& calculator) {
                calculator.Choose(IDC_FOCAL, c.focal);
                calculator.Choose(IDC_FSTOP, c.stop);
                calculator.Type(IDC_DISTANCE, "10");
                // This calculation comes before the lens so that there are results to bring up to
                // date. Calculate is not pressed again, and the effective focal length below must
                // match the lens by itself.
                calculator.Calculate();
                ChooseLens(calculator);
                EXPECT_EQ(calculator.Text(IDC_FOCAL), c.expectedFocal);
                EXPECT_EQ(calculator.Text(IDC_FSTOP), c.expectedStop);
                EXPECT_EQ(calculator.Entries(IDC_FSTOP).front(), c.firstStop);
                EXPECT_EQ(calculator.Entries(IDC_FSTOP).back(), "f/64");
                // The results follow at once.
                EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL),
                          optics::EffectiveFocalText(std::stod(c.expectedFocal)));
            },
            [&c](CDialog& lenses) { DoubleClickLens(lenses, c.lens); });
    }
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Another camera takes other lenses: the aperture list starts at f/1 again, and the lens button
// no longer names the lens. Cancel chooses nothing.
TEST_F(CalculatorLensTest, ANewCameraOrCancelLeavesNoLensLimit)
{
    Run(
        [](Calculator& calculator) {
            const std::string noLens = TipOf(calculator);
            // f/8 is narrower than the lens's f/4, so it survives both the lens and the later
            // return to the full list.
            calculator.Choose(IDC_FSTOP, "f/8");
            ChooseLens(calculator);
            ASSERT_EQ(calculator.Entries(IDC_FSTOP).front(), "f/4");
            EXPECT_EQ(TipOf(calculator), "Canon EF 70-200mm f/4L USM");
            // The Nikon D70 is already the chosen camera from the settings file, so picking it
            // again changes nothing and the lens limit stays.
            calculator.Choose(IDC_CAMERA, "Nikon D70");
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).front(), "f/4");
            calculator.Choose(IDC_CAMERA, "Canon 1D");
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).size(), 14u);
            EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/8");
            EXPECT_EQ(TipOf(calculator), noLens);
            EXPECT_NE(noLens, "");
            ChooseLens(calculator);
        },
        [](CDialog& lenses) {
            if (lenses.GetDlgItemText(IDC_LENS_SEARCH).empty())
                DoubleClickLens(lenses, "Canon EF 70-200mm f/4L USM");
            else
                QTest::keyClick(lenses.GetSafeHwnd(), Qt::Key_Escape);
        });
}

TEST_F(CalculatorLensTest, WithoutTheDatabaseTheListIsEmptyAndSaysWhy)
{
    const QTemporaryDir empty;
    // The variable tells where the lens database is looked for; pointed at an empty folder, it
    // leaves none to find. It has to be set before the window opens.
    const ScopedEnvironment database("MIRSEKDOF_LENS_DATABASE", empty.path().toUtf8().constData());
    std::string problem;
    // Starts at 1, so the check for 0 at the end passes only if the window was opened and its rows
    // were read.
    std::size_t rows = 1;
    Run(
        [](Calculator& calculator) {
            ChooseLens(calculator);
            EXPECT_EQ(calculator.Text(IDC_FOCAL), "18.0");
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).size(), 14u);
        },
        [&](CDialog& lenses) {
            problem = lenses.GetDlgItemText(IDC_LENS_PROBLEM);
            rows = Rows(lenses).size();
            QTest::keyClick(lenses.GetDlgItem(IDC_LENS_SEARCH)->GetSafeHwnd(), Qt::Key_Return);
            EXPECT_TRUE(lenses.GetSafeHwnd()->isVisible()); // nothing to choose
            QTest::keyClick(lenses.GetSafeHwnd(), Qt::Key_Escape);
        });
    EXPECT_EQ(rows, 0u);
    EXPECT_THAT(problem, HasSubstr("not installed"));
}

TEST_F(CalculatorLensTest, ATypedFocalLengthCalculatesAndComesBackAsTyped)
{
    Run([](Calculator& calculator) {
        calculator.Type(IDC_FOCAL, "105.25");
        calculator.Type(IDC_DISTANCE, "10");
        calculator.Calculate();
        EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL), "105.25 mm");
    });
    // The run saves the five choices as it closes, each text after a byte with its length, so
    // "105.25" follows a 6. The distance is not among them, which is why later runs type it again.
    EXPECT_EQ(ReadFile(m_program.SettingsFile()),
              SettingsFile({"Nikon D70", "105.25", "f/16", "feet", "0.0310"}));
    Run([](Calculator& calculator) {
        EXPECT_EQ(calculator.Text(IDC_FOCAL), "105.25");
        EXPECT_EQ(calculator.List(IDC_FOCAL)->currentIndex(), -1);
    });
    // Saved by hand: a length that is no entry comes back typed, an entry selected.
    for (const char* saved : {"105", "105.0", "2000"}) {
        SCOPED_TRACE(saved);
        WriteFile(m_program.SettingsFile(),
                  SettingsFile({"Nikon D70", saved, "f/16", "feet", "0.0310"}));
        Run([saved](Calculator& calculator) {
            EXPECT_EQ(calculator.Text(IDC_FOCAL), saved);
            // Entries are matched by their text and not by their value: "105" is the same length
            // as the entry "105.0" but stays typed, and 2000 is no entry at all.
            EXPECT_EQ(calculator.List(IDC_FOCAL)->currentIndex() >= 0,
                      saved == std::string("105.0"));
            calculator.Type(IDC_DISTANCE, "10");
            calculator.Calculate();
            EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL),
                      optics::EffectiveFocalText(std::stod(saved)));
        });
    }
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(CalculatorLensTest, RefusesAFocalLengthOutsideOneTo2000mm)
{
    const std::string refusal =
        "Please type a focal length from 1 to 2000 mm, or select one from the list.";
    // 0.99 and 2001 lie just outside the range, and "50mm" shows that the whole text must be a
    // number. An empty field gets a message of its own.
    const std::pair<const char*, std::string> cases[] = {
        {"0", refusal},    {"0.99", refusal},
        {"2001", refusal}, {"abc", refusal},
        {"50mm", refusal}, {"", "Please select a lens focal length from the list."},
    };
    Run([&](Calculator& calculator) {
        // A widget has focus only while its window is active, so the focus check below could not
        // pass before that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(calculator.Item(IDC_CAMERA)->window()));
        for (const auto& [typed, message] : cases) {
            SCOPED_TRACE(typed);
            m_boxes.boxes.clear();
            // Focus is moved away first; found on the focal list at the end, it was put there by
            // the refusal and not left over from the previous case.
            calculator.Item(IDC_DISTANCE)->setFocus();
            calculator.Type(IDC_FOCAL, typed);
            calculator.Type(IDC_DISTANCE, "10");
            calculator.Calculate();
            ASSERT_EQ(m_boxes.boxes.size(), 1u);
            EXPECT_EQ(m_boxes.boxes[0].text, message);
            EXPECT_EQ(m_boxes.boxes[0].caption, "Validation Error");
            // Near is still empty because no calculation has succeeded in this run, which is why
            // the accepted lengths come after the refused ones.
            EXPECT_EQ(calculator.Text(IDC_NEAR), "");
            EXPECT_TRUE(calculator.List(IDC_FOCAL)->hasFocus());
        }
        for (const char* typed : {"1", "2000"}) {
            calculator.Type(IDC_FOCAL, typed);
            calculator.Calculate();
            EXPECT_EQ(calculator.Text(IDC_EFFECTIVE_FOCAL),
                      optics::EffectiveFocalText(std::stod(typed)));
        }
    });
}

// The typed length is the lens of the depth-of-field chart and of the plan.
TEST_F(CalculatorLensTest, ATypedFocalLengthReachesTheChartAndThePlan)
{
    std::vector<std::string> shown;
    Run(
        [](Calculator& calculator) {
            calculator.Type(IDC_FOCAL, "105.25");
            // Calculate is not pressed and no distance is typed: both windows take the length
            // straight from the field. Each command returns once its window has closed, so the
            // chart's text comes first in the list.
            calculator.ChooseMenuCommand(ID_TOOLS_DOF_CHART);
            calculator.ChooseMenuCommand(ID_TOOLS_PLAN_SHARP_ZONE);
        },
        [&shown](CDialog& dialog) {
            shown.push_back(dialog.GetDlgItemText(
                dialog.Template().id == IDD_DOF_CHART ? IDC_DOF_FOCAL : IDC_PLAN_FOCAL));
            QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape);
        });
    EXPECT_THAT(shown, ElementsAre("105.25", "105.25 mm"));
}

} // namespace
