/*
 * Loads lens databases from folders and checks what becomes of their entries: how cameras and
 * lenses are named, merged and sorted, and which one-line problem is told when a folder gives
 * nothing. The fixture covers the usual entries; odd or broken ones are written into scratch
 * folders that live as long as their test. The last tests cover InstalledLensDatabase, which
 * follows the environment variable MIRSEKDOF_LENS_DATABASE, and the data installed on the machine
 * itself.
 */
#include "GearFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <unistd.h>

namespace
{

using testing::ElementsAre;

// `name` is the one the program gives the camera; maker, model and display name are expected as
// the database spells them, with an empty display name where it has none.
struct CameraRow {
    const char* name;
    const char* maker;
    const char* model;
    const char* displayName;
    const char* mount;
    double cropFactor;
};

// A model that already starts with its maker stands alone ("Canon EOS R5"); otherwise the maker
// goes before it, so "Fujifilm" and "X-T4" give "Fujifilm X-T4".
TEST(LensDatabase, NamesEachCameraByMakerAndModelOnce)
{
    // In the order of Cameras(), which is by name: the loop compares row i with camera i.
    const CameraRow rows[] = {
        {"Canon EOS R5", "Canon", "Canon EOS R5", "EOS R5", "Canon RF", 1.0},
        {"Canon EOS R50", "Canon", "Canon EOS R50", "EOS R50", "Canon RF", 1.6},
        {"Fujifilm X-T4", "Fujifilm", "X-T4", "", "Fujifilm X", 1.53},
        {"Nikon Z 7", "Nikon", "Nikon Z 7", "Z 7", "Nikon Z", 1.0},
        {"Panasonic DMC-FZ1000", "Panasonic", "DMC-FZ1000", "Lumix DMC-FZ1000", "panasonicFZ1000",
         2.73},
        {"Sony ILCE-7M3", "Sony", "ILCE-7M3", "Alpha 7 III", "Sony E", 1.0},
    };
    const std::vector<optics::CameraFormat>& cameras = FixtureDatabase().Cameras();
    // Ends the test on a different count, as the loop would otherwise index past the rows.
    ASSERT_EQ(cameras.size(), std::size(rows));
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const optics::CameraFormat& camera = cameras[i];
        EXPECT_EQ(camera.source, optics::FormatSource::LensDatabase);
        EXPECT_EQ(camera.name, rows[i].name);
        EXPECT_EQ(camera.maker, rows[i].maker);
        EXPECT_EQ(camera.model, rows[i].model);
        EXPECT_EQ(camera.displayName, rows[i].displayName);
        EXPECT_EQ(camera.mount, rows[i].mount);
        // Compared exactly on purpose: lensfun keeps a crop factor as a float, and 1.53 widened
        // from a float is about 1.52999997, so the loader has to give back the decimal as it was
        // written.
        EXPECT_EQ(camera.cropFactor, rows[i].cropFactor);
        EXPECT_EQ(camera.tableIndex, -1);
        // The crop factor's diagonal at 3:2.
        const optics::SensorSize sensor = optics::SensorSizeFor(rows[i].cropFactor, 1.5);
        // The width and height follow from the crop factor alone: 1.6 gives about 22.5 by 15 mm,
        // which is 36 by 24 mm divided by 1.6.
        EXPECT_DOUBLE_EQ(camera.sensorWidthMm, sensor.widthMm);
        EXPECT_DOUBLE_EQ(camera.sensorHeightMm, sensor.heightMm);
    }
}

// A lens of one focal length has it as both shortest and longest, and its range text is then a
// single number. The widest stop is the smallest f-number.
struct LensRow {
    const char* name;
    const char* mount;
    double shortestFocalMm;
    double longestFocalMm;
    double widestFNumber;
    const char* focalRange;
};

