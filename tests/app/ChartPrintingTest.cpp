/*
 * Prints charts from their windows and checks the resulting pages, the dialogs on the way and what
 * is remembered of them. Print Chart first opens the List Print setup, which the second callback
 * of RunChart can answer, and then the printer dialog, answered by PrintingToPdf, which notes what
 * was offered. A PrintingToPdf object therefore has to exist before the chart is run, except where
 * Qt's own printer dialog is under test. The results are read back as the text of the PDF or as a
 * picture of its page.
 */
#include "ChartTestSupport.h"
#include "CupsServer.h"
#include "PageImages.h"
#include "PdfText.h"
#include "UiTestSupport.h"
#include "platform/draw/FontFaces.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrinterSelection.h"
#include "platform/system/RememberedChoices.h"
#include "res/Resource.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::ElementsAre;

// What the program remembers goes to a file of the test's own; a restart reads it anew.
class RememberedChoicesFile
{
public:
    RememberedChoicesFile() { Restart(); }
    // The body runs before m_folder is removed, so the file is let go while its folder still
    // exists.
    ~RememberedChoicesFile() { KeepRememberedChoicesIn({}); }
    RememberedChoicesFile(const RememberedChoicesFile&) = delete;
    RememberedChoicesFile& operator=(const RememberedChoicesFile&) = delete;

    void Restart() { KeepRememberedChoicesIn(m_folder.filePath("remembered.ini").toStdString()); }

private:
    QTemporaryDir m_folder;
};

// A DOF chart of two distances at f/8, printed.
void PrintTwoDistances(CDOFChart& chart)
{
    ClickEntry(chart.m_listDistance, "2.00");
    ClickEntry(chart.m_listDistance, "10.00");
    ClickEntry(chart.m_listFStop, "f/8");
    ClickButton(chart, IDC_DOF_GENERATE);
    ClickButton(chart, IDC_DOF_PRINT);
}

// Dialog controls are Qt widgets named "item" plus their number, searched through all levels of
// the setup. A wrong type gives null, so a combo box needs Combo.
QLineEdit* Field(CListPrintSetup& setup, int id)
{
    return setup.GetSafeHwnd()->findChild<QLineEdit*>(QStringLiteral("item%1").arg(id));
}

QComboBox* Combo(CListPrintSetup& setup, int id)
{
    return setup.GetSafeHwnd()->findChild<QComboBox*>(QStringLiteral("item%1").arg(id));
}

// No Return follows the text, because in this dialog Return accepts the whole setup.
void Type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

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
        // Read before the switch to the graph, as the order to expect on paper.
        const Texts shown = Column(chart.m_listChart, 0);
        // Shown as a graph, the chart still prints as its table.
        ClickButton(chart, IDC_DOF_VIEW);
        ClickButton(chart, IDC_DOF_PRINT);
        EXPECT_TRUE(chart.GetSafeHwnd()->isEnabled()) << "takes input again after the job";

        const std::string text = printer.Text();
        EXPECT_THAT(text, testing::ContainsRegex("^Mirsek.DOF +Page 1 of 1\n"
                                                 "Depth of Field Chart\n\n"
                                                 "Units = meters\n"
                                                 "Camera = Nikon D70\n"
                                                 "Focal Length = 50.0 mm\n"
                                                 "Circle of Confusion = 0.0300 mm\n"));
        EXPECT_THAT(text, testing::HasSubstr("https://www.fotrima.example/mirsekdof"));
        std::size_t previous = text.find("Distance");
        // Each label is searched from the top of the text and must lie after the one before it,
        // beginning at the Distance heading. The spaces around it keep 2.00 from being found
        // inside 12.00.
        for (const std::string& label : shown) {
            const std::size_t at = text.find(" " + label + " ");
            EXPECT_GT(at, previous) << label;
            previous = at;
        }
    });
    EXPECT_EQ(g_setupDialogRuns, 1);
    EXPECT_EQ(printer.offeredFiles.size(), 1u);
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
    // Camera is followed directly by Circle of Confusion: a hyperfocal chart can span several
    // focal lengths, so no such line may stand between them.
    EXPECT_THAT(text, testing::ContainsRegex("^Mirsek.DOF +Page 1 of 1\n"
                                             "Hyperfocal Chart\n\n"
                                             "Units = meters\n"
                                             "Camera = Nikon D70\n"
                                             "Circle of Confusion = 0.0300 mm\n"
                                             "HF = Hyperfocal Distance\n"
                                             "NF = Near Focus Distance\n"));
    // 50² / (8 × 0.03) + 50 = 10467 mm gives the hyperfocal distance of 10.47 m, and half of it is
    // the near focus of 5.23 m.
    EXPECT_THAT(text, testing::ContainsRegex("50.0 mm +10.47 +5.23"));
}

