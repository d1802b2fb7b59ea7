/*
 * Runs the command-line calculator with argument lists and checks its exit code, its output and
 * its error output together. Results belong on the output, while refusals and notes go to the
 * error output, each starting with the program's name. Most runs happen inside the test process
 * through string streams; failures of the real standard output are checked on the built program in
 * a child process. The expected numbers are written out in full, so a change in a formula, in
 * rounding or in the format of a line shows up here.
 */
#include "ChildProcess.h"
#include "CliRun.h"
#include "Refusal.h"
#include "ScopedLocale.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Focal length and circle of confusion are in millimetres, the other values in the chosen unit,
// here feet. The total is rounded from the unrounded difference: the printed far minus near would
// give 4.046249, not 4.046248.
constexpr std::string_view kWorkedExample = "effective_focal\t50.00 mm\n"
                                            "near\t8.370671\n"
                                            "far\t12.416920\n"
                                            "hyperfocal\t50.696252\n"
                                            "coc\t0.020289\n"
                                            "total\t4.046248\n";

// Standard output as a full disk is: it takes nothing.
class RefusingOutput : public std::streambuf
{
};

TEST(CommandLine, CalculatesTheWorkedExample)
{
    const CliRun run = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50.0", "--fstop", "f/8",
                               "--unit", "feet", "--distance", "10"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_EQ(run.out, kWorkedExample);
    EXPECT_EQ(run.err, "");

    // The same through "--opt=value", a camera index, a lower-case name and a plain f-number.
    EXPECT_EQ(RunCli({"calc", "--camera=27", "--focal=50", "--fstop=8", "--unit=feet",
                      "--coc-ref=0.031", "--distance=10"})
                  .out,
              kWorkedExample);
    EXPECT_EQ(RunCli({"calc", "--camera", "nikon d70", "--focal", "50", "--fstop", "f/8.0",
                      "--unit", "feet", "--distance", "10"})
                  .out,
              kWorkedExample);
}

// The label f/5.6 stands for the exact stop 4 * sqrt(2) = 5.656854, while a plain 5.6 is taken as
// typed. The first two runs must therefore agree to the last digit and the third must differ from
// them.
TEST(CommandLine, CalculatorStopsUseTheirExactFNumber)
{
    const CliRun labelled = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop",
                                    "f/5.6", "--unit", "meters", "--distance", "3"});
    const CliRun exact = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop",
                                 "5.656854", "--unit", "meters", "--distance", "3"});
    const CliRun nominal = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop",
                                   "5.6", "--unit", "meters", "--distance", "3"});
    EXPECT_EQ(labelled.out, exact.out);
    EXPECT_NE(labelled.out, nominal.out);
}

// 3 m as millimetres: the distances read a thousand times those of 3 m in metres (2.517769,
// 3.710717, 15.452218 and 1.192947).
TEST(CommandLine, CalculatesInMillimetres)
{
    const CliRun run = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop", "f/8",
                               "--unit", "millimeters", "--distance", "3000"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    // The focal length and the circle of confusion do not scale with the unit; they read the same
    // as in the runs in feet.
    EXPECT_EQ(run.out, "effective_focal\t50.00 mm\nnear\t2517.769453\nfar\t3710.716772\n"
                       "hyperfocal\t15452.217742\ncoc\t0.020289\ntotal\t1192.947319\n");
}

TEST(CommandLine, ReadsDistancesAsTheCalculatorDoes)
{
    // The locale has to be in place before the run, which takes its decimal comma from the
    // environment. With it "10,0" and "2,0" are read as numbers and the circle of confusion is
    // written with a comma, yet the effective focal length keeps its point. That length is 1000 /
    // (1000 / 50 + 2) = 45.45 mm.
    ScopedEnvironment comma("LC_ALL", kCommaLocale);
    const CliRun run = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50.0", "--fstop", "f/8",
                               "--unit", "feet", "--distance", "10,0", "--diopter", "2,0"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_THAT(run.out, StartsWith("effective_focal\t45.45 mm\n"));
    EXPECT_THAT(run.out, HasSubstr("coc\t0,020289\n"));
}

