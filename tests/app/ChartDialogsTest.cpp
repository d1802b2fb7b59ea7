/*
 * Drives the hyperfocal and depth of field chart dialogs as a user would, with clicks, keys and
 * window resizing, and checks what their lists, tables and graph then show. A test selects entries
 * in the lists, presses Generate and reads the headings and rows back as text; a click on an entry
 * that is already selected takes it out again, so later steps build on the selections left by
 * earlier ones. The small helpers read a table by row or by heading, record the Tab order and
 * compare item rectangles before and after a resize. The last tests cover what both dialogs share:
 * the layout in a larger window and the first column that stays in view.
 */
#include "ChartTestSupport.h"
#include "UiTestSupport.h"
#include "app/ChartDialogLists.h"
#include "app/DOFChart.h"
#include "app/DUVUzizDlg.h"
#include "app/HyperfocusChartDlg.h"
#include "res/Resource.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Goes through the columns the table has at the moment, so headings left over from an earlier
// chart would show up in the result.
Texts Headings(CReportCtrl& chart)
{
    Texts headings;
    for (int column = 0; column < chart.GetColumnCount(); ++column)
        headings.push_back(chart.GetHeadingText(column));
    return headings;
}

// `row` is the position in the table as it is sorted now, so the same index can name another lens
// or distance after a click on a heading.
Texts Row(CReportCtrl& chart, int row)
{
    Texts texts;
    for (int column = 0; column < chart.GetColumnCount(); ++column)
        texts.push_back(chart.GetItemText(row, column));
    return texts;
}

// The rectangle of the item `id` in its dialog's client area.
QRect ItemRect(CDialog& dialog, int id)
{
    return dialog.GetDlgItem(id)->GetSafeHwnd()->geometry();
}

// Follows one dialog from an empty chart through sorting to a second chart; the steps depend on
// the selections made before them.
TEST(HyperfocalChart, GeneratesFromTheSelectionsInListOrder)
{
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        EXPECT_EQ(chart.GetDlgItemText(IDC_HF_UNITS), "meters");
        EXPECT_EQ(chart.GetDlgItemText(IDC_HF_COC), "0.0300");
        EXPECT_EQ(chart.m_listLens.GetCount(), 613);
        EXPECT_EQ(chart.m_listFStop.GetCount(), 36);

        // Nothing selected: the first column alone, a third of the list's width.
        ClickButton(chart, IDC_HF_GENERATE);
        CRect client;
        chart.m_listChart.GetClientRect(&client);
        EXPECT_THAT(Headings(chart.m_listChart), ElementsAre("Focal Length"));
        // The division by 6 is done in whole numbers before the doubling, so the width can fall
        // just short of a third: a list 500 wide gives 2 * 83 = 166.
        EXPECT_EQ(chart.m_listChart.GetColumnWidth(0), 2 * (client.Width() / 6));
        EXPECT_EQ(chart.m_listChart.GetItemCount(), 0);

        // Clicked in the reverse of the lists' order, lenses as well as f-stops, to show that the
        // chart follows the lists and not the clicks.
        ClickEntry(chart.m_listLens, "100.0");
        ClickEntry(chart.m_listLens, "50.0");
        ClickEntry(chart.m_listFStop, "f/16");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_HF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Focal Length", "f/8 HF", "f/8 NF", "f/16 HF", "f/16 NF"));
        // One column for the lens and two for each of the two f-stops.
        EXPECT_EQ(chart.m_nChartColumns, 5);
        // 2500 / 0.24 + 50 = 10466.67 mm, shown as 10.47 m, and half of it as 5.23; f/16 gives
        // 2500 / 0.48 + 50 = 5258.33 mm, shown as 5.26 and 2.63.
        EXPECT_THAT(Row(chart.m_listChart, 0),
                    ElementsAre("50.0 mm", "10.47", "5.23", "5.26", "2.63"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm", "100.0 mm"));

        // The labels sort as text, the distances as numbers; Generate restores list order.
        ClickHeading(chart.m_listChart, 0);
        // As text "100.0 mm" comes before "50.0 mm", because "1" sorts before "5".
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("100.0 mm", "50.0 mm"));
        ClickHeading(chart.m_listChart, 1);
        EXPECT_THAT(Column(chart.m_listChart, 1), ElementsAre("10.47", "41.77"));
        // The selections have not changed, so whatever differs from the sorted table comes from
        // generating it again.
        ClickButton(chart, IDC_HF_GENERATE);
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm", "100.0 mm"));

        // A second chart replaces the first entirely.
        ClickEntry(chart.m_listLens, "100.0");
        // Both clicks hit selected entries and so remove them; 50.0 and f/8 remain.
        ClickEntry(chart.m_listFStop, "f/16");
        ClickButton(chart, IDC_HF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart), ElementsAre("Focal Length", "f/8 HF", "f/8 NF"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm"));
    });
}

