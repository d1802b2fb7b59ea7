// The calculator's aperture steps: the Tools menu's choice of whole, half or third stops, the
// aperture list it fills, the exact f-numbers the calculation takes, and the choice kept for the
// next start.

#include "CalculatorDriver.h"
#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"

#include <QAbstractButton>
#include <QAction>
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;

using CalculatorStopsTest = RememberingCalculatorTest;

// Which of the three steps the menu shows as chosen.
std::vector<bool> CheckedSteps(const Calculator& calculator)
{
    // The three flags come in the order whole, half, third. The actions are found by name through
    // the window of a control, and a missing action reads as not chosen.
    std::vector<bool> checked;
    for (int id : {ID_TOOLS_STEPS_WHOLE, ID_TOOLS_STEPS_HALF, ID_TOOLS_STEPS_THIRD}) {
        auto* command = calculator.Item(IDC_CAMERA)
                            ->window()
                            ->findChild<QAction*>(QStringLiteral("command%1").arg(id));
        checked.push_back(command && command->isChecked());
    }
    return checked;
}

// The near and far limits for 50 mm at `fNumber` on the Nikon D70, 0.0310, 10 feet.
std::vector<std::string> LimitsAt(double fNumber)
{
    // The limits come straight from the optics code and in its text format, so a test can compare
    // them with what the calculator shows. The unit stays at DofInput's default, which has to be
    // feet to match the settings file.
    const auto d70 = std::find_if(optics::CameraTable.begin(), optics::CameraTable.end(),
                                  [](const auto& camera) { return camera.name == "Nikon D70"; });
    optics::DofInput input;
    input.focalLengthMm = 50.0;
    input.fNumber = fNumber;
    input.referenceCocMm = 0.031;
    input.cropFactor = d70->cropFactor;
    input.distance = 10.0;
    const optics::DofResultTexts texts =
        optics::FormatResultTexts(optics::CalculateDepthOfField(input));
    return {texts.nearLimit, texts.farLimit};
}

