/*
 * Prints one page to a PDF in a temporary folder and checks what the folder holds at each stage of
 * a job. A test makes a PrinterChoice with ToFile, opens the device, draws on its pages, then ends
 * the job with Finish, Discard or the end of the device's life. FileNames lists the whole folder,
 * so a file left behind fails a check just as a missing one does. Open and Finish give nullopt on
 * success and a message otherwise.
 */
#include "platform/print/PrinterDevice.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>

namespace
{

using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace fs = std::filesystem;

// A folder of the test's own with the PDF file the device prints to.
class PrinterDeviceTest : public ::testing::Test
{
protected:
    std::vector<std::string> FileNames() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        // A directory iterator has no set order, while ElementsAre compares in sequence.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Contents(const fs::path& path) const
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    fs::path Folder() const { return m_folder.path().toStdString(); }
    PrinterChoice ToFile(const fs::path& file) const
    {
        PrinterChoice choice;
        choice.pdfFile = file.string();
        choice.paper = "A4";
        return choice;
    }
    static void DrawAPage(PrinterDevice& device)
    {
        // The painter ends with this function, so it is no longer active on the device when Finish
        // or Discard runs.
        QPainter painter(&device.Pages());
        painter.drawText(100, 100, QStringLiteral("page"));
    }

    // Declared before m_target, whose initialiser already calls Folder().
    QTemporaryDir m_folder;
    fs::path m_target = Folder() / "chart.pdf";
};

// While the document is open its pages wait beside the target; Finish moves them into place.
TEST_F(PrinterDeviceTest, PagesWaitBesideTheTargetUntilFinishMovesThemThere)
{
    PrinterDevice device(ToFile(m_target));
    ASSERT_EQ(device.Open("Chart", ""), std::nullopt);
    const std::vector<std::string> waiting = FileNames();
    ASSERT_EQ(waiting.size(), 1u);
    // The dot at the end rules out the target's own name.
    EXPECT_THAT(waiting[0], StartsWith("chart.pdf."));
    DrawAPage(device);
    EXPECT_EQ(device.Finish(), std::nullopt);
    EXPECT_THAT(FileNames(), ElementsAre("chart.pdf"));
    EXPECT_THAT(Contents(m_target), StartsWith("%PDF-"));
}

// An aborted job, by Discard or by the device going, leaves the folder and an older file as they
// were.
TEST_F(PrinterDeviceTest, AnAbortedJobLeavesTheOldFileAndNothingBeside)
{
    // The temporary stream closes at the end of the statement, so the old bytes are written before
    // Open.
    std::ofstream(m_target) << "old";
    {
        PrinterDevice device(ToFile(m_target));
        ASSERT_EQ(device.Open("Chart", ""), std::nullopt);
        DrawAPage(device);
        device.Discard();
        EXPECT_THAT(FileNames(), ElementsAre("chart.pdf"));
        // After Discard the same device opens again; this second job is ended by the destructor
        // alone.
        ASSERT_EQ(device.Open("Chart", ""), std::nullopt);
        DrawAPage(device);
    }
    EXPECT_THAT(FileNames(), ElementsAre("chart.pdf"));
    EXPECT_EQ(Contents(m_target), "old");
}

TEST_F(PrinterDeviceTest, WhatCannotBeOpenedOrFinishedSaysWhy)
{
    const fs::path folderTarget = Folder() / "charts";
    fs::create_directory(folderTarget);
    PrinterDevice device(ToFile(folderTarget));
    EXPECT_EQ(device.Finish(), "the document was never opened");
    EXPECT_EQ(device.Open("Chart", ""), folderTarget.string() + ": Is a directory");
    EXPECT_THAT(FileNames(), ElementsAre("charts"));

    const fs::path missing = Folder() / "missing" / "chart.pdf";
    PrinterDevice nowhere(ToFile(missing));
    EXPECT_EQ(nowhere.Open("Chart", ""), missing.string() + ": No such file or directory");
}

// A symbolic link printed to stays a link, and its target takes the pages.
TEST_F(PrinterDeviceTest, APdfPrintedThroughALinkReplacesItsTarget)
{
    const fs::path target = Folder() / "target.pdf";
    std::ofstream(target) << "old";
    // The link's text is relative and resolves against the link's own folder, not the working
    // directory.
    fs::create_symlink("target.pdf", m_target);
    PrinterDevice device(ToFile(m_target));
    ASSERT_EQ(device.Open("Chart", ""), std::nullopt);
    DrawAPage(device);
    EXPECT_EQ(device.Finish(), std::nullopt);
    // Moving the pages onto the link's own path would have put a plain file here.
    EXPECT_TRUE(fs::is_symlink(m_target));
    EXPECT_THAT(Contents(target), StartsWith("%PDF-"));
    EXPECT_THAT(FileNames(), ElementsAre("chart.pdf", "target.pdf"));
}

} // namespace