// In millimetres: 50 mm with c = 0.03 mm at f/8 focuses 2500 / 0.24 + 50 = 10466.67 mm away for
// the hyperfocal distance, sharp from half of it.
TEST(HyperfocalChart, ChartsInMillimetres)
{
    HyperfocusChartDlg dialog;
    // The inputs have to be set before the dialog runs, so this test sets it up by hand instead of
    // through RunChart.
    charts::ChartInputs inputs = MetersInputs();
    inputs.unit = optics::DistanceUnit::Millimeters;
    inputs.unitsText = "millimeters";
    dialog.SetChartInputs(inputs);
    // Wrapped in a std::function explicitly, since a template parameter cannot be deduced through
    // the conversion from a lambda.
    RunDialog(dialog, std::function<void(HyperfocusChartDlg&)>([](HyperfocusChartDlg& chart) {
                  EXPECT_EQ(chart.GetDlgItemText(IDC_HF_UNITS), "millimeters");
                  ClickEntry(chart.m_listLens, "50.0");
                  ClickEntry(chart.m_listFStop, "f/8");
                  ClickEntry(chart.m_listFStop, "f/16");
                  ClickButton(chart, IDC_HF_GENERATE);
                  // At f/16 it is 2500 / 0.48 + 50 = 5258.33 mm, and half of that is 2629.17. The
                  // values have two decimals here too, as in meters.
                  EXPECT_THAT(Row(chart.m_listChart, 0),
                              ElementsAre("50.0 mm", "10466.67", "5233.33", "5258.33", "2629.17"));
              }));
}

// The items the focus visits, from where it is, pressing Tab until it comes back.
std::vector<std::string> TabOrder()
{
    // Holds object names, which are "item" and the item's id in these dialogs; a missing focus is
    // recorded as an empty name.
    std::vector<std::string> visited;
    QWidget* first = QApplication::focusWidget();
    QWidget* focus = first;
    // Runs at least once, so the starting item comes first in the result. It ends when the focus
    // is back there, which leaves the dialog as it was found; the limit of 20 ends it when the
    // focus goes round without passing the start again.
    do {
        visited.push_back(focus ? focus->objectName().toStdString() : "");
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
    } while (focus && focus != first && visited.size() < 20);
    return visited;
}

