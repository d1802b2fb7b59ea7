#include "CalculatorDriver.h"
#include "ChartTestSupport.h"
#include "app/PlanSharpZoneDlg.h"
#include "controls/StackDiagram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using PlanningTest = CalculatorTest;

// The calculator set for a 24 mm lens on 35 mm film with a reference of 0.03 mm, in metres.
void ChooseFilmInMetres(const Calculator& calculator)
{
    calculator.Choose(IDC_CAMERA, "35 mm film 24x36");
    calculator.Choose(IDC_FOCAL, "24.0");
    calculator.Choose(IDC_FSTOP, "f/8");
    calculator.Choose(IDC_UNITS, "meters");
    calculator.Choose(IDC_COC_REFERENCE, "0.0300");
}

// Opens the Tools menu from the keyboard and chooses the item of `letter`.
void ChooseTool(const Calculator& calculator, Qt::Key letter)
{
    QWidget* window = calculator.Item(IDC_CAMERA)->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_T, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), letter);
}

// Keys to whatever has the keyboard, as the user presses them.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void TypeText(const char* text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
}

QWidget* ItemOf(CDialog& dialog, int id)
{
    return dialog.GetDlgItem(id)->GetSafeHwnd();
}

void TypeInto(CDialog& dialog, int id, const char* text)
{
    auto* field = qobject_cast<QLineEdit*>(ItemOf(dialog, id));
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Ticks or clears "Infinity" with a click, as the user does, where it is not as wanted.
void SetInfinity(CDialog& plan, bool ticked)
{
    auto* box = qobject_cast<QCheckBox*>(ItemOf(plan, IDC_PLAN_FAR_INFINITY));
    if (box->isChecked() != ticked)
        QTest::mouseClick(box, Qt::LeftButton);
}

Texts Answer(CDialog& plan)
{
    return {plan.GetDlgItemText(IDC_PLAN_FOCUS), plan.GetDlgItemText(IDC_PLAN_FNUMBER),
            plan.GetDlgItemText(IDC_PLAN_STOP), plan.GetDlgItemText(IDC_PLAN_STOP_NEAR),
            plan.GetDlgItemText(IDC_PLAN_STOP_FAR)};
}

// The plan dialog for the calculator's 24 mm lens on film at f/8, in metres.
charts::PlanInputs FilmPlanInputs()
{
    charts::ChartInputs chart = MetersInputs();
    chart.cameraName = "35 mm film 24x36";
    return charts::PlanInputsFor(chart, 24.0, "", 0.0);
}

void RunPlan(const std::function<void(PlanSharpZoneDlg&)>& steps)
{
    PlanSharpZoneDlg plan;
    plan.SetPlanInputs(FilmPlanInputs(), "f/8");
    RunDialog(plan, steps);
}

// From the keyboard alone: the zone typed, Enter plans it, Alt+U hands the focus and the stop to
// the calculator, which shows the zone covered.
TEST_F(PlanningTest, TheKeyboardPlansAZoneAndUseSetsTheCalculator)
{
    StartOnceWithDefaults();
    Texts answer;
    std::size_t frames = 0;
    Run(
        [](Calculator& calculator) {
            ChooseFilmInMetres(calculator);
            ChooseTool(calculator, Qt::Key_P);
            EXPECT_EQ(calculator.Text(IDC_DISTANCE), "1.6667");
            EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/8");
            EXPECT_LE(std::stod(calculator.Text(IDC_NEAR)), 1.0);
            EXPECT_GE(std::stod(calculator.Text(IDC_FAR)), 5.0);
        },
        [&answer, &frames](CDialog& plan) {
            ASSERT_EQ(plan.Template().id, IDD_PLAN_SHARP_ZONE);
            ASSERT_TRUE(QTest::qWaitForWindowActive(plan.GetSafeHwnd()));
            SetInfinity(plan, false);
            ItemOf(plan, IDC_PLAN_NEAR)->setFocus();
            Press(Qt::Key_A, Qt::ControlModifier);
            TypeText("1");
            Press(Qt::Key_Tab);
            TypeText("5");
            Press(Qt::Key_Return);
            answer = Answer(plan);
            auto* picture = dynamic_cast<CStackDiagram*>(plan.GetDlgItem(IDC_PLAN_PICTURE));
            ASSERT_NE(picture, nullptr);
            ASSERT_TRUE(picture->Picture());
            frames = picture->Picture()->frames.size();
            QTest::keyClick(plan.GetSafeHwnd(), Qt::Key_U, Qt::AltModifier);
            // A button's letter presses it as a click does, a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&plan] { return !plan.GetSafeHwnd()->isVisible(); }));
        });
    EXPECT_THAT(answer, ElementsAre("1.6667", "f/7.79", "f/8", "0.9894", "5.2817"));
    EXPECT_EQ(frames, 1u) << "at f/8 one frame covers the zone";
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Past the diffraction limit the answer says so and offers the stack at the stop that serves
// best; the shot list and its picture show the frames.
TEST(PlanSharpZone, AZonePastTheDiffractionLimitOffersAStack)
{
    MessageBoxRecorder boxes;
    RunPlan([](PlanSharpZoneDlg& plan) {
        SetInfinity(plan, true);
        TypeInto(plan, IDC_PLAN_NEAR, "0.3");
        TypeInto(plan, IDC_PLAN_OVERLAP, "20");
        ClickButton(plan, IDC_PLAN_COMPUTE);
        EXPECT_THAT(Answer(plan), ElementsAre("0.6000", "f/33.33", "f/45", "0.2545", "Infinity"));
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_NOTE),
                  "f/33.33 is past this format's diffraction limit of f/22. "
                  "A focus stack at f/16 keeps the zone sharp.");
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_FSTOP), "f/16");
        auto& list = dynamic_cast<CReportCtrl&>(*plan.GetDlgItem(IDC_PLAN_LIST));
        EXPECT_THAT(Column(list, 1), ElementsAre("0.3920", "0.7851", "1.2240"));
        EXPECT_THAT(Column(list, 3), ElementsAre("0.5654", "2.1463", "Infinity"));
        auto& picture = dynamic_cast<CStackDiagram&>(*plan.GetDlgItem(IDC_PLAN_PICTURE));
        ASSERT_TRUE(picture.Picture());
        EXPECT_EQ(picture.Picture()->frames.size(), 3u);
        EXPECT_TRUE(picture.Picture()->frames.back().farIsInfinite);
    });
    EXPECT_TRUE(boxes.boxes.empty());
}

