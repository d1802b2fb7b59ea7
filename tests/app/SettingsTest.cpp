/*
 * Checks what saving and loading the settings does as seen from outside: the bytes on disk, the
 * returned flag, the warnings and the strings left in memory. The fixture names a program inside a
 * fresh temporary folder, from which the settings path follows, and collects message boxes in a
 * list instead of showing them. A test puts bytes at that path or saves a state, loads, and
 * compares with the known default bytes and strings. An expected warning has to be taken out of
 * the list before the next one is checked. Environment, user and file size limit are changed
 * through scoped objects, so their lifetimes matter.
 */
#include "app/Settings.h"

#include "ChildProcess.h"
#include "FileBytes.h"
#include "FileConditions.h"
#include "ScopedLocale.h"
#include "app/DataState.h"
#include "platform/system/File.h"
#include "platform/system/ModulePath.h"
#include "platform/window/MessageBox.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Bytes from a listing such as "09 4E 69".
std::string Bytes(const char* hexListing)
{
    // fromHex skips characters that are no hex digits, so the spaces in a listing are harmless.
    // The result keeps zero bytes, because the conversion goes by length and not by a terminator.
    return QByteArray::fromHex(hexListing).toStdString();
}

// A string as the settings file holds one of fewer than 255 bytes: its length, then its bytes.
std::string Counted(std::string_view text)
{
    // The length has to fit one byte below FF, which starts the longer forms used further down.
    // Counted("xyz") is four bytes: 03, then the text.
    return char(text.size()) + std::string(text);
}

// Written out as bytes instead of being made by SaveSettings, so a change of the file format
// cannot change the expectation along with it.
const std::string kDefaultFile =
    Bytes("09 4E 69 6B 6F 6E 20 44 37 30 04 31 38 2E 30 04 66 2F 31 36 "
          "04 66 65 65 74 06 30 2E 30 33 31 30");

// The order is that in which the strings stand in the file; the expected lists of the load test
// depend on it. A string left out here would escape the comparisons of whole states.
std::vector<std::string> Members(const CDataState& state)
{
    return {state.m_strCamera, state.m_strFocal, state.m_strFStop, state.m_strUnit,
            state.m_strCoCReference};
}

// Taken from a new state, so the tests follow its constructor; kDefaultFile is what pins the
// values themselves.
const std::vector<std::string> kDefaults = Members(CDataState());

// googletest makes a new object for each test, so each one starts with its own folder and no
// boxes. The two hooks set below outlive that object and must be reset.
class SettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so nothing is written to a
        // path built from a folder that was not made.
        ASSERT_TRUE(m_folder.isValid());
        PutProgramIn(m_folder.path().toStdString());
        // The handler answers at once with IDOK, so a warning does not wait for a click.
        SetMessageBoxHandler([this](const MessageBoxRequest& box) {
            m_boxes.push_back(box);
            return IDOK;
        });
    }

    void TearDown() override
    {
        // The handler holds a pointer to this fixture; left in place, a later box would be
        // recorded in a destroyed object.
        SetMessageBoxHandler({});
        SetModuleFileNameForTesting({});
    }

    // Sets only the reported name; no program file is created there.
    static void PutProgramIn(const std::string& folder)
    {
        SetModuleFileNameForTesting(folder + "/mirsekdof");
    }

    // Asked anew at each call, since the answer changes with the program's folder and the
    // environment.
    static std::string Path() { return SettingsFilePath(); }

    // Exactly one box, with the warning icon and the program's name as caption.
    void ExpectOneWarning(const std::string& text)
    {
        // Leaves this helper before an empty list is indexed; the calling test goes on.
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, text);
        EXPECT_EQ(m_boxes[0].caption, "mirsekdof");
        EXPECT_EQ(m_boxes[0].type, MB_OK | MB_ICONEXCLAMATION);
        // Lets the next check count from zero within the same test.
        m_boxes.clear();
    }

    QTemporaryDir m_folder;
    std::vector<MessageBoxRequest> m_boxes;
};

