#include "CliRun.h"
#include "FileConditions.h"
#include "PdfText.h"

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace
{

using testing::HasSubstr;

TEST(CommandLinePrinting, ADofChartPrintsToAPdfFileAsTheChartWindowPrintsIt)
{
    QTemporaryDir folder;
    const std::filesystem::path pdf =
        std::filesystem::path(folder.path().toStdString()) / "dof.pdf";
    const CliRun run =
        RunCli({"dof", "--camera", "Nikon D70", "--unit", "meters", "--focal", "50.0", "--distance",
                "all", "--fstop", "f/8", "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    const std::string text = PdfText(pdf);
    // The header block, the page number at the right of its first line, the footer.
    EXPECT_THAT(text, testing::ContainsRegex("Mirsek.DOF +Page 1 of 2\n"));
    for (const char* line : {"Depth of Field Chart", "Units = meters", "Focal Length = 50.0 mm",
                             "Circle of Confusion = 0.0203 mm", "Page 2 of 2",
                             "https://www.fotrima.example/mirsekdof"})
        EXPECT_THAT(text, HasSubstr(line));
    // The headings and the rows in the chart's order.
    EXPECT_THAT(text, testing::ContainsRegex("Distance +f/8 Near +f/8 Far +f/8 DOF\n"));
    EXPECT_LT(text.find("\n1.00 "), text.find("\n2.00 "));
    EXPECT_LT(text.find("\n99.00 "), text.find("\nHyperfocal "));
}

TEST(CommandLinePrinting, WhatCannotPrintIsOneLineAndExitCodeOne)
{
    struct Case {
        std::vector<std::string_view> target;
        const char* reason;
    };
    const Case cases[] = {
        {{"--pdf", "/nonexistent folder/chart.pdf"},
         "mirsekdof-cli: cannot write the PDF file '/nonexistent folder/chart.pdf'\n"},
        {{"--printer", "no such printer"}, "mirsekdof-cli: no printer named 'no such printer'\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> args = {"hyperfocal", "--camera", "0",       "--unit", "feet",
                                              "--lens",     "50.0",     "--fstop", "f/8"};
        args.insert(args.end(), c.target.begin(), c.target.end());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, cli::kOutputFailed);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.reason);
    }
    EXPECT_EQ(RunCli({"hyperfocal", "--camera", "0", "--unit", "feet", "--pdf", "a.pdf",
                      "--printer", "office"})
                  .exitCode,
              cli::kBadArguments);
}

TEST(CommandLinePrinting, PdfCutShortByTheDiskIsAFailureAndLeavesNoFile)
{
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("chart.pdf").toStdString();
    const FileSizeLimit limit(4096);
    const CliRun run = RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50",
                               "--distance", "all", "--fstop", "all", "--pdf", pdf});
    EXPECT_EQ(run.exitCode, cli::kOutputFailed);
    EXPECT_EQ(run.err, "mirsekdof-cli: the pages could not be delivered: not all of the pages "
                       "could be written to disk\n");
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