// Shows that a chart can be made without the mouse, apart from one entry clicked beforehand to
// prove that searching by keyboard leaves an existing selection alone.
TEST(HyperfocalChart, IsBuiltWithTheKeyboardAlone)
{
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        // Ends with item1 and item2, the standard ids of OK and Cancel, after which Tab returns to
        // the first list.
        EXPECT_THAT(TabOrder(), ElementsAre("item1032", "item1033", "item1037", "item1010",
                                            "item1040", "item1", "item2"));
        // Typing finds an entry from the top of the list and moves the caret there; Space
        // selects it.
        ClickEntry(chart.m_listLens, "100.0");
        // Home puts the caret back to the top, away from the entry just clicked.
        QTest::keyClick(ListViewOf(chart.m_listLens), Qt::Key_Home);
        QTest::keyClicks(ListViewOf(chart.m_listLens), "50");
        // 194 is the position of 100.0: typing has moved the caret to 50.0 but selected nothing
        // and deselected nothing.
        EXPECT_EQ(chart.m_listLens.GetSelItems(), std::vector<int>{194});
        EXPECT_EQ(ListViewOf(chart.m_listLens)->currentIndex().data().toString(), "50.0");
        QTest::keyClick(ListViewOf(chart.m_listLens), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "f/8");
        // The same in the f-stop list: the entry is found but not selected until Space is pressed.
        EXPECT_EQ(chart.m_listFStop.GetSelCount(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        for (int item = 0; item < 2; ++item) // past the chart to "Generate Chart"
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Enter must press the button that has the focus, and not close the dialog as its default
        // button would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_THAT(Headings(chart.m_listChart), ElementsAre("Focal Length", "f/8 HF", "f/8 NF"));
        // Both the lens clicked and the one selected with Space are charted.
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm", "100.0 mm"));
    });
}

// Covers the same ground as the hyperfocal test, and adds the start field, which rebuilds the
// distance list when Enter is pressed in it.
TEST(DofChart, IsBuiltWithTheKeyboardAlone)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        // The keyboard starts in the distance list, where a chart starts, on its first entry.
        EXPECT_EQ(QApplication::focusWidget(), chart.m_listDistance.GetSafeHwnd());
        EXPECT_EQ(ListViewOf(chart.m_listDistance)->currentIndex().row(), 0);
        EXPECT_THAT(TabOrder(),
                    ElementsAre("item1070", "item1066", "item1067", "item1068", "item1010",
                                "item1076", "item1", "item2", "item1073", "item1074", "item1075"));
        // Enter in the start field applies it; the dialog stays.
        QWidget* start = chart.m_editStart.GetSafeHwnd();
        // setText changes the text without leaving the field, so it is the Enter on the next line
        // that applies the new start.
        start->setFocus();
        qobject_cast<QLineEdit*>(start)->setText("2");
        QTest::keyClick(start, Qt::Key_Return);
        EXPECT_TRUE(chart.GetSafeHwnd()->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), start);
        // From 2.00 to 100.00 in steps of 1.00 there are 99 distances. The count is asserted
        // because the positions used below depend on it.
        ASSERT_EQ(chart.m_listDistance.GetCount(), 99);
        EXPECT_EQ(chart.m_listDistance.GetText(0), "2.00");

        QTest::keyClick(start, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* distances = ListViewOf(chart.m_listDistance);
        ASSERT_EQ(QApplication::focusWidget(), distances);
        ClickEntry(chart.m_listDistance, "5.00");
        QTest::keyClick(distances, Qt::Key_Home);
        QTest::keyClicks(distances, "3");
        // The list now begins at 2.00, so position 3 is 5.00, the entry that was clicked; typing
        // "3" has only moved the caret to 3.00.
        EXPECT_EQ(chart.m_listDistance.GetSelItems(), std::vector<int>{3});
        QTest::keyClick(distances, Qt::Key_Space);
        QTest::keyClick(distances, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "f/4");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        for (int item = 0; item < 2; ++item) // past the chart to "Generate Chart"
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The row "Hyperfocal" closes the chart without having been selected.
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("3.00", "5.00", "Hyperfocal"));
    });
}

TEST(DofChart, ARebuiltDistanceListShowsItsStart)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        auto* distances = qobject_cast<QAbstractScrollArea*>(ListViewOf(chart.m_listDistance));
        ListViewOf(chart.m_listDistance)->scrollToBottom();
        // Makes sure the list really was scrolled down; otherwise the check for 0 at the end would
        // pass without showing anything.
        ASSERT_GT(distances->verticalScrollBar()->value(), 0);
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd()), "0.50"));
        // Lets any pending layout and scrolling take place first, so the position read is the one
        // the user would see.
        QApplication::processEvents();
        EXPECT_EQ(distances->verticalScrollBar()->value(), 0);
    });
}