TEST(LensDatabase, ReadsEachLensWithItsFocalRangeAndWidestStop)
{
    const LensRow rows[] = {
        {"Canon EF 50mm f/1.8 STM", "Canon EF", 50, 50, 1.8, "50"},
        {"Canon EF 70-200mm f/4L USM", "Canon EF", 70, 200, 4, "70-200"},
        {"Canon RF 24-70mm f/2.8L IS USM", "Canon RF", 24, 70, 2.8, "24-70"},
        {"Canon RF 85mm f/1.2L USM", "Canon RF", 85, 85, 1.2, "85"},
        {"Fujifilm XF 16-80mm f/4 R OIS WR", "Fujifilm X", 16, 80, 4, "16-80"},
        {"Nikon Nikkor Z 24-70mm f/4 S", "Nikon Z", 24, 70, 4, "24-70"},
        {"Panasonic FZ1000 & compatibles", "panasonicFZ1000", 9.1, 146, 2.8, "9.1-146"},
        {"Sony FE 85mm f/1.8", "Sony E", 85, 85, 1.8, "85"},
    };
    const std::vector<gear::Lens>& lenses = FixtureDatabase().Lenses();
    ASSERT_EQ(lenses.size(), std::size(rows));
    for (std::size_t i = 0; i < lenses.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const gear::Lens& lens = lenses[i];
        EXPECT_EQ(lens.name, rows[i].name);
        // Exactly one mount: a lens must not list here the other mounts whose cameras also take
        // it.
        EXPECT_THAT(lens.mounts, ElementsAre(rows[i].mount));
        EXPECT_EQ(lens.shortestFocalMm, rows[i].shortestFocalMm);
        EXPECT_EQ(lens.longestFocalMm, rows[i].longestFocalMm);
        EXPECT_EQ(lens.widestFNumber, rows[i].widestFNumber);
        EXPECT_EQ(gear::FocalRangeText(lens), rows[i].focalRange);
    }
}

// A folder of its own, removed with everything in it at the end of the test.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mirsekdof-gear-XXXXXX").string();
        // mkdtemp writes the folder's real name over the Xs, so it needs a writable string; the
        // name is copied out before `pattern` goes.
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    // A copy would remove the same folder a second time, and the first removal would take it from
    // the other owner.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// What the fixture's few entries do not show, in one file of the database's form.
const char* const kOddEntries = R"(<lensdatabase version="1">
    <camera><maker>Leica</maker><model>LEICA M10</model><mount>Leica M</mount>
        <cropfactor>1</cropfactor></camera>
    <camera><maker>Leica Camera AG</maker><maker lang="en">Leica</maker><model>M10</model>
        <mount>Leica M</mount><cropfactor>1.3</cropfactor></camera>
    <camera><maker>Sigma</maker><model>Sigmax 1</model><mount>Sigma SA</mount>
        <cropfactor>1.5</cropfactor></camera>
    <lens><model>Plain 50mm f/2</model><mount>Leica M</mount><cropfactor>1</cropfactor></lens>
    <lens><maker>Peleng</maker><model>Peleng fisheye</model><mount>Leica M</mount>
        <cropfactor>1</cropfactor><focal value="8"/></lens>
    <lens><maker>Peleng</maker><model>Peleng fisheye</model><mount>Sigma SA</mount>
        <cropfactor>1.5</cropfactor><focal value="8"/><aperture min="3.5" max="16"/></lens>
    <lens><maker>Lomo</maker><model>Mystery</model><mount>Leica M</mount>
        <cropfactor>1</cropfactor></lens>
</lensdatabase>
)";

// Each entry of kOddEntries stands for one rule of naming, merging or leaving out, and the entries
// conflict in their values so that the result shows which one won.
TEST(LensDatabase, NamesAndMergesEntriesTheFixtureDoesNotShow)
{
    const ScratchFolder folder;
    std::FILE* file = std::fopen((folder.Path() + "/odd.xml").c_str(), "w");
    std::fputs(kOddEntries, file);
    // Closed before the load, as the text may still sit in the stream's buffer until then.
    std::fclose(file);
    const gear::LensDatabase database = gear::LensDatabase::Load(folder.Path());
    ASSERT_TRUE(database.IsAvailable()) << database.Problem();

    // "Leica M10" twice, in two cases: the first kept. A maker that only begins the model's first
    // word is written before it.
    ASSERT_EQ(database.Cameras().size(), 2u);
    EXPECT_EQ(database.Cameras()[0].name, "LEICA M10");
    // The second entry's English maker, "Leica", makes its name "Leica M10", the same but for
    // case. Its crop factor is 1.3, so 1.0 shows that the first entry was kept.
    EXPECT_EQ(database.Cameras()[0].cropFactor, 1.0);
    EXPECT_EQ(database.Cameras()[1].name, "Sigma Sigmax 1");

    // A lens without a maker is named by its model; one listed for two crop factors is one lens
    // for both mounts, with the widest stop either gives; one without a focal length is left out.
    ASSERT_EQ(database.Lenses().size(), 2u);
    EXPECT_EQ(database.Lenses()[0].name, "Peleng fisheye");
    EXPECT_EQ(gear::FocalRangeText(database.Lenses()[0]), "8");
    // The order of the mounts of a merged lens is left open.
    EXPECT_THAT(database.Lenses()[0].mounts, testing::UnorderedElementsAre("Leica M", "Sigma SA"));
    // Only the entry for Sigma SA gives an aperture, so the 3.5 has to survive the merge with the
    // entry that has none.
    EXPECT_EQ(database.Lenses()[0].widestFNumber, 3.5);
    // This lens has no focal element either, but its name tells the 50 mm; "Mystery" tells none in
    // any way and is the one dropped.
    EXPECT_EQ(database.Lenses()[1].name, "Plain 50mm f/2");
}

