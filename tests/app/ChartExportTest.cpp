/*
 * Works the depth of field chart's window as a user would and checks what leaves it: clipboard
 * text, HTML and picture, and CSV, PDF, PNG and SVG files. A test fills the chart inside the
 * callback given to RunChart, then picks a command through a hook that answers the popup menu,
 * while another hook answers the file or printer dialog. These hooks are shared by the whole
 * program, so each is set before the step that needs it and cleared afterwards. The slow-save
 * tests add a clock that jumps and timers that act while the save is still running.
 */
#include "ChartTestSupport.h"
#include "ChildProcess.h"
#include "FileBytes.h"
#include "PdfText.h"
#include "TestClock.h"
#include "UiTestSupport.h"
#include "platform/print/PrintDialog.h"
#include "platform/window/FileDialog.h"
#include "platform/window/PopupMenu.h"
#include "res/Resource.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The f/8 chart of four distances, generated.
void ChartFourDistances(CDOFChart& chart)
{
    // The rows come out in this order, 2.00 at row 0 to 20.00 at row 3, with the hyperfocal row
    // after them; the tests below pick rows by these numbers.
    for (const char* distance : {"2.00", "5.00", "10.00", "20.00"})
        ClickEntry(chart.m_listDistance, distance);
    ClickEntry(chart.m_listFStop, "f/8");
    ClickButton(chart, IDC_DOF_GENERATE);
}

QTableView* TableOf(CReportCtrl& list)
{
    return qobject_cast<QTableView*>(list.GetSafeHwnd());
}

// The user asks for the chart's context menu and picks `command` from it; the items offered.
std::vector<std::string> PickFromMenu(CWnd& chart, int command)
{
    std::vector<std::string> offered;
    // The hook answers with the command whether or not the menu offered it, so a test that cares
    // about the menu checks the returned list.
    SetPopupMenuHook([&](std::span<const MenuItemTemplate> items) {
        for (const MenuItemTemplate& item : items)
            offered.emplace_back(item.text);
        return command;
    });
    QWidget* widget = chart.GetSafeHwnd();
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // A scroll area gets its mouse and context menu events through its viewport, so the request
    // goes there; any other widget gets it itself.
    QWidget* target = area ? area->viewport() : widget;
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &request);
    // The hook holds references to offered and command, which end with this call, so it must not
    // stay set.
    SetPopupMenuHook({});
    return offered;
}

// While it lives, a file dialog chooses `path`.
class ChoosingFile
{
public:
    // The hook keeps a pointer to this object to fill offered, so the object must stay alive and
    // in place while the hook is set; that is why copying is deleted.
    explicit ChoosingFile(std::string path)
    {
        SetFileDialogHook([this, path](CFileDialog& dialog) {
            offered.emplace_back(dialog.OfferedName());
            dialog.ChoosePath(path);
            return IDOK;
        });
    }
    // Clears the hook instead of putting an earlier one back, so two of these objects cannot be
    // nested.
    ~ChoosingFile() { SetFileDialogHook({}); }
    ChoosingFile(const ChoosingFile&) = delete;
    ChoosingFile& operator=(const ChoosingFile&) = delete;

    std::vector<std::string> offered;
};

TEST(ChartExport, CtrlCCopiesTheSelectedRowsWithTheirHeadingsAsTextAndAsATable)
{
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ChartFourDistances(chart);
        QTableView* table = TableOf(chart.m_listChart);
        // Rows 2.00, 5.00 and 20.00: the gap at row 2 shows that the copy follows the selection
        // and not the range from its first to its last row.
        for (int row : {0, 1, 3})
            chart.m_listChart.ApplyRowStates(row, RF_SELECTED);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);

        std::string text = "Distance\tf/8 Near\tf/8 Far\tf/8 DOF\n";
        // The expected text is built from the list's own cells, so this checks the layout and not
        // the optics: tabs between the four columns, a line end after each row, the last one too.
        for (int row : {0, 1, 3}) {
            for (int column = 0; column < 4; ++column)
                text += chart.m_listChart.GetItemText(row, column) + (column < 3 ? "\t" : "\n");
        }
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        EXPECT_EQ(copied->text().toStdString(), text);
        const std::string html = copied->html().toStdString();
        EXPECT_THAT(html, HasSubstr("<tr><th>Distance</th><th>f/8 Near</th>"));
        EXPECT_THAT(html, HasSubstr("<tr><td>20.00</td>"));
        EXPECT_THAT(html, testing::Not(HasSubstr("<td>10.00</td>")));

        // Nothing selected: the whole chart, its hyperfocal row too.
        chart.m_listChart.ApplyStatesToRows(RF_ALL, RF_UNSELECTED);
        PickFromMenu(chart.m_listChart, ID_CHART_COPY);
        EXPECT_THAT(QApplication::clipboard()->text().toStdString(),
                    testing::ContainsRegex("\n20.00\t[^\n]*\nHyperfocal\t"));
    });
}