// Pins the dialog's starting values, on which the counts and positions in the other tests rest.
TEST(DofChart, StartsWithTheDistancesOneToAHundred)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_START), "1.0");
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_END), "100.0");
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_INCREMENT), "1.00");
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_FOCAL), "50.0");
        EXPECT_EQ(chart.m_comboIncrement.GetCount(), 200);
        // 1.00 to 100.00 in steps of 1.00, both ends included, so position 99 holds the last
        // distance.
        ASSERT_EQ(chart.m_listDistance.GetCount(), 100);
        EXPECT_EQ(chart.m_listDistance.GetText(99), "100.00");
        EXPECT_EQ(chart.m_listFStop.GetCount(), 36);

        // Nothing selected: the first column and the closing row.
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart), ElementsAre("Distance"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("Hyperfocal"));
    });
}

// The distance list is made anew each time, so its positions change; these steps check that the
// selection follows the distances and not the positions.
TEST(DofChart, RebuildsTheDistancesOnIncrementAndLeavingStartOrEnd)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "5.00");
        ClickEntry(chart.m_listDistance, "7.00");
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd()), "0.50"));
        // (100 - 1) / 0.5 + 1 = 199 entries. 5.00 moves from position 4 to 8 and 7.00 from 6 to
        // 12, and both must still be selected.
        EXPECT_EQ(chart.m_listDistance.GetCount(), 199);
        EXPECT_THAT(SelectedTexts(chart.m_listDistance), ElementsAre("5.00", "7.00"));

        // Leaving the start field unchanged rebuilds too, keeping what was chosen.
        ClickEntry(chart.m_listDistance, "7.00");
        QWidget* start = chart.m_editStart.GetSafeHwnd();
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Tab);
        EXPECT_THAT(SelectedTexts(chart.m_listDistance), ElementsAre("5.00"));

        // An end before the start leaves the start alone.
        QWidget* end = chart.m_editEnd.GetSafeHwnd();
        end->setFocus();
        qobject_cast<QLineEdit*>(end)->setText("0.5");
        QTest::keyClick(end, Qt::Key_Tab);
        // With the end below the start the list still has one entry, the start itself, and not
        // none. The selected 5.00 is no longer in it.
        ASSERT_EQ(chart.m_listDistance.GetCount(), 1);
        EXPECT_EQ(chart.m_listDistance.GetText(0), "1.00");

        // Typing a new end and clicking Generate: the end field is left first, so the list is
        // rebuilt, keeping the chosen 1.00, before the chart is made.
        ClickEntry(chart.m_listFStop, "f/4");
        ClickEntry(chart.m_listDistance, "1.00");
        end->setFocus();
        qobject_cast<QLineEdit*>(end)->setText("10");
        ClickButton(chart, IDC_DOF_GENERATE);
        // The increment is still 0.50 from the beginning of the test: (10 - 1) / 0.5 + 1 = 19.
        EXPECT_EQ(chart.m_listDistance.GetCount(), 19);
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("1.00", "Hyperfocal"));
    });
}