const char* const kNotInstalled =
    "The lens database is not installed: install the Debian package liblensfun-data-v1.";

// A load gives all or nothing: either no problem and a filled database, or one line of text and
// empty lists.
TEST(LensDatabase, SaysInOneLineWhyNothingCouldBeRead)
{
    const ScratchFolder empty;
    // lensfun's data folder holds a timestamp.txt beside its files.
    const ScratchFolder notes;
    // Opening for writing is enough to create the file, which stays empty.
    std::fclose(std::fopen((notes.Path() + "/timestamp.txt").c_str(), "w"));
    // A file that breaks off, as a full disk leaves it: lensfun alone would read what is there.
    const ScratchFolder truncated;
    std::FILE* file = std::fopen((truncated.Path() + "/cameras.xml").c_str(), "w");
    // The camera has its maker, model and mount, but neither it nor the database element is
    // closed.
    std::fputs("<lensdatabase version=\"1\">\n    <camera>\n        <maker>Canon</maker>\n"
               "        <model>Canon EOS R5</model>\n        <mount>Canon RF</mount>\n",
               file);
    std::fclose(file);
    const std::pair<std::string, std::string> rows[] = {
        {kFixtureDatabase, ""},
        {empty.Path() + "/missing", kNotInstalled},
        {empty.Path(), kNotInstalled},
        {notes.Path(), kNotInstalled},
        // Its cameras.xml, read before the damaged file, is dropped too.
        {kDamagedDatabase,
         "The lens database file '" + kDamagedDatabase + "/mismatched.xml' could not be read."},
        {truncated.Path(),
         "The lens database file '" + truncated.Path() + "/cameras.xml' could not be read."},
    };
    for (const auto& [folder, problem] : rows) {
        SCOPED_TRACE(folder);
        // GoogleTest allows one capture of stderr at a time, so each round must end its own, by
        // fetching the text, before the next begins.
        testing::internal::CaptureStderr();
        const gear::LensDatabase database = gear::LensDatabase::Load(folder);
        // lensfun's own warning on a damaged file stays off the terminal.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(database.Problem(), problem);
        EXPECT_EQ(database.IsAvailable(), problem.empty());
        EXPECT_EQ(database.Cameras().empty(), !problem.empty());
        EXPECT_EQ(database.Lenses().empty(), !problem.empty());
        // Searching a database that failed to load is allowed and finds nothing.
        EXPECT_EQ(database.SearchCameras("canon").empty(), !problem.empty());
    }
}

TEST(LensDatabase, TheInstalledDatabaseIsReadFromTheFolderTheVariableNames)
{
    // The variable is not set here first: the six cameras are the fixture's, so the test has to be
    // started with the variable already naming that folder.
    const gear::LensDatabase& fixture = gear::InstalledLensDatabase();
    ASSERT_TRUE(fixture.IsAvailable());
    EXPECT_EQ(fixture.Cameras().size(), 6u);

    const ScratchFolder empty;
    setenv("MIRSEKDOF_LENS_DATABASE", empty.Path().c_str(), 1);
    // The variable is read again at a later call, so a changed folder takes effect within the same
    // process.
    EXPECT_EQ(gear::InstalledLensDatabase().Problem(), kNotInstalled);

    setenv("MIRSEKDOF_LENS_DATABASE", kFixtureDatabase.c_str(), 1);
    // The same address, not just equal content: a folder read once is kept, and a reference to its
    // database stays valid while another folder is in use. Setting the variable back also leaves
    // the fixture in place for later tests.
    EXPECT_EQ(&gear::InstalledLensDatabase(), &fixture);
    EXPECT_EQ(fixture.Cameras().size(), 6u);
}

TEST(LensDatabase, ReadsTheDatabaseInstalledOnThisMachine)
{
    // Needs lensfun's data installed on the machine. Only one well-known camera is checked and no
    // count, as the number of entries depends on the installed data.
    const gear::LensDatabase database = gear::LensDatabase::Load(gear::SystemLensDatabaseFolder());
    ASSERT_TRUE(database.IsAvailable()) << database.Problem();
    const optics::CameraFormat* r5 = database.FindCamera("Canon EOS R5");
    ASSERT_NE(r5, nullptr);
    EXPECT_EQ(r5->cropFactor, 1.0);
}

} // namespace