// The CSV saved from the window is the command line's for the same chart, byte for byte.
TEST(ChartExport, SaveAsCsvWritesWhatTheCommandLineWrites)
{
    QTemporaryDir folder;
    const std::string saved = folder.filePath("window.csv").toStdString();
    ChoosingFile choosing(saved);
    std::vector<std::string> offered;
    RunChart<CDOFChart>([&offered](CDOFChart& chart) {
        ChartFourDistances(chart);
        offered = PickFromMenu(chart.m_listChart, ID_CHART_SAVE_CSV);
    });
    EXPECT_THAT(offered, ElementsAre("Copy", "Select All", "", "Save as CSV ..", "Save as PDF .."));
    EXPECT_THAT(choosing.offered, ElementsAre("Depth of Field Chart.csv"));
    // 35 mm film's crop factor with a reference of 0.0300 mm: the window's circle of confusion.
    const ChildResult cli = RunChild(
        MIRSEKDOF_CLI_PROGRAM, {"dof", "--camera", "3", "--coc-ref", "0.0300", "--unit", "meters",
                                "--focal", "50.0", "--distance", "2.00", "--distance", "5.00",
                                "--distance", "10.00", "--distance", "20.00", "--fstop", "f/8"});
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_EQ(FileBytes(saved), cli.out);
}

// Saved as PDF, the chart is the pages Print Chart prints, without a dialog.
TEST(ChartExport, SaveAsPdfWritesThePagesPrintChartPrints)
{
    QTemporaryDir folder;
    const std::string saved = folder.filePath("saved.pdf").toStdString();
    const std::string printed = folder.filePath("printed.pdf").toStdString();
    ChoosingFile choosing(saved);
    int printerDialogs = 0;
    SetPrintDialogHook([&](CPrintDialog& dialog) {
        ++printerDialogs;
        dialog.ChoosePdfFile(printed);
        return IDOK;
    });
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ChartFourDistances(chart);
        PickFromMenu(chart.m_listChart, ID_CHART_SAVE_PDF);
        ClickButton(chart, IDC_DOF_PRINT);
    });
    SetPrintDialogHook({});
    EXPECT_EQ(printerDialogs, 1) << "Print Chart only";
    EXPECT_EQ(g_setupDialogRuns, 1) << "Print Chart only";
    const std::string text = PdfText(saved);
    // A known line is looked for first: two empty texts would be equal as well.
    EXPECT_THAT(text, HasSubstr("Camera = Nikon D70"));
    // Text is compared instead of bytes, since a PDF also records things such as its creation
    // time.
    EXPECT_EQ(text, PdfText(printed));
}

TEST(ChartExport, TheGraphIsCopiedAsAPictureAndSavedAsPngOrSvg)
{
    QTemporaryDir folder;
    for (const char* name : {"graph.png", "graph.svg"}) {
        const std::string path = folder.filePath(name).toStdString();
        ChoosingFile choosing(path);
        std::vector<std::string> offered;
        QSize graphSize;
        RunChart<CDOFChart>([&](CDOFChart& chart) {
            ChartFourDistances(chart);
            ClickButton(chart, IDC_DOF_VIEW);
            graphSize = chart.m_graphChart.GetSafeHwnd()->size();
            offered = PickFromMenu(chart.m_graphChart, ID_GRAPH_SAVE);
            QTest::keyClick(chart.m_graphChart.GetSafeHwnd(), Qt::Key_C, Qt::ControlModifier);
        });
        EXPECT_THAT(offered, testing::IsSupersetOf({"Copy Graph", "Save Graph as PNG/SVG .."}));
        const QImage copied = QApplication::clipboard()->image();
        // The picture has the widget's size once its device pixel ratio is divided out: at a ratio
        // of 2, 800 by 600 pixels count as 400 by 300.
        EXPECT_EQ(copied.deviceIndependentSize().toSize(), graphSize);
        const std::string bytes = FileBytes(path).value_or("");
        if (std::string_view(name).ends_with(".png"))
            EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(bytes)).size(), copied.size());
        else
            EXPECT_THAT(bytes, HasSubstr("<svg"));
    }
}

