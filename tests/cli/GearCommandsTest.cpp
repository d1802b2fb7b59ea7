// The photographer's own gear on the command line, with the tests' lens database: its cameras by
// --camera, a typed --sensor, and the cameras and lenses commands.

#include "CliRun.h"
#include "Refusal.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

using Args = std::vector<std::string_view>;

// Splits on the newline alone, and the final newline of a text opens no further line: "a\nb\n"
// gives two entries and an empty text gives none. The line counts below rest on this.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Points the command line at the lens database of `folder` for as long as it lives.
class ScopedLensDatabase
{
public:
    // Reads the old value before the constructor's body replaces it; the reverse order would save
    // the new folder as the one to restore.
    explicit ScopedLensDatabase(const std::string& folder)
        : m_previous(std::getenv("MIRSEKDOF_LENS_DATABASE"))
    {
        // The last argument, 1, makes setenv replace a value that is already there; with 0 the
        // earlier folder would stay in force.
        setenv("MIRSEKDOF_LENS_DATABASE", folder.c_str(), 1);
    }
    ~ScopedLensDatabase() { setenv("MIRSEKDOF_LENS_DATABASE", m_previous.c_str(), 1); }
    // A copy would write the variable back a second time, at the end of its own life, so an object
    // of this type stays with the scope that made it.
    ScopedLensDatabase(const ScopedLensDatabase&) = delete;
    ScopedLensDatabase& operator=(const ScopedLensDatabase&) = delete;

private:
    // A string of its own and not the pointer from getenv, because a later setenv may change or
    // free the storage that pointer refers to.
    std::string m_previous;
};

// The calculator's circle of confusion for the format, which is 0.031 mm over its crop factor.
std::string CocLine(Args format)
{
    // A complete calc call except for its format, which the caller's options supply. The rest
    // stays fixed, so a different line between two calls comes from the format.
    Args args = {"calc", "--focal", "50", "--fstop", "f/8", "--unit", "feet", "--distance", "10"};
    args.insert(args.end(), format.begin(), format.end());
    const CliRun run = RunCli(args);
    // An EXPECT, since gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a string. After a failed run the search below still goes on.
    EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
    for (const std::string& line : Lines(run.out)) {
        // The tab belongs to the key: without it a longer key such as coc_ref would match too.
        if (line.starts_with("coc\t"))
            return line;
    }
    // With no such line the result is empty, which differs from the text each caller expects, so
    // the caller's comparison fails as well.
    return {};
}

TEST(GearCommands, CameraOfTheDatabaseByNameOrDisplayNameInAnyCase)
{
    // The circle of confusion shows which record answered, as it follows from the crop factor:
    // 0.031 / 1.6 = 0.019375, and 0.031 / 1.53 = 0.020261 to six decimals. Cameras with the same
    // crop, such as the two with 1, cannot be told apart this way.
    const struct {
        std::string_view camera;
        std::string_view coc; // 0.031 / crop factor
    } cases[] = {
        {"Canon EOS R5", "coc\t0.031000"},
        {"canon eos r50", "coc\t0.019375"},        // crop 1.6
        {"Sony Alpha 7 III", "coc\t0.031000"},     // maker and display name
        {"FUJIFILM X-T4", "coc\t0.020261"},        // crop 1.53
        {"Panasonic DMC-FZ1000", "coc\t0.011355"}, // crop 2.73
        {"Nikon D70", "coc\t0.020289"},            // the table's record, crop 1.5279
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camera);
        EXPECT_EQ(CocLine({"--camera", c.camera}), c.coc);
    }
}

// A database camera that shares a table format's name is reached by its display name only.
TEST(GearCommands, TheTablesNameComesFirst)
{
    // Declared before the database override, so it is destroyed after it: the variable points
    // elsewhere again before the folder is deleted.
    QTemporaryDir folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before a command reads it.
    std::ofstream(folder.filePath("cameras.xml").toStdString())
        << "<lensdatabase version=\"1\"><camera><maker>Nikon</maker><model>Nikon D70</model>"
           "<model lang=\"en\">D70 Full</model><mount>Nikon F</mount>"
           "<cropfactor>1</cropfactor></camera></lensdatabase>\n";
    const ScopedLensDatabase database(folder.path().toStdString());
    // The record written above has crop 1 and would give 0.031000, so this value can only be the
    // table's. The next call adds the display name and gets the file's record.
    EXPECT_EQ(CocLine({"--camera", "Nikon D70"}), "coc\t0.020289"); // the table's crop 1.5279
    EXPECT_EQ(CocLine({"--camera", "Nikon D70 Full"}), "coc\t0.031000");
}