TEST(ChartPrinting, AChartWithoutRowsPrintsNothingAndAsksNothing)
{
    PrintingToPdf printer;
    // Nothing was generated here; in the second window the chart is generated but stays empty.
    RunChart<CDOFChart>([](CDOFChart& chart) { ClickButton(chart, IDC_DOF_PRINT); });
    RunChart<HyperfocusChartDlg>([](HyperfocusChartDlg& chart) {
        ClickButton(chart, IDC_HF_GENERATE); // no lens selected: no rows
        ClickButton(chart, IDC_HF_PRINT);
    });
    EXPECT_EQ(g_setupDialogRuns, 0);
    EXPECT_TRUE(printer.offeredFiles.empty());
    EXPECT_FALSE(std::filesystem::exists(printer.file));
}

// The chart window takes no input while it prints; then Enter must not close it and lose the
// chart, whatever happened.
TEST(ChartPrinting, TheKeyboardIsBackOnPrintChartWhateverHappened)
{
    struct Case {
        const char* what;
        bool generate;
        // Answers the List Print dialog, if it comes up at all: the case without rows does not get
        // that far.
        std::function<void(CListPrintSetup&)> listPrint;
    };
    const Case cases[] = {
        {"printed", true, PrintAsSetUp},
        {"List Print cancelled", true,
         [](CListPrintSetup& setup) { ClickButton(setup, IDCANCEL); }},
        {"no rows to print", false, PrintAsSetUp},
    };
    for (const Case& c : cases) {
        PrintingToPdf printer;
        RunChart<CDOFChart>(
            [&c](CDOFChart& chart) {
                if (c.generate) {
                    ClickEntry(chart.m_listDistance, "2.00");
                    ClickButton(chart, IDC_DOF_GENERATE);
                }
                ClickButton(chart, IDC_DOF_PRINT);
                // Focus is reported for the active window, so the chart has to be active again
                // before the check means anything.
                EXPECT_TRUE(QTest::qWaitForWindowActive(chart.GetSafeHwnd())) << c.what;
                EXPECT_EQ(QApplication::focusWidget(),
                          chart.GetDlgItem(IDC_DOF_PRINT)->GetSafeHwnd())
                    << c.what;
            },
            c.listPrint);
    }
}

TEST(ChartPrinting, PrintToFileChosenOnceIsOfferedNextTimeAndAfterARestart)
{
    RememberedChoicesFile remembered;
    PrintingToPdf printer;
    const std::string chosen = printer.file.string();
    RunChart<CDOFChart>(PrintTwoDistances);
    // From here on no file is chosen by the test, so each job goes to whatever the dialog offers
    // from the earlier choice.
    printer.choose = {};
    RunChart<CDOFChart>(PrintTwoDistances);
    RunChart<CDOFChart>(PrintTwoDistances);
    remembered.Restart();
    RunChart<CDOFChart>(PrintTwoDistances);
    EXPECT_THAT(printer.offeredFiles, ElementsAre("", chosen, chosen, chosen));
}

// What Qt's own printer dialog offers as it shows: the printer chosen, and its file field.
struct PrinterDialogOffer {
    std::string printer;
    std::string file;
    bool fileEnabled = false;
};

// Once Qt's printer dialog shows, notes what it offers and presses `key` in it.
void AnswerPrinterDialog(PrinterDialogOffer& offer, Qt::Key key, int tries = 1000)
{
    // The dialog opens some turns of the event loop after the timer was set, so the function tries
    // again through the queue, 1000 times at most, and then reports a failure instead of trying
    // forever.
    QWidget* shown = QApplication::activeModalWidget();
    if (!shown || !shown->inherits("QPrintDialog")) {
        if (tries > 0)
            QTimer::singleShot(
                0, [&offer, key, tries] { AnswerPrinterDialog(offer, key, tries - 1); });
        else
            ADD_FAILURE() << "Qt's printer dialog did not show";
        return;
    }
    // The names are those of the child widgets inside Qt's own dialog. All is noted before the key
    // is pressed, which closes it.
    offer.printer = shown->findChild<QComboBox*>("printers")->currentText().toStdString();
    const QLineEdit* file = shown->findChild<QLineEdit*>("filename");
    offer.file = file->text().toStdString();
    offer.fileEnabled = file->isEnabled();
    QTest::keyClick(shown, key);
}