TEST(DofChart, ChartsTheDistancesAndSortsThem)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        // Clicked out of order, so the rows below show the order of the list.
        ClickEntry(chart.m_listDistance, "5.00");
        ClickEntry(chart.m_listDistance, "2.00");
        ClickEntry(chart.m_listDistance, "20.00");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Distance", "f/8 Near", "f/8 Far", "f/8 DOF"));
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("2.00", "5.00", "20.00", "Hyperfocal"));
        // With the hyperfocal distance H = 10466.67 mm and f = 50 mm, the near limit is 5000 * (H
        // - f) / (H + 5000 - 2f) = 3389.4 mm and the far limit 5000 * (H - f) / (H - 5000) =
        // 9527.4 mm. The last column is their difference.
        EXPECT_THAT(Row(chart.m_listChart, 1), ElementsAre("5.00", "3.3894", "9.5274", "6.1381"));
        // The closing row repeats the f-stop's hyperfocal distance in all three of its columns.
        EXPECT_THAT(Row(chart.m_listChart, 3),
                    ElementsAre("Hyperfocal", "10.4667", "10.4667", "10.4667"));

        // The first click sorts ascending, which changes nothing here since "Hyperfocal" comes
        // after the numbers; the second click turns the order round.
        ClickHeading(chart.m_listChart, 0);
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("2.00", "5.00", "20.00", "Hyperfocal"));
        ClickHeading(chart.m_listChart, 0);
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("Hyperfocal", "20.00", "5.00", "2.00"));
        // Another column begins ascending although the first was left descending. 20.00 lies
        // beyond the hyperfocal distance, so its far limit is infinite and sorts after every
        // finite one.
        ClickHeading(chart.m_listChart, 2);
        EXPECT_THAT(Column(chart.m_listChart, 2),
                    ElementsAre("2.4606", "9.5274", "10.4667", "Infinity"));

        // A second chart replaces the first entirely, unsorted: a click on the same heading
        // sorts ascending again.
        ClickEntry(chart.m_listDistance, "20.00");
        ClickEntry(chart.m_listFStop, "f/4");
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Distance", "f/4 Near", "f/4 Far", "f/4 DOF", "f/8 Near", "f/8 Far",
                                "f/8 DOF"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("2.00", "5.00", "Hyperfocal"));
        // The values for f/4 need only be there; those for f/8 must be the ones from the first
        // chart, now three columns further to the right.
        EXPECT_THAT(Row(chart.m_listChart, 1),
                    ElementsAre("5.00", Not(IsEmpty()), Not(IsEmpty()), Not(IsEmpty()), "3.3894",
                                "9.5274", "6.1381"));
        // -1 stands for no sorted column. Had the old sorting survived, the click on heading 2
        // would turn it to descending.
        EXPECT_EQ(chart.m_listChart.GetSortColumn(), -1);
        ClickHeading(chart.m_listChart, 2);
        EXPECT_TRUE(chart.m_listChart.IsSortAscending());

        // Removes f/4 again, so the chart shrinks back to four columns and none of the f/4 values
        // may remain.
        ClickEntry(chart.m_listFStop, "f/4");
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Distance", "f/8 Near", "f/8 Far", "f/8 DOF"));
        EXPECT_THAT(Row(chart.m_listChart, 0), ElementsAre("2.00", "1.6846", "2.4606", "0.7760"));
        EXPECT_EQ(chart.m_listChart.GetItemCount(), 3);
    });
}

