// Printing and the print server: what the printer dialog chose reaches the queue, and a PDF file
// is written without a word to the server.

#include "ChildProcess.h"
#include "ConnectionCounter.h"
#include "CupsServer.h"
#include "UiTestSupport.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/PrintInfo.h"
#include "print/PrinterJob.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

// A job of two pages with nothing on them.
class TwoPages : public CPrinterJob
{
public:
    void BeginPrinting(CDC*, CPrintInfo* pInfo) override { pInfo->SetMaxPage(2); }
};

// While it lives, the printer dialog is answered by `answer`.
class PrinterDialogAnswer
{
public:
    explicit PrinterDialogAnswer(PrintDialogHook answer) { SetPrintDialogHook(std::move(answer)); }
    ~PrinterDialogAnswer() { SetPrintDialogHook({}); }
    PrinterDialogAnswer(const PrinterDialogAnswer&) = delete;
    PrinterDialogAnswer& operator=(const PrinterDialogAnswer&) = delete;
};

template <class Widget> Widget* Child(QWidget* dialog, const char* name)
{
    Widget* child = dialog->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The visible window of Qt's class `className`.
QDialog* ShownDialog(const char* className)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits(className))
            return qobject_cast<QDialog*>(window);
    ADD_FAILURE() << "no " << className << " shown";
    return nullptr;
}

// In the printer's properties: Letter paper, four pages to a sheet.
void ChooseInThePrintersProperties()
{
    QDialog* properties = ShownDialog("QPrintPropertiesDialog");
    ASSERT_NE(properties, nullptr);
    auto* paper = Child<QComboBox>(properties, "pageSizeCombo");
    auto* perSheet = Child<QComboBox>(properties, "pagesPerSheetCombo");
    ASSERT_TRUE(paper && perSheet);
    paper->setCurrentIndex(paper->findText("Letter", Qt::MatchStartsWith));
    perSheet->setCurrentIndex(perSheet->findText("4 (2x2)"));
    properties->accept();
}

// The user, in Qt's own printer dialog: the queue, even pages only, last page first, and in the
// printer's properties Letter paper and four pages to a sheet; then Print.
void ChooseInTheDialog()
{
    QDialog* dialog = ShownDialog("QPrintDialog");
    ASSERT_NE(dialog, nullptr);
    auto* printers = Child<QComboBox>(dialog, "printers");
    printers->setCurrentIndex(printers->findText(CupsServer::kQueue));
    auto* pageSet = Child<QComboBox>(dialog, "pageSetCombo");
    pageSet->setCurrentIndex(pageSet->findText("Even Pages"));
    Child<QCheckBox>(dialog, "reverse")->setChecked(true);
    QTimer::singleShot(0, ChooseInThePrintersProperties);
    Child<QPushButton>(dialog, "properties")->click();
    dialog->accept();
}

TEST(PrintServer, WhatThePrinterDialogChoseReachesTheQueue)
{
    if (!CupsServer::Available())
        GTEST_SKIP() << "cupsd is missing (Debian's cups-daemon)";
    CupsServer server;
    const UsingCupsServer usingServer(server.Address());
    QTimer::singleShot(0, ChooseInTheDialog);
    TwoPages job;
    job.DoPrint();

    const std::vector<int> jobs = server.JobIds();
    ASSERT_EQ(jobs.size(), 1u);
    const std::map<std::string, std::string> attributes = server.JobAttributes(jobs.front());
    EXPECT_EQ(attributes.at("page-set"), "even");
    EXPECT_EQ(attributes.at("outputorder"), "reverse");
    EXPECT_EQ(attributes.at("number-up"), "4");
    // The pages were laid out on Letter: the queue prints them on it.
    EXPECT_EQ(attributes.at("media"), "Letter");
}

// Writing a file needs no print server: not from the window's job, not from the command line.
// Printing to a queue does, which shows that the counter would have seen the server asked.
TEST(PrintServer, APdfFileIsWrittenWithoutAWordToThePrintServer)
{
    const ConnectionCounter counter;
    const UsingCupsServer usingCounter(counter.Path());
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("chart.pdf").toStdString();
    {
        const PrinterDialogAnswer toFile([&pdf](CPrintDialog& dialog) {
            dialog.ChoosePdfFile(pdf);
            return IDOK;
        });
        TwoPages job;
        job.DoPrint();
    }
    const ChildResult commandLine =
        RunChild(MIRSEKDOF_CLI_PROGRAM, {"dof", "--camera", "Nikon D70", "--unit", "meters",
                                         "--focal", "50.0", "--distance", "all", "--fstop", "all",
                                         "--pdf", folder.filePath("cli.pdf").toStdString()});
    EXPECT_EQ(commandLine.exitCode, 0) << commandLine.err;
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(counter.Connections(), 0);

    const PrinterDialogAnswer toQueue([](CPrintDialog& dialog) {
        dialog.ChooseQueue("office");
        return IDOK;
    });
    const MessageBoxRecorder failure; // the counter serves nothing: the job cannot finish
    TwoPages job;
    job.DoPrint();
    EXPECT_GT(counter.Connections(), 0);
}

} // namespace