// In List Print, Return accepts the setup and so leads on to the printer dialog.
void PressEnter(CListPrintSetup& setup)
{
    QTest::keyClick(setup.GetSafeHwnd(), Qt::Key_Return);
}

// After a print to a file, the next Print Chart (here after a restart) opens Qt's own printer
// dialog on "Print to File (PDF)" with that file, though the print server has a default queue:
// Enter, Enter writes the file and sends nothing to a queue. A queue chosen last is offered so.
TEST(ChartPrinting, QtsPrinterDialogOpensOnThePrinterChosenLast)
{
    if (!CupsServer::Available())
        GTEST_SKIP() << "cupsd is missing (Debian's cups-daemon)";
    CupsServer server;
    // Declared after the server, so it is undone first, while the server still exists.
    const UsingCupsServer usingServer(server.Address());
    RememberedChoicesFile remembered;
    const QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("chart.pdf").toStdString();
    {
        // The block ends the PrintingToPdf object and its answers, so that the next Print Chart
        // reaches Qt's own dialog.
        PrintingToPdf printer;
        printer.file = file;
        RunChart<CDOFChart>(PrintTwoDistances);
    }
    // Removed so that the text found later must come from the second job.
    std::filesystem::remove(file);
    remembered.Restart();
    PrinterDialogOffer offer;
    // Set before the chart runs, since the modal dialog would otherwise hold up the test with
    // nobody to answer it.
    QTimer::singleShot(0, [&offer] { AnswerPrinterDialog(offer, Qt::Key_Return); });
    RunChart<CDOFChart>(PrintTwoDistances, PressEnter);
    EXPECT_EQ(offer.printer, "Print to File (PDF)");
    EXPECT_EQ(offer.file, file.string());
    EXPECT_TRUE(offer.fileEnabled);
    EXPECT_THAT(PdfText(file), testing::HasSubstr("Depth of Field Chart"));
    EXPECT_THAT(server.JobIds(), testing::IsEmpty());

    PrinterChoice queueChosen;
    queueChosen.queue = CupsServer::kOtherQueue;
    RememberPrinterChoice(queueChosen);
    // Escape leaves without printing; what the dialog offered is all this part needs.
    QTimer::singleShot(0, [&offer] { AnswerPrinterDialog(offer, Qt::Key_Escape); });
    RunChart<CDOFChart>(PrintTwoDistances, PressEnter);
    EXPECT_EQ(offer.printer, CupsServer::kOtherQueue);
    EXPECT_FALSE(offer.fileEnabled);
}

// The setup is the user's: typed once, it is what "List Print" shows next time, also after a
// restart; the header is always the chart's own.
TEST(ChartPrinting, TheListPrintSetupTypedOnceComesBackAfterARestart)
{
    RememberedChoicesFile remembered;
    PrintingToPdf printer;
    const QString contentFont = QString::fromStdString(SubstituteFontFace("Times New Roman"));
    RunChart<CDOFChart>(PrintTwoDistances, [&contentFont](CListPrintSetup& setup) {
        Type(Field(setup, IDC_MARGIN_LEFT), "25");
        Type(Field(setup, IDC_MARGIN_BOTTOM), "15");
        Type(Combo(setup, IDC_PRINT_CONTENT_SIZE)->lineEdit(), "10");
        ChooseItem(Combo(setup, IDC_PRINT_CONTENT_FONT), contentFont);
        Type(Field(setup, IDC_PRINT_PAGE_FORMAT), "Seite %d von %d");
        // The header is changed too, to show later that it is not kept.
        setup.m_page1.GetDlgItem(IDC_PRINT_HEADER_TEXT)->SetWindowText("Mine");
        ClickButton(setup, IDOK);
    });
    // The two %d take the page and the number of pages.
    EXPECT_THAT(printer.Text(), testing::HasSubstr("Seite 1 von 1"));

    remembered.Restart();
    RunChart<CDOFChart>(PrintTwoDistances, [&contentFont](CListPrintSetup& setup) {
        EXPECT_EQ(Field(setup, IDC_MARGIN_LEFT)->text(), "25");
        EXPECT_EQ(Field(setup, IDC_MARGIN_BOTTOM)->text(), "15");
        // This margin was not typed and still shows 10, so keeping the others did not disturb it.
        EXPECT_EQ(Field(setup, IDC_MARGIN_TOP)->text(), "10");
        EXPECT_EQ(Combo(setup, IDC_PRINT_CONTENT_SIZE)->currentText(), "10");
        EXPECT_EQ(Combo(setup, IDC_PRINT_CONTENT_FONT)->currentText(), contentFont);
        EXPECT_EQ(Field(setup, IDC_PRINT_PAGE_FORMAT)->text(), "Seite %d von %d");
        EXPECT_THAT(setup.m_page1.GetDlgItem(IDC_PRINT_HEADER_TEXT)->GetWindowText(),
                    testing::StartsWith("Mirsek.DOF\r\nDepth of Field Chart"));
        ClickButton(setup, IDCANCEL);
    });
}