TEST(ChartExport, AFileThatCannotBeWrittenIsToldAndLeavesNothing)
{
    QTemporaryDir folder;
    // The folder "missing" is never made, so the file cannot be opened for writing.
    const std::filesystem::path missing =
        std::filesystem::path(folder.path().toStdString()) / "missing" / "chart.csv";
    ChoosingFile choosing(missing.string());
    MessageBoxRecorder boxes;
    RunChart<CDOFChart>([](CDOFChart& chart) {
        ChartFourDistances(chart);
        PickFromMenu(chart.m_listChart, ID_CHART_SAVE_CSV);
    });
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_THAT(boxes.Texts().front(), HasSubstr(missing.string()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path().toStdString()));
}

// The progress window of a slow copy or save, once it shows.
CWnd* ShownProgress()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Dialogs carry their resource number in their object name. A hidden one does not count,
        // so callers can ask again until the window is really shown.
        if (window->objectName() == "dialog" + QString::number(IDD_PRINT_STATUS) &&
            window->isVisible())
            return CWnd::FromHandle(window);
    }
    return nullptr;
}

// A save that takes long shows its progress, and Cancel there leaves the file it would have
// replaced as it was.
TEST(ChartExport, ASlowSaveShowsItsProgressAndCancelKeepsTheOldFile)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("chart.csv").toStdString();
    // The stream is a temporary, closed at the end of this statement, so the old content is
    // written before the save starts.
    std::ofstream(path) << "old";
    ChoosingFile choosing(path);
    // Every reading of the clock is 600 ms after the one before: the save is slow from its start.
    const TestClock clock(600);
    std::string lineShown;
    // Puts itself back in the event queue until the progress window shows, which lets the save go
    // on between the tries.
    const std::function<void()> cancelOnceShown = [&] {
        CWnd* status = ShownProgress();
        if (!status) {
            QTimer::singleShot(0, cancelOnceShown);
            return;
        }
        lineShown = status->GetDlgItemText(IDC_PRINT_JOB_LINE);
        QTest::mouseClick(status->GetDlgItem(IDCANCEL)->GetSafeHwnd(), Qt::LeftButton);
    };
    RunChart<CDOFChart>([&](CDOFChart& chart) {
        ChartFourDistances(chart);
        // Queued before the pick, because PickFromMenu comes back only when the save has ended;
        // the timer fires while the save handles events.
        QTimer::singleShot(0, cancelOnceShown);
        PickFromMenu(chart.m_listChart, ID_CHART_SAVE_CSV);
    });
    EXPECT_EQ(lineShown, "Saving " + path + " ..");
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing written beside it";
}

// While a slow save reads the chart, the chart window takes no clicks: a sort clicked then leaves
// the file as the chart was when the save began. Afterwards the clicks sort again.
TEST(ChartExport, AChartStaysAsItWasWhileItIsSaved)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("chart.csv").toStdString();
    ChoosingFile choosing(path);
    RunChart<CDOFChart>([&path](CDOFChart& chart) {
        ChartFourDistances(chart);
        PickFromMenu(chart.m_listChart, ID_CHART_SAVE_CSV);
        const std::optional<std::string> unsorted = FileBytes(path);

        const TestClock clock(600); // slow from its start: the progress window shows at once
        bool clicked = false;
        const std::function<void()> sortOnceShown = [&] {
            if (!ShownProgress()) {
                QTimer::singleShot(0, sortOnceShown);
                return;
            }
            // The first click sorts upwards, the second downwards, so a click that got through
            // would change the order of the rows being saved.
            ClickHeading(chart.m_listChart, 0);
            ClickHeading(chart.m_listChart, 0); // the distances from the farthest
            clicked = true;
        };
        QTimer::singleShot(0, sortOnceShown);
        PickFromMenu(chart.m_listChart, ID_CHART_SAVE_CSV);
        // Without this, a progress window that never showed would leave the files equal for no
        // reason.
        EXPECT_TRUE(clicked);
        EXPECT_EQ(FileBytes(path), unsorted);

        // The same two clicks now work, which shows that those during the save were held off and
        // not merely aimed wrong.
        ClickHeading(chart.m_listChart, 0);
        ClickHeading(chart.m_listChart, 0);
        EXPECT_THAT(Column(chart.m_listChart, 0),
                    ElementsAre("Hyperfocal", "20.00", "10.00", "5.00", "2.00"));
    });
}

} // namespace
