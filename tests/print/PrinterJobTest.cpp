/*
 * Runs whole print jobs through DoPrint, with a hook answering the printer dialog and, unless the
 * dialog is cancelled, a PDF in a temporary folder as the output. RecordingJob overrides the job's
 * callbacks to note each page and the texts the progress window shows at that moment; its onPage
 * lets a test move the clock or press cancel in the middle of a page. PrintToPdf keeps its hook
 * installed for as long as it lives, so it has to be alive while DoPrint runs. The tests then look
 * at the recorded pages, the messages and the files left in the folder.
 */
#include "print/PrinterJob.h"

#include "FileConditions.h"
#include "TestClock.h"
#include "UiTestSupport.h"
#include "platform/print/PrintInfo.h"
#include "print/PrintStatus.h"
#include "res/Resource.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using testing::ElementsAre;

// The progress window of the job that runs now.
CWnd* ProgressWindow()
{
    // The job does not hand out its window, so it is looked up by object name among the visible
    // top-level widgets. Null therefore means that the window is gone or merely hidden.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "dialog147" && window->isVisible())
            return CWnd::FromHandle(window);
    }
    return nullptr;
}

// A job of `pageCount` pages that notes, for every page it prints, the page and what the
// progress window showed then; `onPage` may act as the user would while a page prints.
class RecordingJob : public CPrinterJob
{
public:
    explicit RecordingJob(UINT pageCount) : m_pageCount(pageCount) {}

    // Sets the job's last page, the limit that page ranges are cut to.
    void BeginPrinting(CDC*, CPrintInfo* pInfo) override { pInfo->SetMaxPage(m_pageCount); }
    void PrintPage(CDC*, CPrintInfo* pInfo) override
    {
        pages.push_back(pInfo->m_nCurPage);
        CWnd* progress = ProgressWindow();
        // Without a visible window an empty text is noted, so the lists keep one entry for each
        // page and stay in step with `pages`.
        percents.push_back(progress ? progress->GetDlgItemText(IDC_PRINT_PERCENT) : "");
        pageLines.push_back(progress ? progress->GetDlgItemText(IDC_PRINT_PAGE_LINE) : "");
        // Called last, so the texts noted above are those from before the callback moves the clock
        // or cancels.
        if (onPage)
            onPage(pInfo->m_nCurPage);
    }
    void EndPrinting(CDC*, CPrintInfo*) override { ++endPrintingCalls; }

    std::vector<UINT> pages;
    std::vector<std::string> percents;
    std::vector<std::string> pageLines;
    int endPrintingCalls = 0;
    std::function<void(UINT)> onPage;

private:
    UINT m_pageCount;
};

// The printer dialog answered as a user printing to a PDF file in a temporary folder, all pages
// or the range set.
class PrintToPdf
{
public:
    PrintToPdf()
    {
        // The hook reads the file, options and range when the dialog comes up, not now, so a test
        // may still set them after constructing this object.
        SetPrintDialogHook([this](CPrintDialog& dialog) {
            dialog.ChoosePdfFile(file.string());
            for (const auto& [name, value] : options)
                dialog.SetJobOption(name, value);
            if (range) {
                // PD_PAGENUMS is what makes the two page numbers count.
                dialog.m_pd.Flags |= PD_PAGENUMS;
                dialog.m_pd.nFromPage = range->first;
                dialog.m_pd.nToPage = range->second;
            }
            return IDOK;
        });
    }
    // Takes the hook out, since it holds a pointer to this object and must not be called after it
    // is gone.
    ~PrintToPdf() { SetPrintDialogHook({}); }
    // A copy would not be the object the hook points to, and its destructor would remove the hook
    // while the original still needs it.
    PrintToPdf(const PrintToPdf&) = delete;
    PrintToPdf& operator=(const PrintToPdf&) = delete;

    // Every file the folder holds, the finished PDF and anything left half-written.
    std::vector<std::string> FilesLeft() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path().toStdString()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    QTemporaryDir folder;
    // Built from `folder`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / "chart.pdf";
    std::optional<std::pair<WORD, WORD>> range;
    std::vector<std::pair<std::string, std::string>> options; // as the dialog's options set them
};

TEST(PrinterJob, PrintsEveryPageToTheChosenFileAndClosesTheProgressWindow)
{
    PrintToPdf printer;
    RecordingJob job(3);
    job.DoPrint();
    EXPECT_THAT(job.pages, ElementsAre(1u, 2u, 3u));
    // The page in hand counts as done and the result is rounded down: 100 / 3 gives 33, 200 / 3
    // gives 66 and 300 / 3 gives 100.
    EXPECT_THAT(job.percents, ElementsAre("33 %", "66 %", "100 %"));
    EXPECT_EQ(job.endPrintingCalls, 1);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_THAT(printer.FilesLeft(), ElementsAre("chart.pdf"));
}

TEST(PrinterJob, TheTimeLeftComesFromTheAveragePageSoFar)
{
    struct Case {
        UINT pages;
        DWORD msPerPage;
        std::vector<std::string> pageLines;
    };
    const Case cases[] = {
        // A one-page job shows 100 % before its page, and no estimate.
        {1, 0, {"Page 1 of 1,  left to end .."}},
        // Before the first page ends there is no average yet.
        {3,
         30000,
         {"Page 1 of 3, ?? left to end ..", "Page 2 of 3, 60 secondi left to end ..",
          "Page 3 of 3, 30 secondi left to end .."}},
        {3,
         30500,
         {"Page 1 of 3, ?? left to end ..", "Page 2 of 3, 1 minuti, 1 secondi left to end ..",
          "Page 3 of 3, 30 secondi left to end .."}},
    };
    for (const Case& c : cases) {
        PrintToPdf printer;
        TestClock clock;
        RecordingJob job(c.pages);
        // The clock moves while a page prints, so page n ends at n * msPerPage. With 30500 ms a
        // page, page 2 of 3 begins with an average of 30.5 s and two pages to go, which makes 61 s
        // or "1 minuti, 1 secondi"; page 3 begins with one page to go, and 30.5 s is cut to 30.
        job.onPage = [&](UINT page) { clock.now = page * c.msPerPage; };
        job.DoPrint();
        EXPECT_EQ(job.pageLines, c.pageLines);
    }
    RecordingJob onePage(1);
    PrintToPdf printer;
    onePage.DoPrint();
    EXPECT_THAT(onePage.percents, ElementsAre("100 %"));
}