// f/7.1 and f/9.5 are calculated at 2^(17/6) and 2^(13/4), not at their marks.
TEST_F(CalculatorStopsTest, ThirdAndHalfStopsCalculateAtTheirExactFNumbers)
{
    struct Case {
        int command;
        const char* stop;
        double exact;
        double marked;
        std::size_t count;
    };
    // From f/1 to f/64 is 12 stops, since 64 is the square root of 2 to the power 12. With both
    // ends included, thirds make 12 * 3 + 1 = 37 entries and halves 12 * 2 + 1 = 25.
    const Case cases[] = {
        {ID_TOOLS_STEPS_THIRD, "f/7.1", 7.12719, 7.1, 37},
        {ID_TOOLS_STEPS_HALF, "f/9.5", 9.513657, 9.5, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        Run([&c](Calculator& calculator) {
            calculator.ChooseMenuCommand(c.command);
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).size(), c.count);
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).front(), "f/1");
            EXPECT_EQ(calculator.Entries(IDC_FSTOP).back(), "f/64");
            calculator.Choose(IDC_FOCAL, "50.0");
            calculator.Choose(IDC_FSTOP, c.stop);
            calculator.Type(IDC_DISTANCE, "10");
            calculator.Calculate();
            EXPECT_EQ(
                std::vector<std::string>({calculator.Text(IDC_NEAR), calculator.Text(IDC_FAR)}),
                LimitsAt(c.exact));
            // Shows that the exact and the marked number give different near texts here; without
            // that, the check above could not tell which one was used.
            EXPECT_NE(calculator.Text(IDC_NEAR), LimitsAt(c.marked)[0]);
        });
    }
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Whole stops are the calculator's list as it always was; a stop the new steps lack gives way
// to the one nearest to it by exact f-number, and the results follow.
TEST_F(CalculatorStopsTest, NewStepsKeepTheStopOrTakeTheNearestAndRecalculate)
{
    struct Case {
        int command;
        const char* stop;
        int nextCommand;
        const char* expected;
    };
    // The expected stops are the nearest by difference of exact f-numbers. f/7.1 is 7.127, which
    // is 0.87 from 8 and 1.47 from 5.657. f/6.3 is 6.350 and nearer to 5.657. f/1.7 is 1.682,
    // 0.094 from 1.587 (f/1.6) and 0.100 from 1.782 (f/1.8). f/13 is 12.70 in thirds and 13.45 in
    // halves, so the mark stays while the number changes.
    const Case cases[] = {
        {ID_TOOLS_STEPS_WHOLE, "f/8", ID_TOOLS_STEPS_THIRD, "f/8"},
        {ID_TOOLS_STEPS_THIRD, "f/7.1", ID_TOOLS_STEPS_WHOLE, "f/8"},
        {ID_TOOLS_STEPS_THIRD, "f/6.3", ID_TOOLS_STEPS_WHOLE, "f/5.6"},
        {ID_TOOLS_STEPS_HALF, "f/1.7", ID_TOOLS_STEPS_THIRD, "f/1.6"},
        {ID_TOOLS_STEPS_THIRD, "f/13", ID_TOOLS_STEPS_HALF, "f/13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stop) + " to " + c.expected);
        Run([&c](Calculator& calculator) {
            calculator.ChooseMenuCommand(c.command);
            calculator.Choose(IDC_FOCAL, "50.0");
            calculator.Choose(IDC_FSTOP, c.stop);
            calculator.Type(IDC_DISTANCE, "10");
            calculator.Calculate();
            calculator.ChooseMenuCommand(c.nextCommand);
            EXPECT_EQ(calculator.Text(IDC_FSTOP), c.expected);
            // Each entry's data holds its exact f-number as text. The near limit must match the
            // new entry without another press of Calculate.
            const QComboBox* stops = calculator.List(IDC_FSTOP);
            EXPECT_EQ(calculator.Text(IDC_NEAR),
                      LimitsAt(stops->itemData(stops->currentIndex()).toString().toDouble())[0]);
        });
    }
    Run([](Calculator& calculator) {
        calculator.ChooseMenuCommand(ID_TOOLS_STEPS_WHOLE);
        EXPECT_THAT(calculator.Entries(IDC_FSTOP),
                    ElementsAre("f/1", "f/1.4", "f/1.8", "f/2", "f/2.8", "f/4", "f/5.6", "f/8",
                                "f/11", "f/16", "f/22", "f/32", "f/45", "f/64"));
        // Entry 2, f/1.8, is no whole stop but belongs to this list; its exact number is 2^(5/6) =
        // 1.7818.
        EXPECT_EQ(calculator.List(IDC_FSTOP)->itemData(2).toString(), "1.7818");
        EXPECT_EQ(calculator.List(IDC_FSTOP)->maxVisibleItems(), 7);
    });
}

TEST_F(CalculatorStopsTest, TheChoiceAndAThirdStopComeBackAfterARestart)
{
    Run([](Calculator& calculator) {
        EXPECT_THAT(CheckedSteps(calculator), ElementsAre(true, false, false));
        calculator.ChooseMenuCommand(ID_TOOLS_STEPS_THIRD);
        EXPECT_THAT(CheckedSteps(calculator), ElementsAre(false, false, true));
        calculator.Choose(IDC_FSTOP, "f/7.1");
    });
    // Two files carry the choice: the settings file has the stop's mark, and the remembered
    // choices have the steps. Restart rereads the second; the next run reads the first.
    EXPECT_EQ(ReadFile(m_program.SettingsFile()),
              SettingsFile({"Nikon D70", "18.0", "f/7.1", "feet", "0.0310"}));
    Restart();
    Run([](Calculator& calculator) {
        EXPECT_THAT(CheckedSteps(calculator), ElementsAre(false, false, true));
        EXPECT_EQ(calculator.Entries(IDC_FSTOP).size(), 37u);
        EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/7.1");
        calculator.ChooseMenuCommand(ID_TOOLS_STEPS_HALF);
    });
    Restart();
    Run([](Calculator& calculator) {
        EXPECT_THAT(CheckedSteps(calculator), ElementsAre(false, true, false));
        // f/7.1 gave way when half stops were chosen: 7.127 is 0.40 from 6.727 (f/6.7) and 0.87
        // from 8.
        EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/6.7");
    });
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// The plan picks from the calculator's steps: 24 mm on film with c = 0.03 mm needs f/9.72 from
// 1 m to infinity, f/10 in third stops, which "Use" hands back to the calculator's list.
TEST_F(CalculatorStopsTest, ThePlanPicksFromTheCalculatorsSteps)
{
    // Starts at 0, so the final check for 37 also shows that the plan was opened and offers third
    // stops.
    int planStops = 0;
    Run(
        [](Calculator& calculator) {
            calculator.ChooseMenuCommand(ID_TOOLS_STEPS_THIRD);
            calculator.Choose(IDC_CAMERA, "35 mm film 24x36");
            calculator.Choose(IDC_FOCAL, "24.0");
            calculator.Choose(IDC_UNITS, "meters");
            calculator.Choose(IDC_COC_REFERENCE, "0.0300");
            calculator.ChooseMenuCommand(ID_TOOLS_PLAN_SHARP_ZONE);
            // Focusing at 2 m keeps 1 m to infinity sharp, which takes an f-number of 24^2 / (0.03
            // * (2000 - 24)) = 9.72. The third stop before it, f/9, is too wide, so the plan takes
            // f/10.
            EXPECT_EQ(calculator.Text(IDC_FSTOP), "f/10");
            EXPECT_EQ(calculator.Text(IDC_DISTANCE), "2.0000");
        },
        [&planStops](CDialog& plan) {
            planStops =
                qobject_cast<QComboBox*>(plan.GetDlgItem(IDC_PLAN_STACK_FSTOP)->GetSafeHwnd())
                    ->count();
            auto* infinity = qobject_cast<QAbstractButton*>(
                plan.GetDlgItem(IDC_PLAN_FAR_INFINITY)->GetSafeHwnd());
            if (!infinity->isChecked())
                QTest::mouseClick(infinity, Qt::LeftButton);
            plan.SetDlgItemText(IDC_PLAN_NEAR, "1");
            QTest::mouseClick(plan.GetDlgItem(IDC_PLAN_COMPUTE)->GetSafeHwnd(), Qt::LeftButton);
            EXPECT_EQ(plan.GetDlgItemText(IDC_PLAN_STOP), "f/10");
            // "Use" comes after Compute because it hands over the computed stop and distance. It
            // also closes the plan, so the calculator's checks after the menu command see both
            // values.
            QTest::mouseClick(plan.GetDlgItem(IDC_PLAN_USE)->GetSafeHwnd(), Qt::LeftButton);
        });
    EXPECT_EQ(planStops, 37);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

} // namespace