TEST(GearCommands, SensorGivesTheCropFactorOfItsDiagonal)
{
    // 43.2666 mm over 28.2065 mm: crop 1.533931.
    EXPECT_EQ(CocLine({"--sensor", "23.5x15.6"}), "coc\t0.020210");
    // A capital X separates the sides as well, and below, the --sensor=value form with trailing
    // zeros gives the same numbers.
    EXPECT_EQ(CocLine({"--sensor", "23.5X15.6"}), "coc\t0.020210");
    EXPECT_EQ(CocLine({"--sensor=23.50x15.60"}), "coc\t0.020210");
}

// A 36 x 24 mm sensor is the 35 mm film format in everything but its name.
TEST(GearCommands, EveryCommandThatTakesACameraTakesASensor)
{
    // Each command is complete but for its format, so that either --camera or --sensor can be
    // added to the same arguments.
    const Args commands[] = {
        {"calc", "--focal", "50", "--fstop", "f/8", "--unit", "feet", "--distance", "10"},
        {"hyperfocal", "--unit", "meters", "--lens", "50", "--fstop", "8"},
        {"dof", "--unit", "meters", "--focal", "50", "--distance", "2", "--fstop", "8"},
        {"plan", "--unit", "meters", "--focal", "24", "--near", "1", "--far", "infinity"},
        {"coc", "--print", "8x10", "--print-unit", "inches"},
        {"lenses", "--search", "85"},
    };
    for (const Args& command : commands) {
        SCOPED_TRACE(command.front());
        // Both runs start from their own copy of the command; adding to one shared list would give
        // the second run both options, which is refused.
        Args film = command;
        film.insert(film.end(), {"--camera", "35 mm film 24x36"});
        Args sensor = command;
        sensor.insert(sensor.end(), {"--sensor", "36x24"});
        const CliRun filmRun = RunCli(film);
        const CliRun sensorRun = RunCli(sensor);
        EXPECT_EQ(sensorRun.exitCode, cli::kSuccess) << sensorRun.err;
        // Two empty outputs would also be equal, so the comparison below proves something only
        // once there is output.
        EXPECT_NE(sensorRun.out, "");
        EXPECT_EQ(sensorRun.out, filmRun.out);
    }
}

TEST(GearCommands, RefusesAFormatItCannotTake)
{
    // Valid but for the missing format, so a refusal in the cases built on it comes from the
    // format. One case uses it as it stands, to have neither option.
    const Args calc = {"calc",   "--focal", "50",         "--fstop", "f/8",
                       "--unit", "feet",    "--distance", "10"};
    // Copies calc before adding to it, which leaves the base unchanged for the next case.
    const auto with = [&calc](Args format) {
        Args args = calc;
        args.insert(args.end(), format.begin(), format.end());
        return args;
    };
    // The names text is what the refusal has to mention. A size needs two positive finite numbers
    // around one x: 0x15 fails on the zero, 1e999x1 because 1e999 is beyond the range of a double,
    // and 23.5x15.6x2 on its third part. In the case with both options each value is good by
    // itself, 27 being the table's Nikon D70, so it is the pair that is refused.
    const struct {
        Args args;
        std::string_view names;
    } cases[] = {
        {with({"--sensor", "23.5"}), "invalid --sensor '23.5'"},
        {with({"--sensor", "x15"}), "invalid --sensor 'x15'"},
        {with({"--sensor", "axb"}), "invalid --sensor 'axb'"},
        {with({"--sensor", "23.5x"}), "invalid --sensor '23.5x'"},
        {with({"--sensor", "0x15"}), "invalid --sensor '0x15'"},
        {with({"--sensor", "-1x2"}), "invalid --sensor '-1x2'"},
        {with({"--sensor", "1e999x1"}), "invalid --sensor '1e999x1'"},
        {with({"--sensor", "23.5 x 15.6"}), "invalid --sensor '23.5 x 15.6'"},
        {with({"--sensor", "23.5x15.6x2"}), "invalid --sensor '23.5x15.6x2'"},
        {with({"--sensor", ""}), "invalid --sensor ''"},
        {with({"--camera", "27", "--sensor", "23.5x15.6"}), "give --camera or --sensor, not both"},
        {calc, "give --camera or --sensor"},
        {with({"--camera", "Canon EOS R6"}), "unknown camera 'Canon EOS R6'"},
        {{"coc", "--sensor", "23.5x15.6", "--pixels-per-blur", "2"},
         "--sensor gives no pixel count: give --print"},
        {{"coc", "--camera", "Canon EOS R5", "--pixels-per-blur", "2"},
         "no pixel count for 'Canon EOS R5': give --print"},
        {{"lenses", "--search", "85"}, "give --camera or --sensor"},
        {{"lenses", "--camera", "Canon EOS R6"}, "unknown camera 'Canon EOS R6'"},
        {{"cameras", "--camera", "27"}, "unknown option --camera"},
        {{"cameras", "--search"}, "--search needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        ExpectRefusal(RunCli(c.args), c.names);
    }
}

TEST(GearCommands, ListsTheTableThenTheDatabasesCameras)
{
    const CliRun run = RunCli({"cameras"});
    EXPECT_EQ(run.exitCode, cli::kSuccess);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // 57 table records, numbered 0 to 56, then the six cameras of the tests' database. It is an
    // ASSERT because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 57U + 6U);
    EXPECT_EQ(lines[0], "0\tCanon 1D\t1.255");
    EXPECT_EQ(lines[27], "27\tNikon D70\t1.5279");
    // Number 56 on the last table line fixes where the table ends; the lines after it have no
    // number but end in the camera's mount.
    EXPECT_EQ(lines[56].substr(0, 3), "56\t");
    // ElementsAre checks the order too: the database's cameras come sorted by name, with the R5
    // before the R50.
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 57, lines.end()),
                ElementsAre("Canon EOS R5\t1\tCanon RF", "Canon EOS R50\t1.6\tCanon RF",
                            "Fujifilm X-T4\t1.53\tFujifilm X", "Nikon Z 7\t1\tNikon Z",
                            "Panasonic DMC-FZ1000\t2.73\tpanasonicFZ1000",
                            "Sony ILCE-7M3\t1\tSony E"));
}

