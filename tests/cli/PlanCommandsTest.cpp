// The expected numbers are worked by hand from the thin-lens formulas, not taken from the
// program: a zone from n to F is sharp focused at 2nF / (n + F) with the f-number
// f^2 (F - n) / (c (F (n - f) + n (F - f))); for F at infinity at 2n with f^2 / (c (2n - f)).
// The 35 mm film format with --coc-ref 0.03 has c = 0.03 mm.

#include "CliRun.h"
#include "Refusal.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Args = std::vector<std::string_view>;

Args With(Args args, const Args& extra)
{
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// A plan on 35 mm film with c = 0.03 mm, in metres.
Args FilmPlan(const Args& extra)
{
    return With({"plan", "--camera", "35 mm film 24x36", "--unit", "meters", "--coc-ref", "0.03"},
                extra);
}

struct Expected {
    Args args;
    std::string out;
};

void ExpectOutput(const Expected& expected)
{
    const CliRun run = RunCli(expected.args);
    EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
    EXPECT_EQ(run.out, expected.out);
    EXPECT_EQ(run.err, "");
}

TEST(PlanCommand, FocusAndFNumberThatMakeTheZoneSharp)
{
    constexpr std::string_view kDiffractionLimit = "diffraction_limit\t22.354694\n";
    const Expected cases[] = {
        {FilmPlan({"--focal", "24", "--near", "1", "--far", "INFINITY"}),
         "focus\t2.000000\nfnumber\t9.716599\nfstop\tf/11\nnear\t0.924057\nfar\tInfinity\n" +
             std::string(kDiffractionLimit)},
        {FilmPlan({"--focal", "24", "--near", "1", "--far", "5"}),
         "focus\t1.666667\nfnumber\t7.792208\nfstop\tf/8\nnear\t0.989446\nfar\t5.281690\n" +
             std::string(kDiffractionLimit)},
        {FilmPlan({"--focal", "50", "--near", "2", "--far", "4"}),
         "focus\t2.666667\nfnumber\t10.615711\nfstop\tf/11\nnear\t1.967656\nfar\t4.135973\n" +
             std::string(kDiffractionLimit)},
        // The zone in feet: 10 feet are 3048 mm (as the calculator's factor has it).
        {{"plan", "--camera", "49", "--unit", "feet", "--coc-ref", "0.03", "--focal", "24",
          "--near", "10", "--far", "infinity"},
         "focus\t20.000000\nfnumber\t3.162055\nfstop\tf/4\nnear\t8.830022\nfar\tInfinity\n" +
             std::string(kDiffractionLimit)},
        {{"plan", "--camera", "49", "--unit", "feet", "--coc-ref", "0.03", "--focal", "24",
          "--near", "10", "--far", "30"},
         "focus\t15.000000\nfnumber\t2.110818\nfstop\tf/2.8\nnear\t8.982124\nfar\t45.452294\n" +
             std::string(kDiffractionLimit)},
        // A +2 close-up lens makes the 50 mm lens 45.45 mm; past the diffraction limit.
        {FilmPlan({"--focal", "50", "--diopter", "2", "--near", "0.3", "--far", "0.4"}),
         "focus\t0.342857\nfnumber\t33.081911\nfstop\tf/45\nnear\t0.286808\nfar\t0.426134\n" +
             std::string(kDiffractionLimit) +
             "note\tf/33.08 is past this format's diffraction limit of f/22.\n"
             "note\tA focus stack at f/16 keeps the zone sharp.\n"},
        // f/20.00 exactly, set as f/22, whose f/22.63 is past the limit of f/22.35: near
        // 984 (872.5 - 24) / (872.5 + 984 - 48) mm with H = 24^2 / (22.63 x 0.03) + 24.
        {FilmPlan({"--focal", "24", "--near", "0.492", "--far", "infinity"}),
         "focus\t0.984000\nfnumber\t20.000000\nfstop\tf/22\nnear\t0.461675\nfar\tInfinity\n" +
             std::string(kDiffractionLimit) +
             "note\tf/22 (f/22.63) is past this format's diffraction limit of f/22.35.\n"
             "note\tA focus stack at f/16 keeps the zone sharp.\n"},
        // From the chosen steps: f/9.72 is set as f/10 in thirds, f/11 in halves (f/9.5 is 9.51).
        {FilmPlan({"--focal", "24", "--near", "1", "--far", "infinity", "--stops", "third"}),
         "focus\t2.000000\nfnumber\t9.716599\nfstop\tf/10\nnear\t0.981675\nfar\tInfinity\n" +
             std::string(kDiffractionLimit)},
        {FilmPlan({"--focal", "24", "--near", "1", "--far", "infinity", "--stops", "Half"}),
         "focus\t2.000000\nfnumber\t9.716599\nfstop\tf/11\nnear\t0.924057\nfar\tInfinity\n" +
             std::string(kDiffractionLimit)},
        // The notes too: f/33.08 is set as f/36 in thirds, and f/20 is the largest third before
        // the diffraction limit.
        {FilmPlan({"--focal", "50", "--diopter", "2", "--near", "0.3", "--far", "0.4", "--stops",
                   "third"}),
         "focus\t0.342857\nfnumber\t33.081911\nfstop\tf/36\nnear\t0.296818\nfar\t0.405800\n" +
             std::string(kDiffractionLimit) +
             "note\tf/33.08 is past this format's diffraction limit of f/22.\n"
             "note\tA focus stack at f/20 keeps the zone sharp.\n"},
        // In millimetres, a thousand times the metres.
        {{"plan", "--camera", "49", "--unit", "millimeters", "--coc-ref", "0.03", "--focal", "24",
          "--near", "1000", "--far", "infinity"},
         "focus\t2000.000000\nfnumber\t9.716599\nfstop\tf/11\nnear\t924.056801\nfar\tInfinity\n" +
             std::string(kDiffractionLimit)},
        // Beyond f/64, the last stop of the list: no fstop, near or far.
        {FilmPlan({"--focal", "50", "--near", "0.5", "--far", "infinity"}),
         "focus\t1.000000\nfnumber\t87.719298\n" + std::string(kDiffractionLimit) +
             "note\tf/87.72 is past this format's diffraction limit of f/22.\n"
             "note\tNo f-stop of the list reaches f/87.72.\n"
             "note\tA focus stack at f/16 keeps the zone sharp.\n"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.out);
        ExpectOutput(c);
    }
}

// 24 mm at f/8 from 0.5 m to infinity: frame 1 puts its near limit on 0.5 m, each next one its
// near limit on the previous far limit moved nearer by the overlap (in 1 / distance), and the
// frame at the hyperfocal distance, 2.424 m, reaches infinity.
TEST(PlanCommand, ShotListAsCsv)
{
    const Args stack = FilmPlan({"--focal", "24", "--near", "0.5", "--fstop", "f/8"});
    const std::string kHeading = "Frame,Focus,Near,Far,DOF\r\n";
    const std::string kFirst = "1,0.6253,0.5000,0.8343,0.3343\r\n";
    const std::string kLast = "2.4240,1.2120,Infinity,Infinity\r\n";
    const Expected cases[] = {
        {With(stack, {"--far", "infinity", "--overlap", "0"}),
         kHeading + kFirst + "2,1.2660,0.8343,2.6239,1.7896\r\n3," + kLast},
        {With(stack, {"--far", "2", "--overlap", "0"}),
         kHeading + kFirst + "2,1.2660,0.8343,2.6239,1.7896\r\n"},
        // 20 % by default.
        {With(stack, {"--far", "infinity"}),
         kHeading + kFirst + "2,1.0507,0.7359,1.8361,1.1002\r\n3," + kLast},
        // Half: frame 2's near limit falls on frame 1's focus, halfway between its limits in
        // 1 / distance.
        {With(stack, {"--far", "infinity", "--overlap", "50"}),
         kHeading + kFirst + "2,0.8371,0.6253,1.2660,0.6407\r\n" +
             "3,1.2726,0.8371,2.6526,1.8155\r\n4," + kLast},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.out);
        ExpectOutput(c);
    }
}

