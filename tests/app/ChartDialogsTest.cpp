#include "PdfText.h"
#include "UiTestSupport.h"
#include "app/DOFChart.h"
#include "app/DUVUzizDlg.h"
#include "app/HyperfocusChartDlg.h"
#include "platform/print/PrintDialog.h"
#include "print/ListPrintSetup.h"
#include "res/Resource.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Texts = std::vector<std::string>;

// What the calculator hands over for "Nikon D70", "0.0310", 50 mm.
charts::ChartInputs MetersInputs()
{
    charts::ChartInputs inputs;
    inputs.unit = optics::DistanceUnit::Meters;
    inputs.unitsText = "meters";
    inputs.circleOfConfusionMm = 0.03;
    inputs.circleOfConfusionText = "0.0300";
    inputs.focalLengthMm = 50.0;
    inputs.focalLengthText = "50.0";
    return inputs;
}

QListView* ListView(CWnd& list)
{
    return qobject_cast<QListView*>(list.GetSafeHwnd());
}

// Clicks an entry of a multiple-selection list as the user does (a click toggles it).
void ClickEntry(CListBox& list, const char* text)
{
    QListView* view = ListView(list);
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                       text, 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    view->scrollTo(found.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(found.front()).center());
}

void ClickButton(CDialog& dialog, int id)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(id)->GetSafeHwnd()),
                      Qt::LeftButton);
}

void ClickHeading(CReportCtrl& chart, int column)
{
    QHeaderView* header = qobject_cast<QTableView*>(chart.GetSafeHwnd())->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

Texts Headings(CReportCtrl& chart)
{
    Texts headings;
    for (int column = 0; column < chart.GetColumnCount(); ++column)
        headings.push_back(chart.GetHeadingText(column));
    return headings;
}

Texts Column(CReportCtrl& chart, int column)
{
    Texts texts;
    for (int row = 0; row < chart.GetItemCount(); ++row)
        texts.push_back(chart.GetItemText(row, column));
    return texts;
}

Texts Row(CReportCtrl& chart, int row)
{
    Texts texts;
    for (int column = 0; column < chart.GetColumnCount(); ++column)
        texts.push_back(chart.GetItemText(row, column));
    return texts;
}

// How often "List Print" came up: a chart that prints accepts it as it comes ("Print ..").
int g_setupDialogRuns = 0;

// Runs a chart dialog of type Chart, handing it to `steps`, then closes it.
template <class Chart> void RunChart(const std::function<void(Chart&)>& steps)
{
    ModalRunScope scope([&steps](CDialog& dialog) {
        if (dynamic_cast<CListPrintSetup*>(&dialog)) {
            ++g_setupDialogRuns;
            ClickButton(dialog, IDOK);
            return;
        }
        // Focus changes, which the distance list follows, need the window active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetSafeHwnd()));
        steps(dynamic_cast<Chart&>(dialog));
        QTest::keyClick(dialog.GetSafeHwnd(), Qt::Key_Escape);
    });
    Chart chart;
    chart.SetChartInputs(MetersInputs());
    chart.DoModal();
}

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
        EXPECT_EQ(chart.m_listChart.GetColumnWidth(0), 2 * (client.Width() / 6));
        EXPECT_EQ(chart.m_listChart.GetItemCount(), 0);

        ClickEntry(chart.m_listLens, "100.0");
        ClickEntry(chart.m_listLens, "50.0");
        ClickEntry(chart.m_listFStop, "f/16");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_HF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Focal Length", "f/8 HF", "f/8 NF", "f/16 HF", "f/16 NF"));
        EXPECT_EQ(chart.m_nChartColumns, 5);
        EXPECT_THAT(Row(chart.m_listChart, 0),
                    ElementsAre("50.0 mm", "10.47", "5.23", "5.26", "2.63"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm", "100.0 mm"));

        // The labels sort as text, the distances as numbers; Generate restores list order.
        ClickHeading(chart.m_listChart, 0);
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("100.0 mm", "50.0 mm"));
        ClickHeading(chart.m_listChart, 1);
        EXPECT_THAT(Column(chart.m_listChart, 1), ElementsAre("10.47", "41.77"));
        ClickButton(chart, IDC_HF_GENERATE);
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm", "100.0 mm"));

        // A second chart replaces the first entirely.
        ClickEntry(chart.m_listLens, "100.0");
        ClickEntry(chart.m_listFStop, "f/16");
        ClickButton(chart, IDC_HF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart), ElementsAre("Focal Length", "f/8 HF", "f/8 NF"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("50.0 mm"));
    });
}