// The plan picks from the calculator's steps, in its unit: 24 mm on film with c = 0.03 mm needs
// f/9.72 from 1 m to infinity, which f/9 (8.98) and f/9.5 (9.51) miss; in millimetres the answer
// reads a thousand times the metres.
TEST(PlanSharpZone, PicksFromTheCalculatorsStepsInItsUnit)
{
    struct Case {
        optics::ApertureSteps steps;
        optics::DistanceUnit unit;
        const char* nearText;
        Texts answer;
    };
    using enum optics::ApertureSteps;
    const Case cases[] = {
        {Third,
         optics::DistanceUnit::Meters,
         "1",
         {"2.0000", "f/9.72", "f/10", "0.9817", "Infinity"}},
        {Half,
         optics::DistanceUnit::Meters,
         "1",
         {"2.0000", "f/9.72", "f/11", "0.9241", "Infinity"}},
        {Whole,
         optics::DistanceUnit::Millimeters,
         "1000",
         {"2000.0000", "f/9.72", "f/11", "924.0568", "Infinity"}},
    };
    const MessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer[2]);
        charts::PlanInputs inputs = FilmPlanInputs();
        inputs.steps = c.steps;
        inputs.unit = c.unit;
        inputs.unitsText = optics::kDistanceUnitNames[static_cast<std::size_t>(c.unit)];
        PlanSharpZoneDlg dialog;
        dialog.SetPlanInputs(inputs, "f/8");
        RunDialog(dialog, std::function<void(PlanSharpZoneDlg&)>([&c](PlanSharpZoneDlg& plan) {
                      SetInfinity(plan, true);
                      TypeInto(plan, IDC_PLAN_NEAR, c.nearText);
                      ClickButton(plan, IDC_PLAN_COMPUTE);
                      EXPECT_EQ(Answer(plan), c.answer);
                      const auto* stops =
                          qobject_cast<QComboBox*>(ItemOf(plan, IDC_PLAN_STACK_FSTOP));
                      EXPECT_EQ(stops->count(), static_cast<int>(optics::StopsFor(c.steps).size()));
                      EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_FSTOP), "f/8");
                  }));
    }
    EXPECT_THAT(boxes.Texts(), testing::IsEmpty());
}