TEST(CommandLine, RefusesADistanceThatIsNotPositive)
{
    // An empty text is answered like zero, and "-3" is taken as the value of --distance, not as
    // another option.
    for (const char* distance : {"", "0", "-3"}) {
        SCOPED_TRACE(distance);
        const CliRun run = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop",
                                   "f/8", "--unit", "feet", "--distance", distance});
        EXPECT_EQ(run.exitCode, cli::kBadArguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mirsekdof-cli: You must enter a non-zero, positive distance to the "
                           "subject.\n");
    }
    // Leaving out --distance gives the same message about a positive distance, unlike --focal,
    // whose absence is reported as a required option.
    const CliRun missing = RunCli(
        {"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop", "f/8", "--unit", "feet"});
    EXPECT_EQ(missing.exitCode, cli::kBadArguments);
    EXPECT_THAT(missing.err, HasSubstr("positive distance"));
}

TEST(CommandLine, NamesWhatWasWrongInOneLine)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* names;
    };
    // A complete calc command except for the camera. Each case built on it adds a camera option of
    // its own, so that the one mistake in the case is what gets reported.
    const std::vector<std::string_view> calc = {"calc",   "--focal", "50",         "--fstop", "f/8",
                                                "--unit", "feet",    "--distance", "10"};
    // Works on a copy, so no case sees the arguments of another. The base already has a --unit,
    // which is why adding one more makes it a repeated option.
    auto with = [&calc](std::vector<std::string_view> extra) {
        std::vector<std::string_view> args = calc;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    // The chart commands accept only entries of their lists, where calc takes free numbers: lens
    // 51.3 lies between two half millimetres, and step 0.07 is no multiple of 0.05. The views in
    // these cases refer to string literals, so they stay valid after the temporary lists are gone.
    const Case cases[] = {
        {with({"--camera", "Nikon D7000"}), "unknown camera 'Nikon D7000'"},
        {with({"--camera", "57"}), "unknown camera '57'"},
        {with({"--camera"}), "--camera needs a value"},
        {with({"--camera", "27", "--camera", "3"}), "--camera is given more than once"},
        {with({"--camera", "27", "--unit", "yards"}), "--unit is given more than once"},
        {with({"--camera", "27", "--colour", "red"}), "unknown option --colour"},
        {with({"--camera", "27", "stray"}), "unexpected argument 'stray'"},
        {{"calc", "--camera", "27", "--focal", "50", "--fstop", "f/8", "--unit", "yards",
          "--distance", "10"},
         "unknown unit 'yards' (feet, inches, meters, centimeters or millimeters)"},
        {{"calc", "--camera", "27", "--focal", "50", "--fstop", "g/8", "--unit", "feet",
          "--distance", "10"},
         "invalid --fstop 'g/8'"},
        {{"calc", "--camera", "27", "--focal", "wide", "--fstop", "f/8", "--unit", "feet",
          "--distance", "10"},
         "invalid --focal 'wide'"},
        {{"calc", "--camera", "27", "--fstop", "f/8", "--unit", "feet", "--distance", "10"},
         "--focal is required"},
        {{"hyperfocal", "--camera", "27", "--unit", "feet", "--lens", "51.3"},
         "unknown lens '51.3'"},
        {{"hyperfocal", "--camera", "27", "--unit", "feet", "--fstop", "f/1"},
         "unknown f-stop 'f/1'"},
        {{"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--distance", "1.50"},
         "unknown distance '1.50'"},
        {{"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--step", "0.07"},
         "unknown step '0.07'"},
        {{"cameras", "--all"}, "unknown option --all"},
        {{"plot"}, "unknown command 'plot'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        ExpectRefusal(RunCli(c.args), c.names);
    }
}

TEST(CommandLine, RefusesANumberThatIsNotWholeOrOutOfReach)
{
    struct Case {
        std::string_view command;
        std::string_view option;
        std::string_view value;
        std::string_view rule;
    };
    // The three rules differ in what they say of zero and negative numbers: distance and diopter
    // may be any number in range at this stage, focal length, f-number and circle of confusion
    // must be above zero, and the start and end of a list may be zero.
    constexpr std::string_view kAnyNumber = "give a number from -1e+15 to 1e+15";
    constexpr std::string_view kPositive = "give a positive number from 1e-15 to 1e+15";
    constexpr std::string_view kNotNegative = "give a number from 0 to 1e+15";
    // The values fail in different ways: text left over after the number, no number at all,
    // infinity or NaN, a number beyond the limits, or too many characters. 1e999 does not fit a
    // double, whereas 1e308 does and is refused by the limit alone. The long texts have harmless
    // values, 10 and 1, so only their length can be the reason.
    const Case cases[] = {
        {"calc", "--distance", "10 metres", kAnyNumber},
        {"calc", "--distance", "10,5", kAnyNumber}, // ',' is no decimal separator in "C"
        {"calc", "--distance", "abc", kAnyNumber},
        {"calc", "--distance", "1e999", kAnyNumber},
        {"calc", "--distance", "inf", kAnyNumber},
        {"calc", "--diopter", "nan", kAnyNumber},
        {"calc", "--distance", "10.000000000000000000000000000", "at most 29 characters"},
        {"calc", "--focal", "1e308", kPositive},
        {"calc", "--fstop", "f/8.0.0", kPositive},
        {"dof", "--start", "-1", kNotNegative},
        {"dof", "--start", "1.0000000000000", "at most 14 characters"},
        {"dof", "--end", "100 ft", kNotNegative},
        {"dof", "--end", "2e15", kNotNegative},
        {"dof", "--coc-ref", "0.03mm", kPositive},
        {"dof", "--coc-ref", "1e-310", kPositive}, // the hyperfocal distance would be infinite
    };
    const std::vector<std::pair<std::string_view, std::string_view>> required = {
        {"--focal", "50"}, {"--fstop", "f/8"}, {"--distance", "10"}};
    for (const Case& c : cases) {
        const std::string message = "invalid " + std::string(c.option) + " '" +
                                    std::string(c.value) + "': " + std::string(c.rule);
        SCOPED_TRACE(message);
        std::vector<std::string_view> args = {c.command, "--camera", "27",   "--unit",
                                              "feet",    c.option,   c.value};
        // calc needs these three, dof its focal length only.
        for (const auto& [option, value] : required) {
            // The option under test is already in the list. Adding it again would get the run
            // refused for a repeated option and hide the message expected here. For calc with
            // --focal 1e308, for example, only --fstop and --distance are added.
            if (option != c.option && (c.command == "calc" || option == "--focal"))
                args.insert(args.end(), {option, value});
        }
        ExpectRefusal(RunCli(args), message);
    }
}

TEST(CommandLine, TakesNumbersUpToTheirLimits)
{
    // The upper limit itself is allowed: 1e15 passes as a focal length.
    EXPECT_EQ(RunCli({"calc", "--camera", "27", "--focal", "1e15", "--fstop", "f/8", "--unit",
                      "feet", "--distance", "10.00000000000000000000000000"})
                  .exitCode,
              cli::kSuccess);
    // "1.000000000000" has 14 characters, the most that --start and --end take; one more zero is
    // refused in the test above.
    EXPECT_EQ(RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--start",
                      "1.000000000000", "--end", "2.000000000000", "--distance", "2.00"})
                  .exitCode,
              cli::kSuccess);
}

