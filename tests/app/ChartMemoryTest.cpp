/*
 * Checks that what a user sets in a chart window, meaning its fields, selections, size and column
 * widths, is there again in the next one. The tests close one window, open another and compare,
 * with a Restart between them where the choices must come from the file and not from memory. The
 * last two tests feed in damaged widths and unusable distances.
 */
#include "ChartTestSupport.h"
#include "UiTestSupport.h"
#include "app/ChartDialogLists.h"
#include "platform/system/RememberedChoices.h"
#include "res/Resource.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a chart window remembers goes to a file of the test's own; a restart reads it anew.
class ChartMemoryTest : public ::testing::Test
{
protected:
    ChartMemoryTest() { Restart(); }
    // Runs before m_folder is removed, so the program lets go of the file while its folder still
    // exists.
    ~ChartMemoryTest() override { KeepRememberedChoicesIn({}); }

    void Restart() { KeepRememberedChoicesIn(m_folder.filePath("remembered.ini").toStdString()); }

private:
    QTemporaryDir m_folder;
};

QLineEdit* Field(CWnd& field)
{
    return qobject_cast<QLineEdit*>(field.GetSafeHwnd());
}

// Replaces the field's text key by key, so its input checks see each character; Return then enters
// the value.
void Type(CWnd& field, const char* text)
{
    QLineEdit* edit = Field(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(ChartMemoryTest, InputsAndSelectionsComeBackInTheNextWindowAndAfterARestart)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        // The range is set before the clicks, as the list gets its 10.50 from it: 2.5 + 16 × 0.50.
        Type(chart.m_editStart, "2.5");
        Type(chart.m_editEnd, "50");
        ChooseItem(qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd()), "0.50");
        ClickEntry(chart.m_listDistance, "5.00");
        ClickEntry(chart.m_listDistance, "10.50");
        ClickEntry(chart.m_listFStop, "f/8");
        chart.GetSafeHwnd()->resize(900, 600);
    });
    const auto expectRemembered = [](CDOFChart& chart) {
        EXPECT_EQ(chart.m_editStart.GetWindowText(), "2.5");
        EXPECT_EQ(chart.m_editEnd.GetWindowText(), "50");
        EXPECT_EQ(chart.m_comboIncrement.GetWindowText(), "0.50");
        EXPECT_THAT(SelectedTexts(chart.m_listDistance), ElementsAre("5.00", "10.50"));
        EXPECT_THAT(SelectedTexts(chart.m_listFStop), ElementsAre("f/8"));
        EXPECT_EQ(chart.GetSafeHwnd()->size(), QSize(900, 600));
    };
    // Once within the same run, then again after the file has been read anew.
    RunChart<CDOFChart>(expectRemembered);
    Restart();
    RunChart<CDOFChart>(expectRemembered);

    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        ClickEntry(chart.m_listLens, "50.0");
        ClickEntry(chart.m_listFStop, "f/4");
    });
    Restart();
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        EXPECT_THAT(SelectedTexts(chart.m_listLens), ElementsAre("50.0"));
        EXPECT_THAT(SelectedTexts(chart.m_listFStop), ElementsAre("f/4"));
    });
}

TEST_F(ChartMemoryTest, ARebuiltDistanceListKeepsTheChosenDistancesItStillHolds)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        for (const char* distance : {"5.00", "10.00", "60.00"})
            ClickEntry(chart.m_listDistance, distance);
        // 60.00 now lies past the end and drops out, while the other two stay selected.
        Type(chart.m_editEnd, "50");
        EXPECT_THAT(SelectedTexts(chart.m_listDistance), ElementsAre("5.00", "10.00"));
    });
}

