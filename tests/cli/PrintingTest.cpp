/*
 * Prints charts and plans with the command-line calculator into PDF files, then checks the exit
 * code, both output streams and what can be read back from the file. RunCli does the printing,
 * PdfText gives the words on the pages and PdfInfo the paper size. Each test works in the
 * temporary folder of its PrintedChart fixture. One test takes the same chart as CSV for its
 * expected cells, others provoke refusals and write failures, and the last one changes the umask
 * of the whole process and puts it back before it compares file modes.
 */
#include "CliRun.h"
#include "FileConditions.h"
#include "PdfText.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace
{

using testing::HasSubstr;

// Cuts the text at each separator. Two separators in a row give an empty part, but one at the very
// end adds nothing: "a\fb\f" gives two parts, so the size of the result can serve as a page count.
// Empty text gives an empty vector.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

// How often each word stands on the pages, whole.
std::map<std::string, int> WordsOf(const std::string& text)
{
    std::map<std::string, int> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        ++words[word];
    return words;
}

// GoogleTest makes a new fixture for each test, and QTemporaryDir removes its folder with the
// contents when it is destroyed. So tests can use the same file name without meeting each other's
// files.
class PrintedChart : public testing::Test
{
protected:
    std::filesystem::path Pdf(const std::string& name) const
    {
        return std::filesystem::path(m_folder.path().toStdString()) / name;
    }

    QTemporaryDir m_folder;
};

TEST_F(PrintedChart, ADofChartPrintsToAPdfFileAsTheChartWindowPrintsIt)
{
    const std::filesystem::path pdf = Pdf("dof.pdf");
    const CliRun run = RunCli({"dof", "--camera", "Nikon D70", "--unit", "meters", "--focal", "50",
                               "--distance", "all", "--fstop", "f/8", "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
    // With --pdf the chart goes to the file, so standard output has to stay empty.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    const std::string text = PdfText(pdf);
    // The header block, the page number at the right of its first line, the footer.
    EXPECT_THAT(text, testing::ContainsRegex("Mirsek.DOF +Page 1 of 2\n"));
    for (const char* line : {"Depth of Field Chart", "Units = meters\nCamera = Nikon D70\n",
                             "Focal Length = 50.0 mm", "Circle of Confusion = 0.0203 mm",
                             "Page 2 of 2", "https://www.fotrima.example/mirsekdof"})
        EXPECT_THAT(text, HasSubstr(line));
    // The headings and the rows in the chart's order, numbers on the right of their columns.
    EXPECT_THAT(text, testing::ContainsRegex("Distance +f/8 Near +f/8 Far +f/8 DOF\n"));
    // Positions in the extracted text stand for the order of the rows: 1.00 before 2.00, and 99.00
    // before the Hyperfocal row.
    EXPECT_LT(text.find("  1.00 "), text.find("  2.00 "));
    EXPECT_LT(text.find(" 99.00 "), text.find("Hyperfocal "));
}

// The shot list of 24 mm at f/8 from 0.5 m to infinity on 35 mm film, c = 0.03 mm.
TEST_F(PrintedChart, AFocusStackPrintsWhatItWasPlannedForAndItsFrames)
{
    const std::filesystem::path pdf = Pdf("stack.pdf");
    const CliRun run =
        RunCli({"plan", "--camera", "35 mm film 24x36", "--unit", "meters", "--coc-ref", "0.03",
                "--focal", "24", "--near", "0.5", "--far", "infinity", "--fstop", "f/8",
                "--overlap", "0", "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");

    const std::string text = PdfText(pdf);
    EXPECT_THAT(text, testing::ContainsRegex("Mirsek.DOF +Page 1 of 1\n"));
    for (const char* lines :
         {"Focus Stacking Plan\n",
          "Units = meters\nCamera = 35 mm film 24x36\nFocal Length = 24.0 mm\n",
          "Circle of Confusion = 0.0300 mm\nF-stop = f/8\nSharp Zone = 0.5000 to Infinity\n"
          "Overlap = 0 %\n"})
        EXPECT_THAT(text, HasSubstr(lines));
    // With no overlap, frame 2 begins at 0.8343, where frame 1 ends. The last frame is focused at
    // the hyperfocal distance, 24 * 24 / (8 * 0.03) + 24 = 2424 mm, so it is sharp from half of
    // that, 1.2120 m, to infinity. It starts well before 2.6239, the far limit of frame 2, so the
    // zone has no gap. Columns are matched with " +" because their spacing depends on the layout.
    for (const char* row :
         {"\n *Frame +Focus +Near +Far +DOF\n", "\n *1 +0\\.6253 +0\\.5000 +0\\.8343 +0\\.3343\n",
          "\n *2 +1\\.2660 +0\\.8343 +2\\.6239 +1\\.7896\n",
          "\n *3 +2\\.4240 +1\\.2120 +Infinity +Infinity\n"})
        EXPECT_THAT(text, testing::ContainsRegex(row));
}

// A chart wider than the page prints in bands: nothing cut, the distance and "Page n of m" on
// every page. Every cell of the chart stands whole on the pages, as often as the chart has it,
// the distances once for every band.
TEST_F(PrintedChart, WideChartsPrintEveryCellWhole)
{
    const std::vector<std::string_view> eightStops = {
        "--fstop", "f/2", "--fstop", "f/2.8", "--fstop", "f/4",  "--fstop", "f/5.6",
        "--fstop", "f/8", "--fstop", "f/11",  "--fstop", "f/16", "--fstop", "f/22"};
    const std::vector<std::string_view> allStops = {"--fstop", "all"};
    for (const auto& fStops : {eightStops, allStops}) {
        std::vector<std::string_view> chart = {"dof",    "--camera",   "Nikon D70",
                                               "--unit", "meters",     "--focal",
                                               "50.0",   "--distance", "all"};
        chart.insert(chart.end(), fStops.begin(), fStops.end());
        // Without --pdf the same arguments give the chart as CSV on standard output. That run says
        // which cells the pages must hold.
        const CliRun csv = RunCli(chart);
        ASSERT_EQ(csv.exitCode, cli::kSuccess) << csv.err;
        const std::filesystem::path pdf = Pdf("chart.pdf");
        // The argument list holds string views, so the path needs a named string that outlives the
        // run. A view of the temporary returned by pdf.string() would dangle.
        const std::string pdfPath = pdf.string();
        chart.insert(chart.end(), {"--pdf", pdfPath, "--paper", "A4"});
        const CliRun printed = RunCli(chart);
        ASSERT_EQ(printed.exitCode, cli::kSuccess) << printed.err;
        EXPECT_THAT(PdfInfo(pdf), HasSubstr("(A4)"));

        const std::string text = PdfText(pdf);
        // A form feed parts the pages in the extracted text.
        const std::vector<std::string> pages = Split(text, '\f');
        const int pageCount = static_cast<int>(pages.size());
        for (int page = 1; page <= pageCount; ++page) {
            const std::string& onPage = pages[static_cast<std::size_t>(page - 1)];
            EXPECT_THAT(onPage, HasSubstr("Page " + std::to_string(page) + " of " +
                                          std::to_string(pageCount)));
            // The heading of the distance column has to be the first word of a line, followed by
            // an f-stop column, so a band without its distances fails here.
            EXPECT_THAT(onPage, testing::ContainsRegex("\n *Distance +f/"));
        }

        // The first block of rows starts with 1.00 on each of its bands' pages.
        const auto bands = std::count_if(pages.begin(), pages.end(), [](const std::string& page) {
            // The newline and the spaces tie the match to the first word of a line, so neither
            // 11.00 nor a 1.00 in another column counts as the start of the block.
            return testing::Value(page, testing::ContainsRegex("\n *1\\.00 "));
        });
        // A chart that fitted the width of one page would show nothing about bands, so the test
        // stops here instead of passing for the wrong reason.
        ASSERT_GT(bands, 1);
        // CSV ends its lines with CR LF.
        const std::vector<std::string> rows = Split(csv.out, '\n');
        std::map<std::string, int> cells;
        // Row 0 holds the CSV headings, which the pages may set differently, so counting starts at
        // row 1.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            const std::vector<std::string> rowCells =
                Split(rows[row].substr(0, rows[row].find('\r')), ',');
            // The first cell is the distance, which is printed again in each band, while the other
            // cells are printed once. With 3 bands a distance of 1.00 is expected 3 times, plus
            // once for each other cell that reads 1.00.
            cells[rowCells.front()] += static_cast<int>(bands);
            for (std::size_t column = 1; column < rowCells.size(); ++column)
                ++cells[rowCells[column]];
        }
        const std::map<std::string, int> words = WordsOf(text);
        for (const auto& [cell, count] : cells) {
            const auto found = words.find(cell);
            // At least, not exactly: headings, page numbers and the header block can contain the
            // same word as a cell. A cell cut in two or left out lowers its count and fails.
            EXPECT_GE(found == words.end() ? 0 : found->second, count) << cell;
        }
    }
}

TEST_F(PrintedChart, PaperAndOrientationAreTheUsersToChoose)
{
    const std::filesystem::path pdf = Pdf("card.pdf");
    const std::string pdfPath = pdf.string();
    const CliRun run = RunCli({"hyperfocal", "--camera", "0", "--unit", "feet", "--lens", "50.0",
                               "--pdf", pdfPath, "--paper", "letter", "--landscape"});
    ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
    // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792. Landscape swaps
    // the two sides.
    EXPECT_THAT(PdfInfo(pdf), HasSubstr("792 x 612 pts (letter)"));

    struct Refused {
        std::vector<std::string_view> options;
        const char* reason;
    };
    // Each refusal differs from a valid command in its printing options alone: an unknown paper, a
    // paper without a print target, and a value given to a plain switch.
    const Refused refusals[] = {
        {{"--pdf", pdfPath, "--paper", "A9x"},
         "mirsekdof-cli: unknown paper 'A9x' (A4, A3, A5, Letter, Legal, Tabloid, ...)\n"},
        {{"--paper", "A4"}, "mirsekdof-cli: --paper and --landscape go with --pdf or --printer\n"},
        {{"--pdf", pdfPath, "--landscape=yes"}, "mirsekdof-cli: --landscape takes no value\n"},
    };
    for (const Refused& refused : refusals) {
        std::vector<std::string_view> args = {"hyperfocal", "--camera", "0", "--unit", "feet"};
        args.insert(args.end(), refused.options.begin(), refused.options.end());
        const CliRun refusedRun = RunCli(args);
        EXPECT_EQ(refusedRun.exitCode, cli::kBadArguments);
        EXPECT_EQ(refusedRun.err, refused.reason);
    }
}

TEST_F(PrintedChart, WhatCannotPrintIsOneLineAndExitCodeOne)
{
    const std::string folder = m_folder.path().toStdString();
    struct Case {
        std::vector<std::string_view> target;
        std::string reason;
    };
    // The first two targets fail when the file is opened, for want of a folder and because the
    // path is itself a folder. The third names a printer that does not exist.
    const Case cases[] = {
        {{"--pdf", "/nonexistent folder/chart.pdf"},
         "mirsekdof-cli: Could not start print job: /nonexistent folder/chart.pdf: No such file "
         "or directory.\n"},
        {{"--pdf", folder},
         "mirsekdof-cli: Could not start print job: " + folder + ": Is a directory.\n"},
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
    // Two targets at once are a mistake in the command, not a failed output, so the exit code is
    // the one for bad arguments.
    EXPECT_EQ(RunCli({"hyperfocal", "--camera", "0", "--unit", "feet", "--pdf", "a.pdf",
                      "--printer", "office"})
                  .exitCode,
              cli::kBadArguments);
}

TEST_F(PrintedChart, PdfCutShortByTheDiskIsAFailureAndLeavesNoFile)
{
    const std::string pdf = Pdf("chart.pdf").string();
    // The limit has to be smaller than the PDF of this chart, which is why all distances and all
    // f-stops are asked for. The job then starts well and breaks while writing, hence "Could not
    // finish" below and not "Could not start".
    const FileSizeLimit limit(4096);
    const CliRun run = RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50",
                               "--distance", "all", "--fstop", "all", "--pdf", pdf});
    EXPECT_EQ(run.exitCode, cli::kOutputFailed);
    EXPECT_EQ(run.err, "mirsekdof-cli: Could not finish print job: " + pdf +
                           ": not all of the pages could be written to disk.\n");
    // The test puts nothing else into the folder, so an empty folder shows that the partial PDF
    // was removed.
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

// A new file is made as every program makes one (0666 less the umask); a file printed over keeps
// the mode its owner gave it.
TEST_F(PrintedChart, APrintedFileHasTheModeAFileOfTheUserWouldHave)
{
    const std::string fresh = Pdf("fresh.pdf").string();
    const std::string replaced = Pdf("replaced.pdf").string();
    {
        std::ofstream existing(replaced);
    }
    // Neither umask used below can produce 0604 from 0666, so finding this mode afterwards shows
    // that it was kept and not made anew.
    std::filesystem::permissions(replaced, std::filesystem::perms(0604));
    // The umask belongs to the whole process. The old value is kept here and restored before the
    // modes are checked, so that later tests do not inherit this one.
    const mode_t previous = ::umask(0027);
    for (const std::string& pdf : {fresh, replaced}) {
        const CliRun run = RunCli({"hyperfocal", "--camera", "0", "--unit", "feet", "--lens",
                                   "50.0", "--fstop", "f/8", "--pdf", pdf});
        EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
    }
    ::umask(0002);
    // Printed after the umask has changed, so a umask remembered from the earlier runs would give
    // 0640 here instead of 0664.
    const std::string laterFresh = Pdf("later.pdf").string();
    EXPECT_EQ(RunCli({"hyperfocal", "--camera", "0", "--unit", "feet", "--lens", "50.0", "--pdf",
                      laterFresh})
                  .exitCode,
              cli::kSuccess);
    ::umask(previous);
    const auto mode = [](const std::string& path) {
        return static_cast<int>(std::filesystem::status(path).permissions());
    };
    // 0666 less 0027 leaves 0640, and 0666 less 0002 leaves 0664.
    EXPECT_EQ(mode(fresh), 0640);
    EXPECT_EQ(mode(replaced), 0604);
    EXPECT_EQ(mode(laterFresh), 0664);
}

} // namespace