TEST(GearCommands, SearchesTheTableThenTheDatabase)
{
    // Neither word of "a7 iii" stands in the line it finds, so the search covers more than the
    // printed name. "NIKON d2h" also finds the D2Hs, as a word may match the beginning of a longer
    // one. A search that finds nothing still succeeds, with no output.
    const struct {
        std::string_view words;
        std::vector<std::string> lines;
    } cases[] = {
        {"a7 iii", {"Sony ILCE-7M3\t1\tSony E"}},
        {"NIKON d2h", {"23\tNikon D2H\t1.5279", "24\tNikon D2Hs\t1.5279"}},
        {"z 7", {"Nikon Z 7\t1\tNikon Z"}},
        {"hasselblad", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const CliRun run = RunCli({"cameras", "--search", c.words});
        EXPECT_EQ(run.exitCode, cli::kSuccess);
        EXPECT_EQ(Lines(run.out), c.lines);
    }
    // Both kinds at once: the table's Canon formats first, then the database's.
    const std::vector<std::string> canon = Lines(RunCli({"cameras", "--search", "canon"}).out);
    // One table line and two database lines at the least; with fewer, front() or end() - 2 below
    // could reach outside the list.
    ASSERT_GE(canon.size(), 3U);
    EXPECT_EQ(canon.front(), "0\tCanon 1D\t1.255");
    EXPECT_THAT(std::vector<std::string>(canon.end() - 2, canon.end()),
                UnorderedElementsAre("Canon EOS R5\t1\tCanon RF", "Canon EOS R50\t1.6\tCanon RF"));
}

TEST(GearCommands, ListsTheLensesOfTheCamerasMount)
{
    // The search narrows the list that the mount has already narrowed: "85" finds one lens for the
    // Canon EOS R5 but two for a bare sensor, and "sony" finds none on the Canon, though the
    // database has a Sony lens.
    const struct {
        Args args;
        std::vector<std::string> lines;
    } cases[] = {
        // The RF mount takes EF lenses too.
        {{"--camera", "Canon EOS R5"},
         {"Canon EF 50mm f/1.8 STM\t50\t1.8", "Canon EF 70-200mm f/4L USM\t70-200\t4",
          "Canon RF 24-70mm f/2.8L IS USM\t24-70\t2.8", "Canon RF 85mm f/1.2L USM\t85\t1.2"}},
        {{"--camera", "canon eos r5", "--search", "85"}, {"Canon RF 85mm f/1.2L USM\t85\t1.2"}},
        {{"--camera", "Sony Alpha 7 III"}, {"Sony FE 85mm f/1.8\t85\t1.8"}},
        {{"--camera", "Panasonic DMC-FZ1000"}, {"Panasonic FZ1000 & compatibles\t9.1-146\t2.8"}},
        // A table format or a sensor has no mount: every lens, searchable.
        {{"--sensor", "23.5x15.6", "--search", "85"},
         {"Canon RF 85mm f/1.2L USM\t85\t1.2", "Sony FE 85mm f/1.8\t85\t1.8"}},
        {{"--camera", "Nikon D70", "--search", "nikkor"},
         {"Nikon Nikkor Z 24-70mm f/4 S\t24-70\t4"}},
        {{"--camera", "Canon EOS R5", "--search", "sony"}, {}},
    };
    for (const auto& c : cases) {
        Args args = {"lenses"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // args[0] is the command and args[1] the option's name, so args[2] is the camera or the
        // sensor size. Each case therefore has to begin with its format.
        SCOPED_TRACE(args[2]);
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.exitCode, cli::kSuccess) << run.err;
        EXPECT_EQ(run.err, "");
        // Compares without regard to order, so this test does not fix the order in which lenses
        // are printed.
        EXPECT_THAT(Lines(run.out), ::testing::UnorderedElementsAreArray(c.lines)) << run.out;
    }
    // Camera 0 is the table's Canon 1D. Its record has no mount, and the maker's name does not
    // stand in for one, so all eight lenses of the tests' database are listed.
    EXPECT_EQ(Lines(RunCli({"lenses", "--camera", "0"}).out).size(), 8U);
}

// The database the tests read is another folder: an empty one, or one with a file the database's
// reader refuses.
class WithoutTheDatabase : public ::testing::TestWithParam<std::string_view>
{
protected:
    // What the line on standard error names.
    std::string_view Problem() const
    {
        // An empty folder is reported as a database that is not installed, a damaged one by the
        // name of the file that could not be read.
        return GetParam() == "empty" ? "not installed" : "mismatched.xml";
    }

private:
    // Has to stand before m_database: members are initialised in the order of their declaration,
    // and the next one asks this one for its path. Destruction runs the other way, so the variable
    // is restored before the folder is removed.
    QTemporaryDir m_empty;
    // Set while the fixture is constructed, before the test's body runs a command. GetParam() can
    // be used this early because gtest sets the parameter before it creates the fixture.
    const ScopedLensDatabase m_database{GetParam() == "empty" ? m_empty.path().toStdString()
                                                              : MIRSEKDOF_DAMAGED_LENS_DATABASE};
};

TEST_P(WithoutTheDatabase, CamerasListsTheTableAndSaysWhy)
{
    // The missing database costs the command its second part only: the 57 table records still go
    // to standard output with a success code, and the reason goes to standard error as a single
    // line.
    const CliRun all = RunCli({"cameras"});
    EXPECT_EQ(all.exitCode, cli::kSuccess);
    EXPECT_EQ(Lines(all.out).size(), 57U);
    EXPECT_THAT(all.err, ::testing::StartsWith("mirsekdof-cli: "));
    EXPECT_THAT(all.err, HasSubstr(Problem()));
    EXPECT_EQ(Lines(all.err).size(), 1U);

    // The same two table lines, D2H and D2Hs, as with a readable database; the reason is reported
    // for a search too.
    const CliRun search = RunCli({"cameras", "--search", "nikon d2h"});
    EXPECT_EQ(search.exitCode, cli::kSuccess);
    EXPECT_EQ(Lines(search.out).size(), 2U);
    EXPECT_THAT(search.err, HasSubstr(Problem()));
}

TEST_P(WithoutTheDatabase, LensesFailInOneLine)
{
    // The Nikon D70 is in the table, so the camera is not what fails. The lenses come from the
    // database alone, which is why this ends with an exit code of its own and prints no partial
    // list.
    const CliRun run = RunCli({"lenses", "--camera", "Nikon D70"});
    EXPECT_EQ(run.exitCode, cli::kNoLensDatabase);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, ::testing::StartsWith("mirsekdof-cli: "));
    EXPECT_THAT(run.err, HasSubstr(Problem()));
    EXPECT_EQ(Lines(run.err).size(), 1U);
}

TEST_P(WithoutTheDatabase, ADatabaseCameraIsRefusedWithTheReason)
{
    // This camera is known when the tests' database is readable, so the refusal has to give the
    // reason as well, or the name would look misspelled.
    const CliRun run = RunCli({"calc", "--camera", "Canon EOS R5", "--focal", "50", "--fstop",
                               "f/8", "--unit", "feet", "--distance", "10"});
    ExpectRefusal(run, "unknown camera 'Canon EOS R5'");
    EXPECT_THAT(run.err, HasSubstr(Problem()));
    // The table and a typed sensor need no database.
    EXPECT_EQ(CocLine({"--camera", "Nikon D70"}), "coc\t0.020289");
    EXPECT_EQ(CocLine({"--sensor", "23.5x15.6"}), "coc\t0.020210");
}

// The fixture compares its parameter with "empty" only; another value selects the damaged folder.
INSTANTIATE_TEST_SUITE_P(EmptyOrDamaged, WithoutTheDatabase, ::testing::Values("empty", "damaged"));

} // namespace