// Besides the CSV, the shot list says where a close-up lens's reach ends it short of the zone,
// its last frame focused at the reach, and where it has more frames than are focused by hand.
TEST(PlanCommand, AShotListSaysWhereItEndsShortOrRunsLong)
{
    const CliRun reach = RunCli(FilmPlan({"--focal", "50", "--diopter", "4", "--near", "0.2",
                                          "--far", "infinity", "--fstop", "f/8"}));
    EXPECT_EQ(reach.exitCode, cli::kSuccess) << reach.err;
    EXPECT_THAT(reach.out, testing::EndsWith("\r\n6,0.2500,0.2430,0.2574,0.0144\r\n"));
    EXPECT_EQ(reach.err,
              "mirsekdof-cli: note: With a +4 diopter close-up lens nothing beyond 0.25 m is "
              "sharp.\nmirsekdof-cli: note: The list stops there, at frame 6.\n");

    const CliRun many = RunCli(FilmPlan(
        {"--focal", "100", "--near", "0.2", "--far", "0.25", "--fstop", "f/1", "--overlap", "50"}));
    EXPECT_EQ(many.exitCode, cli::kSuccess) << many.err;
    EXPECT_EQ(many.err, "mirsekdof-cli: note: This stack has 607 frames: for so many, a focusing "
                        "rail or a macro stacking tool is the better tool.\n");
}