TEST(CommandLine, HyperfocalChartAsCsvInListOrder)
{
    // Stops and lenses are given in descending order on purpose. The chart has to follow its lists
    // instead, with f/8 before f/16 and 50.0 before 100.0.
    const CliRun run =
        RunCli({"hyperfocal", "--camera", "35 mm film 24x36", "--unit", "meters", "--coc-ref",
                "0.03", "--fstop", "f/16", "--lens", "100.0", "--fstop", "f/8", "--lens", "50.0"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    // HF is f * f / (N * c) + f, and NF is half of it. For 50 mm at f/8 with c = 0.03 that is 2500
    // / 0.24 + 50 = 10466.7 mm, written as 10.47 m, and 5.23 m for the near focus. The half is
    // taken before rounding, or it would read 5.24.
    EXPECT_EQ(run.out, "Focal Length,f/8 HF,f/8 NF,f/16 HF,f/16 NF\r\n"
                       "50.0 mm,10.47,5.23,5.26,2.63\r\n"
                       "100.0 mm,41.77,20.88,20.93,10.47\r\n");
}

TEST(CommandLine, DofChartAsCsv)
{
    const CliRun run =
        RunCli({"dof", "--camera", "35 mm film 24x36", "--unit", "meters", "--coc-ref", "0.03",
                "--focal", "50.0", "--distance", "5.00", "--fstop", "f/8"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    // As in the worked example, DOF is rounded from the unrounded difference, so it reads 6.1381
    // although the printed far minus near is 6.1380. The closing row repeats the hyperfocal
    // distance in all three columns of the stop.
    EXPECT_EQ(run.out, "Distance,f/8 Near,f/8 Far,f/8 DOF\r\n"
                       "5.00,3.3894,9.5274,6.1381\r\n"
                       "Hyperfocal,10.4667,10.4667,10.4667\r\n");

    const CliRun all =
        RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--start", "2", "--end",
                "4", "--step", "0.50", "--distance", "all", "--fstop", "all"});
    EXPECT_EQ(all.exitCode, cli::kSuccess);
    // One heading row, five distances from 2.00 to 4.00 in steps of 0.50, and the hyperfocal row.
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1 + 5 + 1);
    EXPECT_EQ(all.out.find("Distance,f/1.1 Near,"), 0u);
}

TEST(CommandLine, DistanceListLimitIsANoteNotAFailure)
{
    const CliRun run = RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50",
                               "--start", "1", "--end", "1e12", "--step", "0.05"});
    // The chart is still made with the entries that fit, so scripts that look at the exit code see
    // success and only the error output tells of the cut.
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_THAT(run.err, StartsWith("mirsekdof-cli: note: the distance list stops at 100000 "
                                    "entries"));
    // A chart refused is refused alone: the note belongs to a chart that is made.
    const std::vector<std::string_view> longList = {"dof",  "--camera", "27",  "--unit",
                                                    "feet", "--focal",  "50",  "--end",
                                                    "1e12", "--step",   "0.05"};
    // The refusals come from different checks: a stop that is not in the list, a distance that is
    // not in it, and two print targets at once. The note can therefore be written only after all
    // of these have passed.
    for (const auto& [extra, names] :
         {std::pair<std::vector<std::string_view>, const char*>{{"--fstop", "f/8.5"},
                                                                "unknown f-stop 'f/8.5'"},
          {{"--distance", "0.5"}, "unknown distance '0.5'"},
          {{"--pdf", "a.pdf", "--printer", "office"}, "give --pdf or --printer, not both"}}) {
        std::vector<std::string_view> args = longList;
        args.insert(args.end(), extra.begin(), extra.end());
        ExpectRefusal(RunCli(args), names);
    }
}