// The stack's stop is kept by its label: one of other steps, which these lack ("f/5" of the
// thirds is no whole stop, nor is it "f/5.6"), gives way to the calculator's stop.
TEST(PlanSharpZone, AStackStopOfOtherStepsGivesWayToTheCalculators)
{
    charts::PlanInputs thirds = FilmPlanInputs();
    thirds.steps = optics::ApertureSteps::Third;
    PlanSharpZoneDlg first;
    first.SetPlanInputs(thirds, "f/8");
    RunDialog(first, std::function<void(PlanSharpZoneDlg&)>([](PlanSharpZoneDlg& plan) {
                  ASSERT_TRUE(ChooseItem(
                      qobject_cast<QComboBox*>(ItemOf(plan, IDC_PLAN_STACK_FSTOP)), "f/5"));
              }));
    RunPlan([](PlanSharpZoneDlg& plan) {
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_FSTOP), "f/8");
    });
}

bool IsEnabled(CDialog& dialog, int id)
{
    return ItemOf(dialog, id)->isEnabled();
}

// Plans 1 to 5 m, a zone with an answer to use and a list to print.
void PlanAZoneThatStands(CDialog& plan)
{
    SetInfinity(plan, false);
    TypeInto(plan, IDC_PLAN_NEAR, "1");
    TypeInto(plan, IDC_PLAN_FAR, "5");
    TypeInto(plan, IDC_PLAN_OVERLAP, "20");
    ClickButton(plan, IDC_PLAN_COMPUTE);
    ASSERT_TRUE(IsEnabled(plan, IDC_PLAN_USE));
    ASSERT_TRUE(IsEnabled(plan, IDC_PLAN_PRINT));
}

// A zone refused leaves nothing of the zone planned before it to use or to print; a wrong
// overlap leaves the answer, but no list.
TEST(PlanSharpZone, WhatCannotBePlannedIsToldAndFocused)
{
    struct Case {
        const char* nearText;
        const char* farText;
        const char* overlap;
        int focused;
        const char* message;
    };
    const Case cases[] = {
        {"", "5", "20", IDC_PLAN_NEAR,
         "You must enter a non-zero, positive distance for both ends of the sharp zone."},
        {"1", "", "20", IDC_PLAN_FAR,
         "You must enter a non-zero, positive distance for both ends of the sharp zone."},
        {"0.02", "5", "20", IDC_PLAN_NEAR,
         "The sharp zone must begin beyond the effective focal length of 24.00 mm."},
        {"2", "1", "20", IDC_PLAN_FAR, "The sharp zone must end farther away than it begins."},
        {"1", "5", "95", IDC_PLAN_OVERLAP, "Enter an overlap from 0 to 90 percent."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        MessageBoxRecorder boxes;
        const bool zoneStands = c.focused == IDC_PLAN_OVERLAP;
        RunPlan([&c, zoneStands](PlanSharpZoneDlg& plan) {
            PlanAZoneThatStands(plan);
            TypeInto(plan, IDC_PLAN_NEAR, c.nearText);
            TypeInto(plan, IDC_PLAN_FAR, c.farText);
            TypeInto(plan, IDC_PLAN_OVERLAP, c.overlap);
            ClickButton(plan, IDC_PLAN_COMPUTE);
            EXPECT_EQ(QApplication::focusWidget(), ItemOf(plan, c.focused));
            EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_FOCUS).empty(), !zoneStands);
            EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STOP).empty(), !zoneStands);
            EXPECT_EQ(IsEnabled(plan, IDC_PLAN_USE), zoneStands);
            EXPECT_FALSE(IsEnabled(plan, IDC_PLAN_PRINT));
            EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_NOTE),
                      "No shot list to print yet: type the sharp zone and press Plan.");
            auto& list = dynamic_cast<CReportCtrl&>(*plan.GetDlgItem(IDC_PLAN_LIST));
            EXPECT_EQ(list.GetItemCount(), 0);
        });
        EXPECT_THAT(boxes.Texts(), ElementsAre(c.message));
    }
}

