#include "platform/system/RememberedChoices.h"

#include "platform/print/PrinterSelection.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using ::testing::IsEmpty;

class RememberedChoicesTest : public ::testing::Test
{
protected:
    ~RememberedChoicesTest() override { KeepRememberedChoicesIn({}); }

    std::string File() const { return m_folder.filePath("mirsekdof/remembered.ini").toStdString(); }

    void Write(const std::string& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
        std::ofstream(File(), std::ios::binary) << bytes;
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(RememberedChoicesTest, WhatIsRememberedComesBackInThisRunAndTheNext)
{
    KeepRememberedChoicesIn(File());
    const RememberedValues setup = {
        {"footer", "line one\r\nline two, with a comma = and \"quotes\""}, {"marginLeft", "25"}};
    Remember("ListPrint", setup);
    Remember("Printer", {{"queue", "office"}});
    EXPECT_EQ(Recall("ListPrint"), setup);

    KeepRememberedChoicesIn(File()); // the next start
    EXPECT_EQ(Recall("ListPrint"), setup);
    EXPECT_EQ(Recall("Printer"), (RememberedValues{{"queue", "office"}}));
    // A group is replaced whole.
    Remember("ListPrint", {{"marginLeft", "5"}});
    KeepRememberedChoicesIn(File());
    EXPECT_EQ(Recall("ListPrint"), (RememberedValues{{"marginLeft", "5"}}));
}

// Starting the program reads nothing: the file is read when a window first asks, and holds then
// what another run of the program may have kept in the meantime.
TEST_F(RememberedChoicesTest, TheFileIsReadWhenAWindowFirstAsks)
{
    Write("[Printer]\nqueue=office\n");
    KeepRememberedChoicesIn(File());
    Write("[Printer]\nqueue=studio\n");
    EXPECT_EQ(Recall("Printer"), (RememberedValues{{"queue", "studio"}}));
    Write("[Printer]\nqueue=office\n");
    EXPECT_EQ(Recall("Printer"), (RememberedValues{{"queue", "studio"}}));
}

// Nothing is an error here: a file that is missing, damaged or cannot be written means the
// defaults, and the run goes on remembering.
TEST_F(RememberedChoicesTest, AMissingOrDamagedFileMeansNothingIsRemembered)
{
    KeepRememberedChoicesIn(File());
    EXPECT_THAT(Recall("Printer"), IsEmpty());

    Write(std::string("\0\xff\xfe[Printer\n=\x01\x02", 14));
    KeepRememberedChoicesIn(File());
    EXPECT_THAT(Recall("Printer"), IsEmpty());
    Remember("Printer", {{"paper", "A3"}});
    EXPECT_EQ(Recall("Printer").at("paper"), "A3");

    // A folder in the way of the file: remembered for this run only.
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());
    KeepRememberedChoicesIn(File());
    Remember("Printer", {{"paper", "A5"}});
    EXPECT_EQ(Recall("Printer").at("paper"), "A5");

    // Without a file, what this run remembered is all there is.
    KeepRememberedChoicesIn({});
    EXPECT_THAT(Recall("Printer"), IsEmpty());
}

// The printer dialog offers the printer chosen last, with its paper and orientation; a paper
// this machine does not know is the locale's again.
TEST_F(RememberedChoicesTest, ThePrinterChosenLastIsOfferedNext)
{
    KeepRememberedChoicesIn(File());
    PrinterChoice chosen;
    chosen.pdfFile = "/home/me/cards.pdf";
    chosen.paper = "A3";
    chosen.landscape = true;
    chosen.orientationChosen = true;
    chosen.jobOptions = {{"copies", "3"}};
    RememberPrinterChoice(chosen);
    KeepRememberedChoicesIn(File());
    const PrinterChoice offered = OfferedPrinterChoice();
    EXPECT_EQ(offered.pdfFile, "/home/me/cards.pdf");
    EXPECT_TRUE(offered.PrintsToFile());
    EXPECT_EQ(offered.paper, "A3");
    EXPECT_TRUE(offered.landscape);
    EXPECT_TRUE(offered.orientationChosen);
    // Copies and the like are one job's.
    EXPECT_THAT(offered.jobOptions, IsEmpty());

    Write("[Printer]\nqueue=office\npaper=A99\norientation=sideways\n");
    KeepRememberedChoicesIn(File());
    const PrinterChoice damaged = OfferedPrinterChoice();
    EXPECT_EQ(damaged.queue, "office");
    EXPECT_EQ(damaged.paper, "");
    EXPECT_FALSE(damaged.landscape);
}

} // namespace