TEST(PrinterJob, APageRangeIsKeptWithinThePagesThereAre)
{
    PrintToPdf printer;
    // The end of the range lies beyond the job's 4 pages and is cut to 4, which leaves pages 2, 3
    // and 4.
    printer.range = {{2, 50}};
    RecordingJob job(4);
    job.DoPrint();
    EXPECT_THAT(job.pages, ElementsAre(2u, 3u, 4u));
}

// A file cannot pick odd or even pages or turn their order itself: the job does it for the file
// as the printer dialog asked.
TEST(PrinterJob, AFileGetsThePageSetAndOrderTheDialogAskedFor)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<UINT> pages;
    };
    // With five pages the page set is chosen first and the order turned afterwards: odd leaves 1,
    // 3, 5, and reverse makes that 5, 3, 1.
    const Case cases[] = {
        {{{"page-set", "even"}}, {2, 4}},
        {{{"page-set", "odd"}}, {1, 3, 5}},
        {{{"outputorder", "reverse"}}, {5, 4, 3, 2, 1}},
        {{{"page-set", "odd"}, {"outputorder", "reverse"}}, {5, 3, 1}},
    };
    for (const Case& c : cases) {
        PrintToPdf printer;
        printer.options = c.options;
        RecordingJob job(5);
        job.DoPrint();
        EXPECT_EQ(job.pages, c.pages);
        EXPECT_THAT(printer.FilesLeft(), ElementsAre("chart.pdf"));
    }
}

TEST(PrinterJob, PagesThatCannotBeHandedOverAreToldInOneSentence)
{
    PrintToPdf printer;
    MessageBoxRecorder boxes;
    RecordingJob job(2);
    {
        // The limit makes writing the PDF fail. It sits in a block of its own so that it is lifted
        // again before the results are checked.
        const FileSizeLimit limit(64);
        job.DoPrint();
    }
    EXPECT_THAT(boxes.Texts(), ElementsAre("Could not finish print job: " + printer.file.string() +
                                           ": not all of the pages could be written to disk."));
}

TEST(PrinterJob, CancelFinishesThePageInHandThenAbortsLeavingNoFile)
{
    PrintToPdf printer;
    RecordingJob job(5);
    job.onPage = [](UINT page) {
        // The click arrives while page 2 is printing: that page is still finished and recorded,
        // and page 3 is not begun.
        if (page == 2)
            QTest::mouseClick(ProgressWindow()->GetDlgItem(IDCANCEL)->GetSafeHwnd(),
                              Qt::LeftButton);
    };
    job.DoPrint();
    EXPECT_TRUE(g_bPrintCancelled);
    EXPECT_THAT(job.pages, ElementsAre(1u, 2u));
    // EndPrinting is called for a cancelled job too, so whatever a job cleans up there is not
    // skipped.
    EXPECT_EQ(job.endPrintingCalls, 1);
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(printer.FilesLeft().empty());
}

// The message names the file and says what the system said of it.
TEST(PrinterJob, ADocumentThatCannotStartIsToldWithItsReasonAndEndsTheJob)
{
    PrintToPdf printer;
    const std::filesystem::path folder = printer.file.parent_path();
    // QTemporaryDir makes its folder for the owner alone. With 0755 another user can pass through
    // it, so each case below fails for its own reason and not at this folder.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    std::filesystem::create_directory(folder / "locked");
    // 0555 lets the folder be entered and listed but not written to, so no file can be created in
    // it.
    std::filesystem::permissions(folder / "locked", std::filesystem::perms(0555));
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "missing folder" / "chart.pdf", "No such file or directory"},
        {folder / "locked" / "chart.pdf", "Permission denied"},
        {folder, "Is a directory"},
    };
    for (const Case& c : cases) {
        printer.file = c.file;
        MessageBoxRecorder boxes;
        RecordingJob job(2);
        {
            // Root is not held back by permission bits, so the locked folder would stop nothing in
            // a run as root. The block confines the change of user to the job.
            const ActingAsOrdinaryUser user;
            job.DoPrint();
        }
        EXPECT_THAT(boxes.Texts(), ElementsAre("Could not start print job: " + c.file.string() +
                                               ": " + c.reason + "."));
        EXPECT_TRUE(job.pages.empty());
        EXPECT_EQ(job.endPrintingCalls, 1);
        EXPECT_EQ(ProgressWindow(), nullptr);
    }
}

TEST(PrinterJob, ACancelledPrinterDialogPrintsNothing)
{
    SetPrintDialogHook([](CPrintDialog&) { return IDCANCEL; });
    RecordingJob job(2);
    job.DoPrint();
    SetPrintDialogHook({});
    EXPECT_TRUE(job.pages.empty());
    // A cancelled dialog leaves nothing to end, unlike a document that fails to start, after which
    // EndPrinting is called once.
    EXPECT_EQ(job.endPrintingCalls, 0);
}

} // namespace