// The stop to set is held against the diffraction limit, not only the exact f-number: 0.492 m
// to infinity needs f/20.00, which f/22 (f/22.63) sets, past this format's f/22.35.
TEST(PlanSharpZone, AStopToSetPastTheDiffractionLimitOffersAStack)
{
    PrintingToPdf printer;
    RunPlan([](PlanSharpZoneDlg& plan) {
        EXPECT_FALSE(IsEnabled(plan, IDC_PLAN_PRINT));
        SetInfinity(plan, true);
        TypeInto(plan, IDC_PLAN_NEAR, "0.492");
        ClickButton(plan, IDC_PLAN_COMPUTE);
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_FNUMBER), "f/20.00");
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STOP), "f/22");
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_NOTE),
                  "f/22 (f/22.63) is past this format's diffraction limit of f/22.35. "
                  "A focus stack at f/16 keeps the zone sharp.");
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_FSTOP), "f/16");
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_NOTE), "");
        // A list at a stop past the limit says so, on the screen and on paper.
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(ItemOf(plan, IDC_PLAN_STACK_FSTOP)), "f/32"));
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_NOTE),
                  "f/32 (f/32.00) is past this format's diffraction limit of f/22.35.");
        ClickButton(plan, IDC_PLAN_PRINT);
    });
    EXPECT_THAT(printer.Text(),
                HasSubstr("Overlap = 20 %\nNote = f/32 (f/32.00) is past this format's "
                          "diffraction limit of f/22.35.\n"));
}

// With a +4 diopter close-up lens nothing beyond 0.25 m comes into focus: a zone that begins
// farther is refused, a one-frame answer focused farther is none, and the shot list stops there.
TEST(PlanSharpZone, NothingIsPlannedBeyondACloseUpLensesReach)
{
    constexpr const char* kReach =
        "With a +4 diopter close-up lens nothing beyond 0.25 m is sharp.";
    MessageBoxRecorder boxes;
    PlanSharpZoneDlg dialog;
    charts::ChartInputs chart = MetersInputs();
    chart.cameraName = "35 mm film 24x36";
    dialog.SetPlanInputs(charts::PlanInputsFor(chart, 50.0, "4", 4.0), "f/8");
    RunDialog(dialog,
              std::function<void(PlanSharpZoneDlg&)>([&boxes, kReach](PlanSharpZoneDlg& plan) {
                  SetInfinity(plan, true);
                  TypeInto(plan, IDC_PLAN_NEAR, "1");
                  ClickButton(plan, IDC_PLAN_COMPUTE);
                  EXPECT_THAT(boxes.Texts(), ElementsAre(kReach));
                  EXPECT_EQ(QApplication::focusWidget(), ItemOf(plan, IDC_PLAN_NEAR));

                  TypeInto(plan, IDC_PLAN_NEAR, "0.2");
                  ClickButton(plan, IDC_PLAN_COMPUTE);
                  EXPECT_EQ(boxes.boxes.size(), 1u);
                  EXPECT_THAT(Answer(plan), ElementsAre("", "", "", "", ""));
                  EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_NOTE), kReach);
                  EXPECT_FALSE(IsEnabled(plan, IDC_PLAN_USE));
                  auto& list = dynamic_cast<CReportCtrl&>(*plan.GetDlgItem(IDC_PLAN_LIST));
                  const Texts focus = Column(list, 1);
                  ASSERT_FALSE(focus.empty());
                  EXPECT_EQ(focus.back(), "0.2500");
                  EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_NOTE),
                            std::string(kReach) + " The list stops there, at frame " +
                                std::to_string(focus.size()) + ".");
                  EXPECT_TRUE(IsEnabled(plan, IDC_PLAN_PRINT));
              }));
}