// The graph stands in the table's place, drawn from the chart's numbers rather than the list's
// rows: sorting the table leaves it as it is, and switching leaves both as they are.
TEST(DofChart, ShowsTheChartAsAGraphInPlaceOfTheTable)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        QWidget* graph = chart.m_graphChart.GetSafeHwnd();
        QWidget* table = chart.m_listChart.GetSafeHwnd();
        // The dialog opens with the table, and the button names the view it would switch to.
        EXPECT_FALSE(graph->isVisible());
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_VIEW), "Show Graph");

        ClickEntry(chart.m_listDistance, "5.00");
        ClickEntry(chart.m_listDistance, "2.00");
        ClickEntry(chart.m_listDistance, "20.00");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_DOF_GENERATE);
        const LineGraphData& data = chart.m_graphChart.Data();
        // The distances come in list order, and the hyperfocal row is not among them: it becomes
        // the group's mark, checked below.
        EXPECT_THAT(data.x, ElementsAre(2.0, 5.0, 20.0));
        ASSERT_EQ(data.groups.size(), 1u);
        EXPECT_EQ(data.groups[0].label, "f/8");
        // The arguments are the group and the position of the distance, so (0, 1) is f/8 at 5.00.
        // The tolerance is half a unit of the table's fourth decimal, so graph and table agree as
        // far as the table shows.
        EXPECT_NEAR(data.Lower(0, 1), 3.3894, 0.00005);
        EXPECT_NEAR(data.Upper(0, 1), 9.5274, 0.00005);
        // The limit stays a true infinity in the data, where the table has the word "Infinity".
        EXPECT_EQ(data.Upper(0, 2), std::numeric_limits<float>::infinity());
        EXPECT_NEAR(data.groups[0].mark, 10.4667, 0.00005);
        EXPECT_EQ(data.xTitle, "Distance (meters)");
        EXPECT_EQ(graph->accessibleDescription().toStdString(),
                  "Near and far limits (meters) against Distance (meters): f/8.");

        ClickButton(chart, IDC_DOF_VIEW);
        EXPECT_TRUE(graph->isVisible());
        EXPECT_FALSE(table->isVisible());
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_VIEW), "Show Table");
        EXPECT_TRUE(ShowsColour(*graph, CLineGraph::GroupColour(0)));
        // Resized while the table is hidden, since the hidden one of the two must keep up as well
        // for them to share one place.
        chart.GetSafeHwnd()->resize(chart.GetSafeHwnd()->size() + QSize(200, 100));
        QApplication::processEvents();
        EXPECT_EQ(ItemRect(chart, IDC_DOF_GRAPH), ItemRect(chart, IDC_DOF_CHART));

        ClickButton(chart, IDC_DOF_VIEW);
        EXPECT_FALSE(graph->isVisible());
        EXPECT_TRUE(table->isVisible());
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_VIEW), "Show Graph");
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("2.00", "5.00", "20.00", "Hyperfocal"));

        // A copy and not a reference as above, so it keeps the numbers from before the sorting and
        // switching.
        const LineGraphData before = chart.m_graphChart.Data();
        // Two clicks leave the table descending, an order that differs from the generated one and
        // so can be told from a table that was filled anew.
        ClickHeading(chart.m_listChart, 0);
        ClickHeading(chart.m_listChart, 0);
        // To the graph and back, so the table is checked after having been hidden.
        ClickButton(chart, IDC_DOF_VIEW);
        ClickButton(chart, IDC_DOF_VIEW);
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("Hyperfocal", "20.00", "5.00", "2.00"));
        EXPECT_EQ(chart.m_graphChart.Data().x, before.x);
        EXPECT_EQ(chart.m_graphChart.Data().values, before.values);
    });
}

TEST(DofChart, TellsOnceWhenTheDistanceListReachesItsLimit)
{
    // Lives outside the dialog's run, so it collects each message shown from the opening on.
    MessageBoxRecorder boxes;
    RunChart<CDOFChart>([&boxes](CDOFChart& chart) {
        QWidget* end = chart.m_editEnd.GetSafeHwnd();
        end->setFocus();
        // The field is not left yet: choosing the increment below is what rebuilds the list, and
        // it has to take the new end from the field.
        qobject_cast<QLineEdit*>(end)->setText("1e12");
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd()), "0.05"));
        // The list stops at 100000 entries, far short of the end. The last one is 1.00 + 99999 *
        // 0.05 = 5000.95.
        EXPECT_EQ(chart.m_listDistance.GetCount(), 100000);
        EXPECT_EQ(chart.m_listDistance.GetText(99999), "5000.95");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_THAT(boxes.boxes[0].text,
                    ::testing::HasSubstr("larger increment or a shorter range"));
        QTest::keyClick(end, Qt::Key_Tab); // the same range again: no second message
        EXPECT_EQ(boxes.boxes.size(), 1u);
    });
}