TEST(CommandLine, OutputThatCannotBeWrittenIsOneLineAndExitCodeOne)
{
    // Commands with short and long output stand side by side, since a failure may show at the
    // first write or only when the output is finished. plan appears both without and with --fstop.
    const std::vector<std::vector<std::string_view>> commands = {
        {"calc", "--camera", "27", "--focal", "50", "--fstop", "f/8", "--unit", "feet",
         "--distance", "10"},
        {"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--distance", "all"},
        {"plan", "--camera", "27", "--unit", "feet", "--focal", "50", "--near", "5", "--far",
         "infinity"},
        {"plan", "--camera", "27", "--unit", "feet", "--focal", "50", "--near", "5", "--far",
         "infinity", "--fstop", "f/2"},
        {"coc", "--camera", "27", "--pixels-per-blur", "2"},
        {"cameras"},
        {"lenses", "--camera", "27"},
        {"--help"},
    };
    for (const std::vector<std::string_view>& args : commands) {
        SCOPED_TRACE(args.front());
        // The overflow() inherited from std::streambuf reports end of file, so the first character
        // written puts the stream into its error state. Buffer and stream are made anew for each
        // command, because that state would otherwise carry over to the next, and the buffer is
        // declared first so that it outlives the stream.
        RefusingOutput refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(cli::RunCommandLine(args, out, err), cli::kOutputFailed);
        // No system call failed, so there is no reason to give.
        EXPECT_EQ(err.str(), "mirsekdof-cli: the output could not be written\n");
    }
}