// A stack of more frames than a plan lists is refused with their count, and lists nothing.
TEST(PlanSharpZone, AStackOfTooManyFramesIsRefused)
{
    MessageBoxRecorder boxes;
    RunPlan([&boxes](PlanSharpZoneDlg& plan) {
        SetInfinity(plan, true);
        TypeInto(plan, IDC_PLAN_NEAR, "0.025");
        TypeInto(plan, IDC_PLAN_OVERLAP, "90");
        ClickButton(plan, IDC_PLAN_COMPUTE);
        ASSERT_TRUE(boxes.boxes.empty());
        auto* stop = qobject_cast<QComboBox*>(ItemOf(plan, IDC_PLAN_STACK_FSTOP));
        stop->setFocus();
        Press(Qt::Key_Home);
        EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STACK_FSTOP), "f/1");
        auto& list = dynamic_cast<CReportCtrl&>(*plan.GetDlgItem(IDC_PLAN_LIST));
        EXPECT_EQ(list.GetItemCount(), 0);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_THAT(boxes.boxes[0].text, ContainsRegex("^This stack needs 1[0-9]{4} frames, more than "
                                                   "the 10000 a plan lists. Choose a larger "
                                                   "f-number or a shorter zone.$"));
}

// "Print List" prints the shot list under its own header, as the charts print.
TEST(PlanSharpZone, TheShotListPrintsUnderItsHeader)
{
    PrintingToPdf printer;
    RunPlan([](PlanSharpZoneDlg& plan) {
        SetInfinity(plan, true);
        TypeInto(plan, IDC_PLAN_NEAR, "0.5");
        TypeInto(plan, IDC_PLAN_OVERLAP, "0");
        ClickButton(plan, IDC_PLAN_COMPUTE);
        // The plan offers f/16; another stop re-plans the list.
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(ItemOf(plan, IDC_PLAN_STACK_FSTOP)), "f/8"));
        ClickButton(plan, IDC_PLAN_PRINT);
    });
    const std::string text = printer.Text();
    EXPECT_THAT(text, ContainsRegex("^Mirsek.DOF +Page 1 of 1\n"
                                    "Focus Stacking Plan\n\n"
                                    "Units = meters\n"
                                    "Camera = 35 mm film 24x36\n"
                                    "Focal Length = 24.0 mm\n"
                                    "Circle of Confusion = 0.0300 mm\n"
                                    "F-stop = f/8\n"
                                    "Sharp Zone = 0.5000 to Infinity\n"
                                    "Overlap = 0 %\n"));
    EXPECT_THAT(text, ContainsRegex("Frame +Focus +Near +Far +DOF"));
    EXPECT_THAT(text, ContainsRegex("1 +0.6253 +0.5000 +0.8343 +0.3343"));
    EXPECT_THAT(text, ContainsRegex("2 +1.2660 +0.8343 +2.6239 +1.7896"));
    EXPECT_THAT(text, ContainsRegex("3 +2.4240 +1.2120 +Infinity +Infinity"));
}