TEST(DofChart, StartsWithTheDistancesOneToAHundred)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_START), "1.0");
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_END), "100.0");
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_INCREMENT), "1.00");
        EXPECT_EQ(chart.GetDlgItemText(IDC_DOF_FOCAL), "50.0");
        EXPECT_EQ(chart.m_comboIncrement.GetCount(), 200);
        ASSERT_EQ(chart.m_listDistance.GetCount(), 100);
        EXPECT_EQ(chart.m_listDistance.GetText(99), "100.00");
        EXPECT_EQ(chart.m_listFStop.GetCount(), 36);

        // Nothing selected: the first column and the closing row.
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart), ElementsAre("Distance"));
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("Hyperfocal"));
    });
}

TEST(DofChart, RebuildsTheDistancesOnIncrementAndLeavingStartOrEnd)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "5.00");
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd()), "0.50"));
        EXPECT_EQ(chart.m_listDistance.GetCount(), 199);
        EXPECT_EQ(chart.m_listDistance.GetSelCount(), 0);

        // Leaving the start field unchanged rebuilds too, and drops the selection.
        ClickEntry(chart.m_listDistance, "5.00");
        QWidget* start = chart.m_editStart.GetSafeHwnd();
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Tab);
        EXPECT_EQ(chart.m_listDistance.GetSelCount(), 0);

        // An end before the start leaves the start alone.
        QWidget* end = chart.m_editEnd.GetSafeHwnd();
        end->setFocus();
        qobject_cast<QLineEdit*>(end)->setText("0.5");
        QTest::keyClick(end, Qt::Key_Tab);
        ASSERT_EQ(chart.m_listDistance.GetCount(), 1);
        EXPECT_EQ(chart.m_listDistance.GetText(0), "1.00");

        // Typing a new end and clicking Generate: the end field is left first, so the list is
        // rebuilt without selection before the chart is made.
        ClickEntry(chart.m_listFStop, "f/4");
        ClickEntry(chart.m_listDistance, "1.00");
        end->setFocus();
        qobject_cast<QLineEdit*>(end)->setText("10");
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_EQ(chart.m_listDistance.GetCount(), 19);
        EXPECT_THAT(Column(chart.m_listChart, 0), ElementsAre("Hyperfocal"));
    });
}

TEST(DofChart, ChartsTheDistancesAndSortsThem)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "5.00");
        ClickEntry(chart.m_listDistance, "2.00");
        ClickEntry(chart.m_listDistance, "20.00");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Distance", "f/8 Near", "f/8 Far", "f/8 DOF"));
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("2.00", "5.00", "20.00", "Hyperfocal"));
        EXPECT_THAT(Row(chart.m_listChart, 1), ElementsAre("5.00", "3.3894", "9.5274", "6.1381"));
        EXPECT_THAT(Row(chart.m_listChart, 3),
                    ElementsAre("Hyperfocal", "10.4667", "10.4667", "10.4667"));

        ClickHeading(chart.m_listChart, 0);
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("2.00", "5.00", "20.00", "Hyperfocal"));
        ClickHeading(chart.m_listChart, 0);
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("Hyperfocal", "20.00", "5.00", "2.00"));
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
        EXPECT_THAT(Row(chart.m_listChart, 1),
                    ElementsAre("5.00", Not(IsEmpty()), Not(IsEmpty()), Not(IsEmpty()), "3.3894",
                                "9.5274", "6.1381"));
        EXPECT_EQ(chart.m_listChart.GetSortColumn(), -1);
        ClickHeading(chart.m_listChart, 2);
        EXPECT_TRUE(chart.m_listChart.IsSortAscending());

        ClickEntry(chart.m_listFStop, "f/4");
        ClickButton(chart, IDC_DOF_GENERATE);
        EXPECT_THAT(Headings(chart.m_listChart),
                    ElementsAre("Distance", "f/8 Near", "f/8 Far", "f/8 DOF"));
        EXPECT_THAT(Row(chart.m_listChart, 0), ElementsAre("2.00", "1.6846", "2.4606", "0.7760"));
        EXPECT_EQ(chart.m_listChart.GetItemCount(), 3);
    });
}