TEST_F(SettingsTest, FileLiesBesideTheProgramWhateverThePathLength)
{
    const std::string root = m_folder.path().toStdString();
    // Each folder name stays below the usual limit of 255 bytes for one name, while the whole path
    // exceeds 400.
    const std::string longFolder = root + "/" + std::string(200, 'd') + "/" + std::string(200, 'e');
    // A name without extension gets ".ini" added, while "mirsekdof.bin" has its extension
    // replaced.
    const std::pair<std::string, std::string> cases[] = {
        {root + "/Mirsek DOF/mirsekdof", root + "/Mirsek DOF/mirsekdof.ini"},
        {root + "/bin/mirsekdof.bin", root + "/bin/mirsekdof.ini"},
        {longFolder + "/mirsekdof", longFolder + "/mirsekdof.ini"},
    };
    for (const auto& [program, expected] : cases) {
        // The folder must exist: for a program in a missing folder the settings move to the user's
        // configuration folder.
        std::filesystem::create_directories(std::filesystem::path(program).parent_path());
        SetModuleFileNameForTesting(program);
        EXPECT_EQ(SettingsFilePath(), expected);
    }
}

// Runs a real child process, because the name set for testing would bypass the lookup in question.
// The bytes FF and FE occur in no valid UTF-8, so a path decoded to text and encoded again would
// come back different.
TEST(SettingsFilePath, StaysBesideAProgramWhoseFolderNameIsNoUtf8)
{
    const QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString() + "/Fotos \xff\xfe";
    std::filesystem::create_directory(folder);
    const std::string program = folder + "/mirsekdof";
    std::filesystem::copy_file(SETTINGS_PATH_PROBE, program);
    EXPECT_EQ(RunChild(program).out, folder + "/mirsekdof.ini");
    // QTemporaryDir cannot name what is in this folder.
    std::filesystem::remove_all(folder);
}