// Both charts take a larger window: the chart gets the room, the lists beside it grow
// downward, the buttons keep the top right corner and the fields stay. A chart generated there
// has the columns it has in the smallest window, so it prints the same. The window gets no
// smaller than the dialog's template.
struct ChartLayout {
    // Ids of the items that move right by the width gained and keep their size.
    std::vector<int> buttons;
    // Ids of the items that get taller by the height gained, with their place and width unchanged.
    std::vector<int> lists;
    // Ids of the items whose rectangle must not change at all.
    std::vector<int> fields;
    // The id of the table, which grows in both directions; it also tells ColumnWidths which dialog
    // it is dealing with.
    int chart;
};

std::vector<int> ColumnWidths(CDialog& dialog, int chart)
{
    // The widths are those of a chart generated now, in the window's current size, and not of one
    // made earlier. An id other than the hyperfocal chart's is taken for the depth of field
    // dialog.
    ClickButton(dialog, chart == IDC_HF_CHART ? IDC_HF_GENERATE : IDC_DOF_GENERATE);
    // A cast to a reference, which throws if the item is no report control, so a wrong id cannot
    // go on as a null pointer.
    auto& list = dynamic_cast<CReportCtrl&>(*dialog.GetDlgItem(chart));
    std::vector<int> widths;
    for (int column = 0; column < list.GetColumnCount(); ++column)
        widths.push_back(list.GetColumnWidth(column));
    return widths;
}

void ExpectTheChartTakesTheRoom(CDialog& dialog, const ChartLayout& layout)
{
    QWidget* window = dialog.GetSafeHwnd();
    // The size the dialog opens with. It serves as the smallest size too: shrinking below it is
    // checked at the end.
    const QSize firstSize = window->size();
    // All rectangles are taken before the window changes, because each later check is a difference
    // from them.
    std::map<int, QRect> before;
    for (const std::vector<int>* ids : {&layout.buttons, &layout.lists, &layout.fields})
        for (int id : *ids)
            before[id] = ItemRect(dialog, id);
    before[layout.chart] = ItemRect(dialog, layout.chart);
    // Nothing has been selected by the callers, so what is compared is the width of the first
    // column alone.
    const std::vector<int> columnWidths = ColumnWidths(dialog, layout.chart);

    const QSize growth(400, 250);
    window->resize(firstSize + growth);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), firstSize + growth);
    // Generates the chart again in the larger window. A column width taken from the current size
    // of the list would come out larger here.
    EXPECT_EQ(ColumnWidths(dialog, layout.chart), columnWidths);
    // Moves the right and bottom edges and leaves the top left corner: 400 wider and 250 taller,
    // which is all the room gained.
    EXPECT_EQ(ItemRect(dialog, layout.chart),
              before[layout.chart].adjusted(0, 0, growth.width(), growth.height()));
    for (int id : layout.buttons)
        EXPECT_EQ(ItemRect(dialog, id), before[id].translated(growth.width(), 0)) << id;
    for (int id : layout.lists)
        EXPECT_EQ(ItemRect(dialog, id), before[id].adjusted(0, 0, 0, growth.height())) << id;
    for (int id : layout.fields)
        EXPECT_EQ(ItemRect(dialog, id), before[id]) << id;

    // Asks for less than the smallest size. The window must stop at its first size, and the chart
    // return to the very rectangle it had, with nothing left over from the growth.
    window->resize(firstSize - QSize(100, 100));
    QApplication::processEvents();
    EXPECT_EQ(window->size(), firstSize);
    EXPECT_EQ(ItemRect(dialog, layout.chart), before[layout.chart]);
}

// Names the hyperfocal dialog's items by the way they should behave; the checks themselves are
// shared.
TEST(ChartWindows, AHyperfocalChartTakesTheRoomOfALargerWindow)
{
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        ExpectTheChartTakesTheRoom(chart, {{IDC_HF_GENERATE, IDC_HF_PRINT, IDOK, IDCANCEL},
                                           {IDC_HF_LENS_LIST, IDC_HF_FSTOP_LIST},
                                           {IDC_HF_UNITS, IDC_HF_COC},
                                           IDC_HF_CHART});
    });
}