TEST(DofChart, TellsOnceWhenTheDistanceListReachesItsLimit)
{
    MessageBoxRecorder boxes;
    RunChart<CDOFChart>([&boxes](CDOFChart& chart) {
        QWidget* end = chart.m_editEnd.GetSafeHwnd();
        end->setFocus();
        qobject_cast<QLineEdit*>(end)->setText("1e12");
        ASSERT_TRUE(
            ChooseItem(qobject_cast<QComboBox*>(chart.m_comboIncrement.GetSafeHwnd()), "0.05"));
        EXPECT_EQ(chart.m_listDistance.GetCount(), 100000);
        EXPECT_EQ(chart.m_listDistance.GetText(99999), "5000.95");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_THAT(boxes.boxes[0].text,
                    ::testing::HasSubstr("larger increment or a shorter range"));
        QTest::keyClick(end, Qt::Key_Tab); // the same range again: no second message
        EXPECT_EQ(boxes.boxes.size(), 1u);
    });
}

// While it lives, the printer dialog chooses a PDF file in a folder of its own.
class PrintingToPdf
{
public:
    PrintingToPdf()
    {
        g_setupDialogRuns = 0;
        SetPrintDialogHook([this](CPrintDialog& dialog) {
            ++printerDialogRuns;
            dialog.ChoosePdfFile(file.string());
            return IDOK;
        });
    }
    ~PrintingToPdf() { SetPrintDialogHook({}); }
    PrintingToPdf(const PrintingToPdf&) = delete;
    PrintingToPdf& operator=(const PrintingToPdf&) = delete;

    // The pages' text; empty when nothing was printed.
    std::string Text() const { return PdfText(file); }

    QTemporaryDir folder;
    std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "chart.pdf";
    int printerDialogRuns = 0;
};

TEST(ChartPrinting, ADofChartPrintsAsShownUnderItsHeader)
{
    PrintingToPdf printer;
    RunChart<CDOFChart>([&printer](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "2.00");
        ClickEntry(chart.m_listDistance, "10.00");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_DOF_GENERATE);
        // Sorted by the distance, largest first: the rows print in the order shown.
        ClickHeading(chart.m_listChart, 0);
        ClickHeading(chart.m_listChart, 0);
        const Texts shown = Column(chart.m_listChart, 0);
        ClickButton(chart, IDC_DOF_PRINT);
        EXPECT_TRUE(chart.GetSafeHwnd()->isEnabled()) << "takes input again after the job";

        const std::string text = printer.Text();
        EXPECT_THAT(text, testing::ContainsRegex("^Mirsek.DOF +Page 1 of 1\n"
                                                 "Depth of Field Chart\n\n"
                                                 "Units = meters\n"
                                                 "Focal Length = 50.0 mm\n"
                                                 "Circle of Confusion = 0.0300 mm\n"));
        EXPECT_THAT(text, testing::HasSubstr("https://www.fotrima.example/mirsekdof"));
        std::size_t previous = text.find("Distance");
        for (const std::string& label : shown) {
            const std::size_t at = text.find("\n" + label + " ");
            EXPECT_GT(at, previous) << label;
            previous = at;
        }
    });
    EXPECT_EQ(g_setupDialogRuns, 1);
    EXPECT_EQ(printer.printerDialogRuns, 1);
}

TEST(ChartPrinting, AHyperfocalChartPrintsWithItsLegendAndNoFocalLength)
{
    PrintingToPdf printer;
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        ClickEntry(chart.m_listLens, "50.0");
        ClickEntry(chart.m_listFStop, "f/8");
        ClickButton(chart, IDC_HF_GENERATE);
        ClickButton(chart, IDC_HF_PRINT);
    });
    const std::string text = printer.Text();
    EXPECT_THAT(text, testing::ContainsRegex("^Mirsek.DOF +Page 1 of 1\n"
                                             "Hyperfocal Chart\n\n"
                                             "Units = meters\n"
                                             "Circle of Confusion = 0.0300 mm\n"
                                             "HF = Hyperfocal Distance\n"
                                             "NF = Near Focus Distance\n"));
    EXPECT_THAT(text, testing::ContainsRegex("50.0 mm +10.47 +5.23"));
}

TEST(ChartPrinting, AChartWithoutRowsPrintsNothingAndAsksNothing)
{
    PrintingToPdf printer;
    RunChart<CDOFChart>([](CDOFChart& chart) { ClickButton(chart, IDC_DOF_PRINT); });
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        ClickButton(chart, IDC_HF_GENERATE); // no lens selected: no rows
        ClickButton(chart, IDC_HF_PRINT);
    });
    EXPECT_EQ(g_setupDialogRuns, 0);
    EXPECT_EQ(printer.printerDialogRuns, 0);
    EXPECT_FALSE(std::filesystem::exists(printer.file));
}

} // namespace