// Needs the built program in a process of its own: only writing to a real file descriptor makes a
// system call fail and leaves a reason that can be reported.
TEST(CommandLineProgram, OutputThatCannotBeWrittenGivesTheSystemsReason)
{
    // The folder is removed with this object, so it has to live until the last child has run.
    QTemporaryDir folder;
    const std::string limitedFile = folder.filePath("chart.csv").toStdString();
    struct Case {
        ChildOptions output;
        const char* reason;
    };
    // Three ways for a write to fail: /dev/full opens normally but has no room for any data, a
    // closed standard output has no valid descriptor, and a file that may not grow runs into the
    // size limit.
    const Case cases[] = {
        {{.outputFile = "/dev/full"}, "No space left on device"},
        {{.closeOutput = true}, "Bad file descriptor"},
        {{.outputFile = limitedFile, .noFileGrowth = true}, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Many pages of CSV: the disk refuses them while they are written, not at the end.
        const ChildResult run =
            RunChild(MIRSEKDOF_CLI_PROGRAM,
                     {"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--fstop", "all"},
                     c.output);
        EXPECT_EQ(run.exitCode, cli::kOutputFailed);
        EXPECT_EQ(run.err, std::string("mirsekdof-cli: the output could not be written: ") +
                               c.reason + "\n");
    }
}

// Help that was asked for goes to the output and counts as success, even for calc without its
// required options. A run without arguments is a mistake, so its usage text goes to the error
// output with the exit code for bad arguments.
TEST(CommandLine, Helps)
{
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, cli::kSuccess);
    EXPECT_THAT(help.out, HasSubstr("mirsekdof-cli calc"));
    EXPECT_EQ(RunCli({"calc", "--help"}).exitCode, cli::kSuccess);

    const CliRun nothing = RunCli({});
    EXPECT_EQ(nothing.exitCode, cli::kBadArguments);
    EXPECT_THAT(nothing.err, HasSubstr("Usage:"));
}

// "plan --help" is plan's part of the help: its usage, what it prints and its options.
TEST(CommandLine, HelpsWithOneCommand)
{
    const std::vector<std::string> commands = {"calc", "hyperfocal", "dof",   "plan",
                                               "coc",  "cameras",    "lenses"};
    const CliRun all = RunCli({"--help"});
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // The line break and two spaces tie the match to the start of a usage line, so a command
        // merely mentioned in running text does not count.
        EXPECT_THAT(all.out, HasSubstr("\n  mirsekdof-cli " + command));
        const CliRun help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, cli::kSuccess);
        EXPECT_THAT(help.out, StartsWith("mirsekdof-cli - "));
        // Each command's help must have its own usage line and none of the others.
        for (const std::string& other : commands)
            EXPECT_EQ(help.out.find("\n  mirsekdof-cli " + other) != std::string::npos,
                      other == command)
                << other;
    }

    // --help wins over the rest of the line: plan's required options are missing here, and still
    // the help is printed instead of a refusal.
    const CliRun plan = RunCli({"plan", "--near", "1", "--help"});
    for (const char* option : {"--camera", "--focal", "--fstop", "--near, --far", "--stops",
                               "--overlap", "--diopter", "--coc-ref", "--pdf", "--landscape"})
        EXPECT_THAT(plan.out, HasSubstr("\n  " + std::string(option))) << option;
    // These options belong to other commands. Only an entry at the start of an option line would
    // fail the check, not a mention elsewhere in the text.
    for (const char* option : {"--lens", "--distance", "--start", "--print-unit", "--acuity"})
        EXPECT_THAT(plan.out, Not(HasSubstr("\n  " + std::string(option)))) << option;
}

} // namespace
