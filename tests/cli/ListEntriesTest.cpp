// Options that name an entry of a list take it by its value, in any spelling of the number.

#include "CliRun.h"
#include "Refusal.h"
#include "cli/CommandOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Args = std::vector<std::string_view>;

// Takes the base by value, so a shared constant such as kDof can be extended again for the next
// case.
Args With(Args args, const Args& extra)
{
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Complete except for the list options under test. Camera 27 is the table's Nikon D70; with the
// same camera, unit and focal length throughout, outputs differ only through the options added.
const Args kDof = {"dof", "--camera", "27", "--unit", "meters", "--focal", "50"};
const Args kHyperfocal = {"hyperfocal", "--camera", "27", "--unit", "meters"};

TEST(ListEntries, AreNamedByTheirValueInAnySpelling)
{
    // The output for the listed form is the reference, and each spelling has to reproduce it
    // exactly. So the number as typed must not appear in the output, which shows the list's own
    // form.
    struct Case {
        Args listed; // the entry as the list writes it
        std::vector<Args> spellings;
    };
    const Case cases[] = {
        {With(kDof, {"--distance", "2.00"}),
         {With(kDof, {"--distance", "2"}), With(kDof, {"--distance", "2.0"}),
          With(kDof, {"--distance", "+2e0"}), With(kDof, {"--distance", "2.000000"})}},
        {With(kDof, {"--step", "0.50", "--end", "3", "--distance", "all"}),
         {With(kDof, {"--step", "0.5", "--end", "3", "--distance", "all"}),
          With(kDof, {"--step", ".5", "--end", "3", "--distance", "all"})}},
        {With(kHyperfocal, {"--lens", "50.0"}),
         {With(kHyperfocal, {"--lens", "50"}), With(kHyperfocal, {"--lens", "5e1"})}},
        {With(kHyperfocal, {"--lens", "50.0", "--fstop", "f/5.6"}),
         {With(kHyperfocal, {"--lens", "50.0", "--fstop", "5.6"}),
          With(kHyperfocal, {"--lens", "50.0", "--fstop", "F/5.60"})}},
        // Each entry once and in list order, however often and in whatever order it is named.
        {With(kDof,
              {"--distance", "2.00", "--distance", "5.00", "--fstop", "f/4", "--fstop", "f/8"}),
         {With(kDof, {"--distance", "5", "--distance", "2.0", "--distance", "2", "--fstop", "8",
                      "--fstop", "f/4.0", "--fstop", "f/8"})}},
    };
    for (const Case& c : cases) {
        const CliRun listed = RunCli(c.listed);
        // Stops at a failed reference: a spelling that failed in the same way could have the same
        // output and would seem to agree.
        ASSERT_EQ(listed.exitCode, cli::kSuccess) << listed.err;
        for (const Args& spelling : c.spellings) {
            SCOPED_TRACE(::testing::PrintToString(spelling));
            const CliRun run = RunCli(spelling);
            EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
            EXPECT_EQ(run.out, listed.out);
        }
    }
}

TEST(ListEntries, AValueThatIsNoEntryNamesTheNearest)
{
    // The message depends on where the value falls. Between two entries it names both: in steps of
    // 0.05, 2.03 lies between 2.00 and 2.05. Outside the list it names the nearer end, as 1.00 for
    // 0.5. Text that is not a number, such as "2.00 m", has no nearest entry, so the message gives
    // the range of the list.
    struct Case {
        Args args;
        const char* message;
    };
    const Case cases[] = {
        {With(kDof, {"--step", "0.05", "--end", "3", "--distance", "2.03"}),
         "unknown distance '2.03': the nearest are 2.00 and 2.05"},
        {With(kDof, {"--distance", "0.5"}), "unknown distance '0.5': the nearest is 1.00"},
        {With(kDof, {"--distance", "1e6"}), "unknown distance '1e6': the nearest is 100.00"},
        // A list from a start beyond its end holds the start alone.
        {With(kDof, {"--start", "5", "--end", "1", "--distance", "3"}),
         "unknown distance '3': the nearest is 5.00"},
        {With(kDof, {"--distance", "2.00 m"}),
         "unknown distance '2.00 m': the list runs from 1.00 to 100.00"},
        {With(kDof, {"--step", "0.07"}), "unknown step '0.07': the nearest are 0.05 and 0.10"},
        {With(kDof, {"--step", "20"}), "unknown step '20': the nearest is 10.00"},
        {With(kHyperfocal, {"--lens", "51.3"}),
         "unknown lens '51.3': the nearest are 51.0 and 51.5"},
        {With(kHyperfocal, {"--lens", "all", "--lens", "fifty"}),
         "unknown lens 'fifty': the list runs from 3.0 to 1200.0"},
        {With(kHyperfocal, {"--fstop", "f/7"}),
         "unknown f-stop 'f/7': the nearest are f/6.7 and f/8"},
        {With(kHyperfocal, {"--fstop", "1"}), "unknown f-stop '1': the nearest is f/1.1"},
        {With(kHyperfocal, {"--fstop", "g/8"}),
         "unknown f-stop 'g/8': the list runs from f/1.1 to f/90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const CliRun run = RunCli(c.args);
        ExpectRefusal(run, c.message);
        // Compares the whole of standard error, so a second line or words after the message would
        // fail here.
        EXPECT_EQ(run.err, "mirsekdof-cli: " + std::string(c.message) + "\n");
    }
}

// An f/N of the calculator's list, else of the third stops, else of the half stops, is that stop,
// at its exact f-number; any other f/N, and a plain number, is the f-number itself.
TEST(CalculatorFStop, IsAStopByValueOrAnFNumber)
{
    struct Case {
        std::string_view text;
        std::string_view label;
        double fNumber;
    };
    // The exact f-numbers are powers of two: f/5.6 is 2^2.5 = 5.656854, the third stop f/9 is
    // 2^(19/6) = 8.979696 and the half stop f/9.5 is 2^3.25 = 9.513657. Without the f/, 5.6 stays
    // 5.6. For an f/N that is no stop the label keeps the digits as typed, so F/12.50 becomes
    // f/12.50.
    const Case cases[] = {
        {"f/5.6", "f/5.6", 5.656854}, {"F/5.60", "f/5.6", 5.656854}, {"f/8.0", "f/8", 8.0},
        {"f/1.8", "f/1.8", 1.7818},   {"f/7.1", "f/7.1", 7.12719},   {"f/9", "f/9", 8.979696},
        {"f/13", "f/13", 12.699208},  {"F/9.50", "f/9.5", 9.513657}, {"f/8.5", "f/8.5", 8.5},
        {"F/12.50", "f/12.50", 12.5}, {"5.6", "f/5.6", 5.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const cli::CalculatorFStop stop = cli::ParseCalculatorFStop(c.text);
        EXPECT_EQ(stop.label, c.label);
        // An exact comparison of doubles: the stops have to hold these rounded decimals
        // themselves, not the unrounded powers of two.
        EXPECT_EQ(stop.fNumber, c.fNumber);
    }
}

// calc and plan take the same f-stops.
TEST(CalculatorFStop, PlanStacksAtAnyStopOrFNumber)
{
    // Has no f-stop, so each run below adds its own; with one, plan prints a shot list.
    const Args plan = {"plan",    "--camera", "35 mm film 24x36", "--unit", "meters",
                       "--focal", "24",       "--near",           "0.5",    "--far",
                       "infinity"};
    const CliRun atStop = RunCli(With(plan, {"--fstop", "f/5.6"}));
    ASSERT_EQ(atStop.exitCode, cli::kSuccess) << atStop.err;
    EXPECT_EQ(RunCli(With(plan, {"--fstop", "f/5.60"})).out, atStop.out);
    EXPECT_EQ(RunCli(With(plan, {"--fstop", "5.656854"})).out, atStop.out);

    // f/6.5 is no stop of any of the lists, so it is taken as the number 6.5. The output has to
    // differ from that at f/5.6 and agree with that for a plain 6.5.
    const CliRun between = RunCli(With(plan, {"--fstop", "f/6.5"}));
    EXPECT_EQ(between.exitCode, cli::kSuccess) << between.err;
    EXPECT_NE(between.out, atStop.out);
    EXPECT_EQ(RunCli(With(plan, {"--fstop", "6.5"})).out, between.out);

    // Worded differently from the refusal in a list, which names the range from f/1.1 to f/90:
    // here a positive number is enough, so there are no entries to offer.
    ExpectRefusal(RunCli(With(plan, {"--fstop", "g/8"})),
                  "invalid --fstop 'g/8': give a positive number");
}

} // namespace