// However many entries are chosen, and in whatever order their texts come, they are selected in
// one step: one at a time, each would cost time in proportion to those selected before it.
TEST_F(ChartMemoryTest, ChosenEntriesComeBackInOneStepInAnyOrder)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        Texts chosen;
        for (int distance = 100; distance >= 1; --distance)
            chosen.push_back(std::to_string(distance) + ".00");
        chosen.insert(chosen.begin() + 50, "250.00"); // not in the list
        int changes = 0;
        QObject::connect(ListViewOf(chart.m_listDistance)->selectionModel(),
                         &QItemSelectionModel::selectionChanged, [&changes] { ++changes; });
        SelectEntries(chart.m_listDistance, chosen);
        EXPECT_EQ(changes, 1);
        // 100 and not 101: the text 250.00 matches no entry and is skipped without stopping the
        // rest.
        EXPECT_EQ(chart.m_listDistance.GetSelCount(), 100);
        // Reported in the list's order, although the texts were given from 100.00 down.
        EXPECT_EQ(SelectedTexts(chart.m_listDistance).front(), "1.00");
    });
}

TEST_F(ChartMemoryTest, AColumnKeepsTheWidthTheUserGaveItsHeading)
{
    const auto generate = [](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "2.00");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_DOF_GENERATE);
    };
    RunChart<CDOFChart>([&generate](CDOFChart& chart) {
        generate(chart);
        LVCOLUMN wide;
        wide.mask = LVCF_WIDTH;
        wide.cx = 150;
        chart.m_listChart.SetColumn(2, &wide); // "f/8 Far"
        ClickEntry(chart.m_listFStop, "f/4");  // the f/8 columns move right
        ClickButton(chart, IDC_DOF_GENERATE);
        // The three f/4 columns now take 1 to 3, so f/8 Far goes from column 2 to 2 + 3 = 5. The
        // width must follow the heading and not the column number.
        EXPECT_EQ(chart.m_listChart.GetHeadingText(5), "f/8 Far");
        EXPECT_EQ(chart.m_listChart.GetColumnWidth(5), 150);
    });
    Restart();
    RunChart<CDOFChart>([&generate](CDOFChart& chart) {
        ClickButton(chart, IDC_DOF_GENERATE); // the remembered f/4 and f/8, and 2.00
        EXPECT_EQ(chart.m_listChart.GetColumnWidth(5), 150);
    });
}

// A remembered width no column can have (negative, or wider than a few screens) is damaged:
// the column keeps the width it is made with.
TEST_F(ChartMemoryTest, ADamagedColumnWidthLeavesTheColumnAsItIsMade)
{
    const auto generate = [](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "2.00");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_DOF_GENERATE);
    };
    // The width an undisturbed chart gives f/8 Far, against which the damaged cases are measured.
    int madeWidth = 0;
    RunChart<CDOFChart>([&](CDOFChart& chart) {
        generate(chart);
        madeWidth = chart.m_listChart.GetColumnWidth(2);
    });
    for (const char* damaged : {"2147483647", "10001", "-5"}) {
        // Each line holds a width, a tab and a heading. The damaged line stands first, so the good
        // 120 behind it shows that one bad entry does not spoil the others.
        Remember("DofChart", {{"columnWidths", std::string(damaged) + "\tf/8 Far\n120\tf/8 Near\n"},
                              {"distances", "2.00\n"},
                              {"fstops", "f/8\n"}});
        Restart();
        RunChart<CDOFChart>([&](CDOFChart& chart) {
            ClickButton(chart, IDC_DOF_GENERATE);
            EXPECT_EQ(chart.m_listChart.GetColumnWidth(1), 120);
            EXPECT_EQ(chart.m_listChart.GetColumnWidth(2), madeWidth) << damaged;
        });
    }
}

// The start and end fields take what the chart can read, and say so of a range that is none.
TEST_F(ChartMemoryTest, StartAndEndTakeOnlyNumbersAndMustBePositive)
{
    MessageBoxRecorder boxes;
    RunChart<CDOFChart>([](CDOFChart& chart) {
        // Letters are refused as they are typed, which leaves 1.5; below, the minus sign goes the
        // same way and leaves 0.
        Type(chart.m_editStart, "abc1.5x");
        EXPECT_EQ(chart.m_editStart.GetWindowText(), "1.5");
        Type(chart.m_editStart, "-0");
        EXPECT_EQ(chart.m_editStart.GetWindowText(), "0");
        // Return has now been pressed twice on 0, once inside Type and once here, yet the check
        // below allows a single message.
        QTest::keyClick(Field(chart.m_editStart), Qt::Key_Return);
    });
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("You must enter a non-zero, positive distance as Start and as End."));
}

} // namespace
