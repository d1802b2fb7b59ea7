#include "CliRun.h"
#include "ScopedLocale.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::string_view kWorkedExample = "effective_focal\t50.00 mm\n"
                                            "near\t8.370671\n"
                                            "far\t12.416920\n"
                                            "hyperfocal\t50.696252\n"
                                            "coc\t0.020289\n"
                                            "total\t4.046248\n";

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

TEST(CommandLine, ReadsDistancesAsTheCalculatorDoes)
{
    ScopedEnvironment comma("LC_ALL", kCommaLocale);
    const CliRun run = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50.0", "--fstop", "f/8",
                               "--unit", "feet", "--distance", "10,0", "--diopter", "2,0"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_THAT(run.out, StartsWith("effective_focal\t45.45 mm\n"));
    EXPECT_THAT(run.out, HasSubstr("coc\t0,020289\n"));
}

TEST(CommandLine, RefusesADistanceThatIsNotPositive)
{
    for (const char* distance : {"", "0", "-3", "abc", "."}) {
        SCOPED_TRACE(distance);
        const CliRun run = RunCli({"calc", "--camera", "Nikon D70", "--focal", "50", "--fstop",
                                   "f/8", "--unit", "feet", "--distance", distance});
        EXPECT_EQ(run.exitCode, cli::kBadArguments);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "mirsekdof-cli: You must enter a non-zero, positive distance to the "
                           "subject.\n");
    }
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
    const std::vector<std::string_view> calc = {"calc",   "--focal", "50",         "--fstop", "f/8",
                                                "--unit", "feet",    "--distance", "10"};
    auto with = [&calc](std::vector<std::string_view> extra) {
        std::vector<std::string_view> args = calc;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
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
         "unknown unit 'yards'"},
        {{"calc", "--camera", "27", "--focal", "50", "--fstop", "g/8", "--unit", "feet",
          "--distance", "10"},
         "unknown f-stop 'g/8'"},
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
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, cli::kBadArguments);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, StartsWith("mirsekdof-cli: "));
        EXPECT_THAT(run.err, HasSubstr(c.names));
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    }
}

TEST(CommandLine, HyperfocalChartAsCsvInListOrder)
{
    const CliRun run =
        RunCli({"hyperfocal", "--camera", "35 mm film 24x36", "--unit", "meters", "--coc-ref",
                "0.03", "--fstop", "f/16", "--lens", "100.0", "--fstop", "f/8", "--lens", "50.0"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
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
    EXPECT_EQ(run.out, "Distance,f/8 Near,f/8 Far,f/8 DOF\r\n"
                       "5.00,3.3894,9.5274,6.1381\r\n"
                       "Hyperfocal,10.4667,10.4667,10.4667\r\n");

    const CliRun all =
        RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50", "--start", "2", "--end",
                "4", "--step", "0.50", "--distance", "all", "--fstop", "all"});
    EXPECT_EQ(all.exitCode, cli::kSuccess);
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 1 + 5 + 1);
    EXPECT_EQ(all.out.find("Distance,f/1.1 Near,"), 0u);
}

TEST(CommandLine, DistanceListLimitIsANoteNotAFailure)
{
    const CliRun run = RunCli({"dof", "--camera", "27", "--unit", "feet", "--focal", "50",
                               "--start", "1", "--end", "1e12", "--step", "0.05"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_THAT(run.err, StartsWith("mirsekdof-cli: note: the distance list stops at 100000 "
                                    "entries"));
}

TEST(CommandLine, ListsCamerasAndHelps)
{
    const CliRun cameras = RunCli({"cameras"});
    EXPECT_EQ(cameras.exitCode, cli::kSuccess);
    EXPECT_EQ(std::count(cameras.out.begin(), cameras.out.end(), '\n'), 57);
    EXPECT_THAT(cameras.out, HasSubstr("27\tNikon D70\t1.5279\n"));

    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, cli::kSuccess);
    EXPECT_THAT(help.out, HasSubstr("mirsekdof-cli calc"));
    EXPECT_EQ(RunCli({"calc", "--help"}).exitCode, cli::kSuccess);

    const CliRun nothing = RunCli({});
    EXPECT_EQ(nothing.exitCode, cli::kBadArguments);
    EXPECT_THAT(nothing.err, HasSubstr("Usage:"));
}

} // namespace