// By the keyboard: the print's size and the acuity give the reference, and OK selects it in the
// calculator, which recalculates.
TEST_F(PlanningTest, TheCircleOfConfusionOfAPrintBecomesTheCalculatorsReference)
{
    StartOnceWithDefaults();
    Texts shown;
    Run(
        [](Calculator& calculator) {
            ChooseFilmInMetres(calculator);
            calculator.Type(IDC_DISTANCE, "3");
            calculator.Calculate();
            ChooseTool(calculator, Qt::Key_C);
            EXPECT_EQ(calculator.Text(IDC_COC_REFERENCE), "0.0333");
            EXPECT_EQ(calculator.Text(IDC_COC), "0.033300");
        },
        [&shown](CDialog& coc) {
            ASSERT_EQ(coc.Template().id, IDD_COC_FOR_PRINT);
            ASSERT_TRUE(QTest::qWaitForWindowActive(coc.GetSafeHwnd()));
            ItemOf(coc, IDC_COC_METHOD)->setFocus();
            Press(Qt::Key_Home); // a print seen from a distance
            Press(Qt::Key_Tab);
            TypeText("8");
            Press(Qt::Key_Tab);
            Press(Qt::Key_End); // inches
            Press(Qt::Key_Tab);
            TypeText("10");
            Press(Qt::Key_Tab);
            TypeText("250");
            Press(Qt::Key_Tab);
            TypeText("5");
            shown.push_back(coc.GetDlgItemText(IDC_COC_FORMAT_RESULT));
            Press(Qt::Key_Backspace);
            TypeText("4");
            shown.push_back(coc.GetDlgItemText(IDC_COC_FORMAT_RESULT));
            shown.push_back(coc.GetDlgItemText(IDC_COC_REFERENCE_RESULT));
            Press(Qt::Key_Return);
        });
    EXPECT_THAT(shown, ElementsAre("0.0266", "0.0333", "0.0333"));
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Opened for the first time, the print is a common enlargement in the calculator's kind of unit.
struct FirstPrint {
    const char* unit;
    Texts print; // width, height, unit, circle of confusion
};

void PrintTo(const FirstPrint& firstPrint, std::ostream* out)
{
    *out << firstPrint.unit;
}

class FirstPrintTest : public CalculatorTest, public ::testing::WithParamInterface<FirstPrint>
{
};

TEST_P(FirstPrintTest, IsACommonEnlargementInTheCalculatorsUnits)
{
    StartOnceWithDefaults();
    Texts shown;
    Run(
        [](Calculator& calculator) {
            ChooseFilmInMetres(calculator);
            calculator.Choose(IDC_UNITS, GetParam().unit);
            ChooseTool(calculator, Qt::Key_C);
        },
        [&shown](CDialog& coc) {
            ASSERT_EQ(coc.Template().id, IDD_COC_FOR_PRINT);
            shown = {
                coc.GetDlgItemText(IDC_COC_PRINT_WIDTH), coc.GetDlgItemText(IDC_COC_PRINT_HEIGHT),
                coc.GetDlgItemText(IDC_COC_PRINT_UNIT), coc.GetDlgItemText(IDC_COC_FORMAT_RESULT)};
            coc.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(shown, GetParam().print);
}

INSTANTIATE_TEST_SUITE_P(Units, FirstPrintTest,
                         ::testing::Values(FirstPrint{"feet", {"8", "10", "inches", "0.0266"}},
                                           FirstPrint{"meters", {"20", "25", "cm", "0.0270"}},
                                           FirstPrint{"millimeters", {"20", "25", "cm", "0.0270"}}),
                         [](const auto& test) { return std::string(test.param.unit); });

// Film has no pixels: the dialog says so, OK is refused with the reason, and Cancel leaves the
// calculator's reference as it was.
TEST_F(PlanningTest, FilmHasNoPixelsToBaseTheCircleOfConfusionOn)
{
    StartOnceWithDefaults();
    std::string note;
    Run(
        [](Calculator& calculator) {
            ChooseFilmInMetres(calculator);
            ChooseTool(calculator, Qt::Key_C);
            EXPECT_EQ(calculator.Text(IDC_COC_REFERENCE), "0.0300");
        },
        [&note](CDialog& coc) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(coc.GetSafeHwnd()));
            ItemOf(coc, IDC_COC_METHOD)->setFocus();
            Press(Qt::Key_End); // the sensor's pixels
            note = coc.GetDlgItemText(IDC_COC_NOTE);
            EXPECT_EQ(coc.GetDlgItemText(IDC_COC_REFERENCE_RESULT), "");
            Press(Qt::Key_Return);
            EXPECT_TRUE(coc.GetSafeHwnd()->isVisible()) << "OK without a reference closes nothing";
            Press(Qt::Key_Escape);
        });
    EXPECT_EQ(note, "Film has no pixels: base the circle of confusion on a print.");
    EXPECT_THAT(m_boxes.Texts(), ElementsAre(note));
}

} // namespace