// 100 mm at f/1 from 0.2 to 0.21 m with half the zone overlapping: 155 frames about 0.06 mm
// apart, each with a focus of its own, in five decimals of a metre or four of a millimetre.
TEST(PlanCommand, EveryFrameOfAMacroShotListReadsApart)
{
    struct Case {
        const char* unit;
        const char* nearText;
        const char* farText;
        const char* firstFocus;
    };
    const Case cases[] = {{"meters", "0.2", "0.21", "0.20006"},
                          {"millimeters", "200", "210", "200.0600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const CliRun run = RunCli({"plan", "--camera", "49", "--unit", c.unit, "--coc-ref", "0.03",
                                   "--focal", "100", "--near", c.nearText, "--far", c.farText,
                                   "--fstop", "f/1", "--overlap", "50"});
        ASSERT_EQ(run.exitCode, cli::kSuccess) << run.err;
        EXPECT_EQ(run.err, "");
        std::vector<std::string> focus;
        std::istringstream rows(run.out);
        std::string row;
        std::getline(rows, row); // the heading
        while (std::getline(rows, row)) {
            const std::size_t start = row.find(',') + 1;
            focus.push_back(row.substr(start, row.find(',', start) - start));
        }
        ASSERT_EQ(focus.size(), 155u);
        EXPECT_EQ(focus.front(), c.firstFocus);
        EXPECT_EQ(std::adjacent_find(focus.begin(), focus.end()), focus.end());
    }
}

// The circle of confusion of 35 mm film on an 8 x 10 inch print seen from 250 mm by an eye that
// resolves 5 lines per mm: 0.2 mm on the print over the enlargement of the diagonals, 325.3 mm /
// 43.27 mm. A Nikon D70 with 2 pixels across a blur: 2 x 23.7 mm / 3008.
TEST(CocCommand, CircleOfConfusionForAPrintOrThePixels)
{
    const Args film = {"coc", "--camera", "35 mm film 24x36"};
    const Expected cases[] = {
        {With(film, {"--print", "8x10", "--print-unit", "inches"}),
         "coc\t0.0266\ncoc_ref\t0.0266\n"},
        {With(film, {"--print", "20.32X25.4", "--print-unit", "cm"}),
         "coc\t0.0266\ncoc_ref\t0.0266\n"},
        {With(film, {"--print", "8x10", "--print-unit", "inches", "--acuity", "4"}),
         "coc\t0.0333\ncoc_ref\t0.0333\n"},
        {With(film, {"--print", "8x10", "--print-unit", "inches", "--viewing", "500"}),
         "coc\t0.0532\ncoc_ref\t0.0400\n"
         "note\tThe reference is held at 0.0400 mm, the end of the calculator's list.\n"},
        {{"coc", "--camera", "Nikon D70", "--pixels-per-blur", "2"},
         "coc\t0.0158\ncoc_ref\t0.0241\n"},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.out);
        ExpectOutput(c);
    }
}