// Has one button more than the other dialog, the one that switches to the graph, and it must keep
// to the corner like the rest.
TEST(ChartWindows, ADofChartTakesTheRoomOfALargerWindow)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ExpectTheChartTakesTheRoom(chart,
                                   {{IDC_DOF_GENERATE, IDC_DOF_PRINT, IDC_DOF_VIEW, IDOK, IDCANCEL},
                                    {IDC_DOF_DISTANCE_LIST, IDC_DOF_FSTOP_LIST},
                                    {IDC_DOF_UNITS, IDC_DOF_COC, IDC_DOF_FOCAL, IDC_DOF_START,
                                     IDC_DOF_END, IDC_DOF_INCREMENT},
                                    IDC_DOF_CHART});
    });
}

// Scrolled to its last column, a wide chart still names each row in its first column, where
// rows are clicked and the column sorted as before.
TEST(ChartWindows, AWideChartKeepsItsLensesInViewWhenScrolledSideways)
{
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        ClickEntry(chart.m_listLens, "50.0");
        ClickEntry(chart.m_listLens, "100.0");
        // Six f-stops, taken by position, make 1 + 6 * 2 = 13 columns, enough to need scrolling
        // sideways.
        for (int entry = 10; entry < 16; ++entry)
            ClickEntry(chart.m_listFStop, chart.m_listFStop.GetText(entry).c_str());
        ClickButton(chart, IDC_HF_GENERATE);
        ASSERT_EQ(chart.m_nChartColumns, 13);
        auto* view = qobject_cast<QTableView*>(chart.m_listChart.GetSafeHwnd());
        QScrollBar* sideways = view->horizontalScrollBar();
        sideways->setValue(sideways->maximum());
        QApplication::processEvents();
        // Scrolled by more than the first column's width, an ordinary first column would be out of
        // sight entirely. Without this the checks below could pass with no column held in place.
        ASSERT_GT(sideways->value(), chart.m_listChart.GetColumnWidth(0));

        CRect cell;
        chart.m_listChart.GetSubItemRect(1, 0, LVIR_BOUNDS, &cell);
        // The cell is reported at the left edge where it is seen, not at a negative position as
        // scrolled contents would be.
        EXPECT_EQ(cell.left, 0);
        LVHITTESTINFO hit;
        // A point a few pixels in from the left edge, at half the height of the second row.
        hit.pt = {4, cell.top + cell.Height() / 2};
        // The hit test must name the column seen at that point, and not the one that the scrolling
        // has moved beneath it.
        EXPECT_EQ(chart.m_listChart.SubItemHitTest(&hit), 1);
        EXPECT_EQ(hit.iSubItem, 0);
        EXPECT_EQ(chart.m_listChart.GetItemText(hit.iItem, hit.iSubItem), "100.0 mm");

        // A real click at the same point, to show that the mouse reaches the row as the hit test
        // says.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(hit.pt.x, hit.pt.y));
        EXPECT_EQ(chart.m_listChart.GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
        EXPECT_EQ(chart.m_listChart.GetItemState(0, LVIS_SELECTED), 0u);

        // The column in view has a heading of its own, found by its object name. It is checked for
        // null because the click below uses it at once.
        auto* heading = view->findChild<QHeaderView*>(QStringLiteral("frozenHeading"));
        ASSERT_NE(heading, nullptr);
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                          QPoint(4, heading->height() / 2));
        // The heading sorts as the ordinary one does, as text, so "100.0 mm" comes first.
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("100.0 mm", "50.0 mm"));
        // Sorting must not scroll the table back to its first columns.
        EXPECT_EQ(sideways->value(), sideways->maximum());
    });
}

} // namespace