TEST_F(SettingsTest, DefaultsSaveAsTheKnownBytesAndLoadBack)
{
    CDataState saved;
    ASSERT_TRUE(SaveSettings(&saved));
    EXPECT_EQ(FileBytes(Path()), kDefaultFile);

    CDataState loaded;
    // A value other than the default, so a load that changed nothing would not pass.
    loaded.m_strCamera = "Canon EOS 10D";
    ASSERT_TRUE(LoadSettings(&loaded));
    EXPECT_EQ(Members(loaded), kDefaults);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(SettingsTest, MissingFileIsReportedAndTheStateKept)
{
    CDataState state;
    EXPECT_FALSE(LoadSettings(&state));
    ExpectOneWarning(Path() + " was not found.");
    EXPECT_EQ(Members(state), kDefaults);
}

TEST_F(SettingsTest, LoadKeepsTheStringsReadBeforeAnError)
{
    // Drops the first string: its length byte and the nine bytes it announces.
    const std::string afterCamera = kDefaultFile.substr(10);
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        std::vector<std::string> expected;
    };
    // A failed read keeps the strings completed before it. In the cut case the third string
    // announces four bytes and two follow, so the camera and focal length are the file's and the
    // rest are still the defaults. The odd wide string announces two characters, four bytes, and
    // has three. Lengths are stored low byte first: 2C 01 is 0x012C, 300. Bytes after the fifth
    // string are ignored.
    const Case cases[] = {
        {"empty", "", false, kDefaults},
        {"cut inside the third string",
         Counted("Pentax K") + Counted("50.0") + Counted("f/16").substr(0, 3),
         false,
         {"Pentax K", "50.0", "f/16", "feet", "0.0310"}},
        {"4 GB prefix", Bytes("FF FF FF FF FF FF FF 61 62 63"), false, kDefaults},
        {"odd wide string", Bytes("FF FE FF 02 41 00 42"), false, kDefaults},
        {"extra bytes", kDefaultFile + Counted("xyz"), true, kDefaults},
        {"wide string",
         Bytes("FF FE FF 03 44 00 37 00 30 00") + afterCamera,
         true,
         {"D70", "18.0", "f/16", "feet", "0.0310"}},
        {"300 characters",
         Bytes("FF 2C 01") + std::string(300, 'c') + afterCamera,
         true,
         {std::string(300, 'c'), "18.0", "f/16", "feet", "0.0310"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the file of the previous case, so the cases do not depend on each other.
        ASSERT_TRUE(WriteFileBytes(Path(), c.bytes));
        CDataState state;
        EXPECT_EQ(LoadSettings(&state), c.read);
        EXPECT_EQ(Members(state), c.expected);
        if (c.read)
            EXPECT_TRUE(m_boxes.empty());
        else
            ExpectOneWarning("An attempt was made to access an unnamed file past its end.");
    }
}

TEST_F(SettingsTest, LongStringsSurviveLoadAndSaveByteForByte)
{
    // The lengths lie at the borders of the prefixes. 300 needs FF and two bytes; 65533 is the
    // largest that form takes here, because FE FF in its place marks a wide string. So 65534
    // already needs the four-byte length after FF FF FF.
    const std::string file = Bytes("FF 2C 01") + std::string(300, 'c') +
                             Bytes("FF FF FF FE FF 00 00") + std::string(65534, 'f') +
                             Bytes("FF FD FF") + std::string(65533, 's') + Counted("") +
                             Counted("0.03");
    ASSERT_TRUE(WriteFileBytes(Path(), file));
    CDataState state;
    ASSERT_TRUE(LoadSettings(&state));
    EXPECT_EQ(state.m_strUnit, "");
    ASSERT_TRUE(SaveSettings(&state));
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of over 130,000 bytes.
    EXPECT_TRUE(FileBytes(Path()) == file);
}

TEST_F(SettingsTest, SharedFileIsReportedAndKept)
{
    const std::string path = Path();
    ASSERT_TRUE(WriteFileBytes(Path(), kDefaultFile));
    CDataState state;
    {
        // Holds the file exclusively until the block ends, which has to come before the bytes are
        // read back.
        CFile otherOpener(path, CFile::modeRead | CFile::shareExclusive);
        // Differs from the file, so both a load that took effect and a save that got through would
        // show in the checks after the block.
        state.m_strCamera = "Leica M6";
        EXPECT_FALSE(LoadSettings(&state));
        ExpectOneWarning("A sharing violation occurred while accessing " + path + ".");
        EXPECT_FALSE(SaveSettings(&state));
        ExpectOneWarning("A sharing violation occurred while accessing " + path + ".");
    }
    EXPECT_EQ(FileBytes(Path()), kDefaultFile);
    EXPECT_EQ(state.m_strCamera, "Leica M6");
}

TEST_F(SettingsTest, WhatIsNoRegularFileIsDeniedWithoutWaitingOrReplacingIt)
{
    const std::string path = Path();
    // The same path holds each kind of file in turn, so it must be cleared between the calls. Both
    // directions are tried on each kind.
    const auto expectDenied = [&](const char* what) {
        SCOPED_TRACE(what);
        CDataState state;
        EXPECT_FALSE(LoadSettings(&state));
        ExpectOneWarning("Access to " + path + " was denied.");
        EXPECT_FALSE(SaveSettings(&state));
        ExpectOneWarning("Access to " + path + " was denied.");
        EXPECT_EQ(Members(state), kDefaults);
        // Follows links, so it would turn true if a save had put a settings file in place of the
        // link or of its target.
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
    };

    std::filesystem::create_directory(path);
    expectDenied("a folder");
    std::filesystem::remove(path);

    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    // With a writer on the other end, reading the FIFO would wait for bytes that never come.
    const int writer = ::open(path.c_str(), O_RDWR);
    // On Linux O_RDWR opens both ends at once and so does not itself wait for a partner. The
    // descriptor stays open until both attempts are over.
    expectDenied("a FIFO with a writer");
    ::close(writer);
    std::filesystem::remove(path);

    {
        const SocketFile socket(path);
        expectDenied("a socket");
    }
    // Removing a path that is already gone is no error, so this holds whether or not the socket's
    // owner removed it.
    std::filesystem::remove(path);

    // This device yields bytes without end, so a load would not fail by running out of data; the
    // refusal has to come from the kind of file.
    std::filesystem::create_symlink("/dev/zero", path);
    expectDenied("a device");
}

TEST_F(SettingsTest, FailedSaveLeavesTheSavedFileByteForByte)
{
    ASSERT_TRUE(WriteFileBytes(Path(), kDefaultFile));
    CDataState state;
    // Far beyond the 1024 bytes allowed below, so the save fails while writing, not while opening.
    state.m_strCamera = std::string(5000, 'c');
    {
        // Ends with the block, so the checks afterwards run without the limit.
        const FileSizeLimit limit(1024);
        EXPECT_FALSE(SaveSettings(&state));
    }
    ExpectOneWarning("Disk full while accessing " + Path() + ".");
    EXPECT_EQ(FileBytes(Path()), kDefaultFile);
    // A visible, partly written file left beside the settings would appear here as a second name.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{"mirsekdof.ini"});
}

TEST_F(SettingsTest, LinkedSettingsFileKeepsItsLinkAndGetsItsTargetReplaced)
{
    const std::string target = m_folder.filePath("kept-elsewhere.ini").toStdString();
    // The target does not exist yet: the first save creates it through the link, the second
    // replaces an existing one.
    std::filesystem::create_symlink(target, Path());
    CDataState state;
    ASSERT_TRUE(SaveSettings(&state));
    state.m_strUnit = "meters";
    ASSERT_TRUE(SaveSettings(&state));

    EXPECT_TRUE(std::filesystem::is_symlink(Path()));
    CDataState loaded;
    ASSERT_TRUE(LoadSettings(&loaded));
    EXPECT_EQ(loaded.m_strUnit, "meters");
}

// A program in a folder the user may read but not write, as an installed one: its settings live
// in the user's configuration folder, unless the program's folder holds them; there they cannot
// be replaced without the risk of losing them, and a save says so.
TEST_F(SettingsTest, ReadOnlyProgramFolderKeepsTheSettingsInTheUsersConfigurationFolder)
{
    const std::string folder = m_folder.filePath("locked").toStdString();
    const std::string configuration = m_folder.filePath("configuration").toStdString();
    for (const std::string& made : {folder, configuration})
        std::filesystem::create_directory(made);
    // QTemporaryDir gives access to its owner only; the ordinary user has to pass through it to
    // reach both folders.
    std::filesystem::permissions(m_folder.path().toStdString(), std::filesystem::perms(0755));
    // The ordinary user has to be able to create the program's subfolder in here.
    std::filesystem::permissions(configuration, std::filesystem::perms(0777));
    const ScopedEnvironment configurationHome("XDG_CONFIG_HOME", configuration.c_str());
    PutProgramIn(folder);
    CDataState state;
    state.m_strUnit = "meters";
    // Runs `step` as an ordinary user while the program's folder is locked.
    const auto inLockedFolder = [&](auto step) {
        // Mode bits do not hold back a superuser, hence the change of user for the step. The inner
        // lambda ends that change before the permissions are restored, which takes the folder's
        // owner.
        std::filesystem::permissions(folder, std::filesystem::perms(0555));
        const bool done = [&] {
            const ActingAsOrdinaryUser user;
            return step();
        }();
        std::filesystem::permissions(folder, std::filesystem::perms(0755));
        return done;
    };
    const auto save = [&] { return SaveSettings(&state); };
    const std::string kept = configuration + "/mirsekdof/mirsekdof.ini";

    // The first start names the file it will keep; its folder is made at the first save.
    CDataState loaded;
    EXPECT_FALSE(inLockedFolder([&] { return LoadSettings(&loaded); }));
    ExpectOneWarning(kept + " was not found.");
    EXPECT_TRUE(inLockedFolder(save));
    EXPECT_TRUE(inLockedFolder([&] { return LoadSettings(&loaded); }));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(loaded.m_strUnit, "meters");
    EXPECT_FALSE(std::filesystem::exists(folder + "/mirsekdof.ini"));

    // A settings file in the program's folder stays the one used; though the user may write it,
    // the folder takes no new file to replace it with.
    ASSERT_TRUE(WriteFileBytes(folder + "/mirsekdof.ini", kDefaultFile));
    std::filesystem::permissions(folder + "/mirsekdof.ini", std::filesystem::perms(0666));
    state.m_strUnit = "inches";
    EXPECT_FALSE(inLockedFolder(save));
    ExpectOneWarning("Access to " + folder + "/mirsekdof.ini was denied.");
    EXPECT_EQ(FileBytes(folder + "/mirsekdof.ini"), kDefaultFile);
    EXPECT_TRUE(inLockedFolder([&] { return LoadSettings(&loaded); }));
    EXPECT_EQ(loaded.m_strUnit, "feet");
    // The refused save of "inches" was not diverted to the other file, which still holds the
    // earlier value.
    EXPECT_NE(FileBytes(kept)->find("meters"), std::string::npos);
}

TEST_F(SettingsTest, TheConfigurationFolderIsTheUsersDotConfigByDefault)
{
    // This folder is not created, so the save has to make the whole chain of folders down to the
    // file.
    const std::string home = m_folder.filePath("home").toStdString();
    const ScopedEnvironment homeFolder("HOME", home.c_str());
    const ScopedEnvironment unset("XDG_CONFIG_HOME", nullptr);
    PutProgramIn("/no/such/folder");
    EXPECT_EQ(Path(), home + "/.config/mirsekdof/mirsekdof.ini");
    CDataState state;
    EXPECT_TRUE(SaveSettings(&state));
    EXPECT_EQ(FileBytes(Path()), kDefaultFile);
}

TEST_F(SettingsTest, AbsentStateDoesNothing)
{
    EXPECT_FALSE(LoadSettings(nullptr));
    EXPECT_FALSE(SaveSettings(nullptr));
    EXPECT_TRUE(m_boxes.empty());
    // A null state must not leave even an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

} // namespace
