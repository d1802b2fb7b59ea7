#pragma once

// Driving the chart windows as a user does: the calculator's inputs, clicks on list entries,
// buttons and headings, and a chart window run modally with the test's steps. "List Print" is
// answered as the test says, by default with "Print ..".

#include "PdfText.h"
#include "UiTestSupport.h"
#include "app/DOFChart.h"
#include "app/HyperfocusChartDlg.h"
#include "platform/print/PrintDialog.h"
#include "print/ListPrintSetup.h"

#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

// What the calculator hands over for "Nikon D70", "0.0310", 50 mm.
inline charts::ChartInputs MetersInputs()
{
    charts::ChartInputs inputs;
    inputs.unit = optics::DistanceUnit::Meters;
    inputs.unitsText = "meters";
    inputs.cameraName = "Nikon D70";
    inputs.circleOfConfusionMm = 0.03;
    inputs.circleOfConfusionText = "0.0300";
    inputs.focalLengthMm = 50.0;
    inputs.focalLengthText = "50.0";
    return inputs;
}

inline QListView* ListViewOf(CWnd& list)
{
    return qobject_cast<QListView*>(list.GetSafeHwnd());
}

// Clicks an entry of a multiple-selection list as the user does (a click toggles it).
inline void ClickEntry(CListBox& list, const char* text)
{
    QListView* view = ListViewOf(list);
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole,
                                                       text, 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    view->scrollTo(found.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(found.front()).center());
}

inline void ClickButton(CDialog& dialog, int id)
{
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(id)->GetSafeHwnd()),
                      Qt::LeftButton);
}

inline void ClickHeading(CReportCtrl& chart, int column)
{
    QHeaderView* header = qobject_cast<QTableView*>(chart.GetSafeHwnd())->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 4, header->height() / 2));
}

inline Texts Column(CReportCtrl& chart, int column)
{
    Texts texts;
    for (int row = 0; row < chart.GetItemCount(); ++row)
        texts.push_back(chart.GetItemText(row, column));
    return texts;
}

// How often "List Print" came up.
inline int g_setupDialogRuns = 0;

// "List Print" accepted as it comes.
inline void PrintAsSetUp(CListPrintSetup& setup)
{
    ClickButton(setup, IDOK);
}

// Runs `dialog`, handing it to `steps`, then closes it; "List Print" goes to `listPrint`.
template <class Dialog>
void RunDialog(Dialog& dialog, const std::function<void(Dialog&)>& steps,
               const std::function<void(CListPrintSetup&)>& listPrint = PrintAsSetUp)
{
    ModalRunScope scope([&steps, &listPrint](CDialog& shown) {
        if (auto* setup = dynamic_cast<CListPrintSetup*>(&shown)) {
            ++g_setupDialogRuns;
            listPrint(*setup);
            return;
        }
        // Focus changes, which the distance list follows, need the window active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown.GetSafeHwnd()));
        steps(dynamic_cast<Dialog&>(shown));
        QTest::keyClick(shown.GetSafeHwnd(), Qt::Key_Escape);
    });
    dialog.DoModal();
}

// Runs a chart dialog of type Chart with MetersInputs().
template <class Chart>
void RunChart(const std::function<void(Chart&)>& steps,
              const std::function<void(CListPrintSetup&)>& listPrint = PrintAsSetUp)
{
    Chart chart;
    chart.SetChartInputs(MetersInputs());
    RunDialog(chart, steps, listPrint);
}

// While it lives, the printer dialog notes what it offers, and chooses a PDF file in a folder of
// its own unless the test leaves the choice as offered.
class PrintingToPdf
{
public:
    PrintingToPdf()
    {
        g_setupDialogRuns = 0;
        SetPrintDialogHook([this](CPrintDialog& dialog) {
            offeredFiles.push_back(dialog.GetFileName());
            offeredLandscape.push_back(dialog.IsLandscape());
            if (choose)
                choose(dialog);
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
    std::function<void(CPrintDialog&)> choose = [this](CPrintDialog& dialog) {
        dialog.ChoosePdfFile(file.string());
    };
    std::vector<std::string> offeredFiles;
    std::vector<bool> offeredLandscape;
};