// A chart that needs fewer bands of pages across a turned sheet is offered turned, unless the
// user turned the sheet back.
TEST(ChartPrinting, TheSheetIsOfferedTheWayTheChartFitsBest)
{
    // One distance but all f-stops: a low, very wide chart. In SetSel, -1 stands for all entries.
    const auto printAllStops = [](CDOFChart& chart) {
        ClickEntry(chart.m_listDistance, "2.00");
        chart.m_listFStop.SetSel(-1, true);
        ClickButton(chart, IDC_DOF_GENERATE);
        ClickButton(chart, IDC_DOF_PRINT);
    };
    PrintingToPdf printer;
    RunChart<CDOFChart>(PrintTwoDistances);
    RunChart<CDOFChart>(printAllStops);
    // Takes the place of the usual answer, so it has to choose the file as well as turn the sheet
    // back.
    printer.choose = [&printer](CPrintDialog& dialog) {
        dialog.ChoosePdfFile(printer.file.string());
        dialog.ChooseLandscape(false);
    };
    RunChart<CDOFChart>(printAllStops);
    RunChart<CDOFChart>(printAllStops);
    // The narrow chart is offered upright and the wide one turned. The third job is offered turned
    // too, as the user turns it back only in that dialog; the fourth is then offered upright,
    // although the chart is as wide as before.
    EXPECT_THAT(printer.offeredLandscape, ElementsAre(false, true, true, false));
}

// "Preview .." shows the pages as they will print, and "Print .." there prints them: the page
// seen is, pixel for pixel, the page printed.
TEST(ChartPrinting, ThePreviewShowsThePagesAsTheyPrint)
{
    PrintingToPdf printer;
    QImage previewed;
    QString pageNumber;
    RunChart<CDOFChart>(
        [](CDOFChart& chart) {
            chart.m_listDistance.SetSel(-1, true);
            chart.m_listFStop.SetSel(-1, true);
            ClickButton(chart, IDC_DOF_GENERATE);
            ClickButton(chart, IDC_DOF_PRINT);
        },
        [&](CListPrintSetup& setup) {
            // Queued before Preview is clicked, because that click returns only when the preview
            // has closed; the timer fires inside the preview's own event loop.
            QTimer::singleShot(0, [&] {
                PreviewWindow* preview = nullptr;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* shown = qobject_cast<PreviewWindow*>(window);
                        shown && shown->isVisible())
                        preview = shown;
                // A failed ASSERT leaves just this lambda, which keeps the null pointer from being
                // used below.
                ASSERT_NE(preview, nullptr);
                previewed = preview->PageImage(100);
                pageNumber = preview->findChild<QSpinBox*>("pageNumber")->text();
                preview->findChild<QPushButton*>("print")->click();
            });
            ClickButton(setup, IDC_PRINT_PREVIEW);
        });
    EXPECT_EQ(g_setupDialogRuns, 1);
    ASSERT_EQ(printer.offeredFiles.size(), 1u) << "Print .. in the preview goes on to the printer";
    // 101 distances and 36 f-stops: two blocks of rows in bands of f-stops.
    EXPECT_THAT(pageNumber.toStdString(), testing::MatchesRegex("1 of [0-9]+"));
    const QImage printed = RenderedByPdftoppm(QString::fromStdString(printer.file.string()), 1,
                                              printer.folder.filePath("printed"));
    ASSERT_FALSE(printed.isNull());
    // Two blank pages would also agree, so the printed page must show something first.
    EXPECT_TRUE(HasInk(printed));
    ASSERT_EQ(previewed.size(), printed.size());
    EXPECT_EQ(DifferentPixels(previewed, printed), 0);
}

} // namespace