TEST(PlanningCommands, NameWhatWasWrongInOneLine)
{
    struct Case {
        Args args;
        const char* names;
    };
    const Args zone = {"--focal", "24", "--near", "0.5", "--far", "infinity"};
    const Args print = {"coc", "--camera", "35 mm film 24x36", "--print", "8x10"};
    const Case cases[] = {
        {FilmPlan({"--focal", "24", "--near", "5", "--far", "5"}),
         "--near must be less than --far"},
        {FilmPlan({"--focal", "24", "--near", "5", "--far", "1"}),
         "--near must be less than --far"},
        {FilmPlan({"--focal", "24", "--near", "0.024", "--far", "1"}),
         "--near must lie beyond the effective focal length, 0.024000 meters (24.00 mm)"},
        {FilmPlan({"--focal", "50", "--diopter", "-20", "--near", "1", "--far", "2"}),
         "invalid --diopter '-20': the lens with it forms no image"},
        {FilmPlan({"--focal", "24", "--near", "0", "--far", "1"}), "invalid --near '0'"},
        {FilmPlan({"--focal", "24", "--near", "1", "--far", "forever"}), "invalid --far 'forever'"},
        {FilmPlan({"--focal", "24", "--near", "1"}), "--far is required"},
        {{"plan", "--camera", "35 mm film", "--unit", "meters", "--focal", "24", "--near", "1",
          "--far", "2"},
         "unknown camera '35 mm film'"},
        {FilmPlan(With(zone, {"--fstop", "f/8", "--overlap", "95"})),
         "invalid --overlap '95': give a percentage from 0 to 90"},
        {FilmPlan(With(zone, {"--fstop", "f/8", "--overlap", "-1"})),
         "invalid --overlap '-1': give a percentage from 0 to 90"},
        {FilmPlan(With(zone, {"--fstop", "f/8", "--overlap", "abc"})),
         "invalid --overlap 'abc': give a percentage from 0 to 90"},
        {FilmPlan(With(zone, {"--overlap", "20"})), "--overlap goes with --fstop"},
        // A +4 diopter close-up lens focuses no farther than 250 mm: not on a zone beginning
        // farther, nor at 400 mm for a zone from 200 mm to infinity.
        {FilmPlan({"--focal", "50", "--diopter", "4", "--near", "1", "--far", "infinity"}),
         "With a +4 diopter close-up lens nothing beyond 0.25 m is sharp."},
        {FilmPlan({"--focal", "50", "--diopter", "4", "--near", "1", "--far", "infinity", "--fstop",
                   "f/8"}),
         "With a +4 diopter close-up lens nothing beyond 0.25 m is sharp."},
        {FilmPlan({"--focal", "50", "--diopter", "4", "--near", "0.2", "--far", "infinity"}),
         "With a +4 diopter close-up lens nothing beyond 0.25 m is sharp."},
        {FilmPlan(With(zone, {"--pdf", "plan.pdf"})), "--pdf goes with --fstop"},
        {FilmPlan(With(zone, {"--stops", "quarter"})),
         "unknown --stops 'quarter' (whole, half or third)"},
        {FilmPlan(With(zone, {"--printer", "office"})), "--printer goes with --fstop"},
        // 100 mm at f/1 with c = 0.0033 mm: a frame's zone is hundredths of a millimetre deep.
        {{"plan", "--camera", "Nikon D70", "--unit", "meters", "--coc-ref", "0.005", "--focal",
          "100", "--near", "0.2", "--far", "0.5", "--fstop", "f/1", "--overlap", "90"},
         "more than the 10000 a plan lists. Choose a larger f-number or a shorter zone."},
        {{"coc", "--camera", "35 mm film 24x36", "--pixels-per-blur", "2"},
         "'35 mm film 24x36' is film, which has no pixels: give --print"},
        {print, "--print-unit is required"},
        {With(print, {"--print-unit", "inches", "--pixels-per-blur", "2"}),
         "give --print or --pixels-per-blur, not both"},
        {{"coc", "--camera", "27"}, "give --print or --pixels-per-blur"},
        {{"coc", "--camera", "27", "--pixels-per-blur", "2", "--viewing", "300"},
         "--viewing goes with --print"},
        {{"coc", "--camera", "27", "--pixels-per-blur", "0"}, "invalid --pixels-per-blur '0'"},
        {With(print, {"--print-unit", "mm"}), "unknown --print-unit 'mm' (cm or inches)"},
        {With(print, {"--print-unit", "cm", "--acuity", "0"}), "invalid --acuity '0'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        ExpectRefusal(RunCli(c.args), c.names);
    }
    for (const char* size : {"8by10", "8x", "x10", "8x-10", "8x10x12", "0x10"}) {
        SCOPED_TRACE(size);
        ExpectRefusal(RunCli({"coc", "--camera", "27", "--print", size, "--print-unit", "cm"}),
                      "invalid --print '" + std::string(size) +
                          "': give width x height as positive numbers, as 8x10");
    }
}

} // namespace
