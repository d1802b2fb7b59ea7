#include "SettingsFileCheck.h"

#include "FileBytes.h"
#include "app/DataState.h"
#include "app/Settings.h"
#include "platform/system/Archive.h"
#include "platform/system/File.h"
#include "platform/system/FileException.h"
#include "platform/system/ModulePath.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr std::size_t kMemberCount = 5;
using Members = std::array<std::string, kMemberCount>;

Members MembersOf(const CDataState& state)
{
    return {state.m_strCamera, state.m_strFocal, state.m_strFStop, state.m_strUnit,
            state.m_strCoCReference};
}

// The strings `path` holds in full, at most as many as a state has members, read one by one with
// the archive itself.
std::vector<std::string> StringsInFull(const std::string& path)
{
    CFile file(path, CFile::modeRead);
    CArchive archive(file, CArchive::load);
    std::vector<std::string> strings;
    try {
        for (std::string text; strings.size() < kMemberCount; strings.push_back(text))
            archive >> text;
    } catch (const CArchiveException&) {
    }
    return strings;
}

// The folder the settings file lives in while fuzzing: one per process, on tmpfs where there is
// one (a fuzzer writes the file thousands of times a second), removed when the process ends.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "mirsekdof-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        m_path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

const fs::path& ScratchPath()
{
    static const ScratchFolder folder;
    return folder.Path();
}

// While it lives, the program file stands in the scratch folder and every message box is
// answered with OK and counted.
class SettingsSeams
{
public:
    SettingsSeams()
    {
        SetModuleFileNameForTesting((ScratchPath() / "mirsekdof").string());
        SetMessageBoxHandler([this](const MessageBoxRequest&) {
            ++m_boxes;
            return IDOK;
        });
    }
    ~SettingsSeams()
    {
        SetMessageBoxHandler({});
        SetModuleFileNameForTesting({});
    }
    SettingsSeams(const SettingsSeams&) = delete;
    SettingsSeams& operator=(const SettingsSeams&) = delete;

    // The boxes shown since the last call.
    int TakeBoxCount() { return std::exchange(m_boxes, 0); }

private:
    int m_boxes = 0;
};

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

BrokenProperties CheckSettingsFile(std::string_view content)
{
    SettingsSeams seams;
    BrokenProperties broken;
    const std::string path = SettingsFilePath();
    if (!WriteFileBytes(path, content))
        throw std::runtime_error("cannot write " + path);

    const std::vector<std::string> inFull = StringsInFull(path);
    CDataState loaded;
    const bool read = LoadSettings(&loaded);
    broken.Expect(seams.TakeBoxCount() == (read ? 0 : 1),
                  "a load tells its error in one message box, and only an error");
    broken.Expect(read == (inFull.size() == kMemberCount),
                  "a load succeeds exactly when the file holds five strings in full");
    const Members members = MembersOf(loaded);
    const Members defaults = MembersOf(CDataState());
    for (std::size_t k = 0; k < members.size(); ++k)
        broken.Expect(members[k] == (k < inFull.size() ? inFull[k] : defaults[k]),
                      "a load takes the strings the file holds in full and keeps the others");

    broken.Expect(SaveSettings(&loaded) && seams.TakeBoxCount() == 0,
                  "what a file loads saves without an error");
    const std::optional<std::string> saved = FileBytes(path);

    CDataState reloaded;
    broken.Expect(LoadSettings(&reloaded) && seams.TakeBoxCount() == 0,
                  "a saved file loads without an error");
    broken.Expect(MembersOf(reloaded) == members, "a saved file loads back the strings saved");
    broken.Expect(SaveSettings(&reloaded) && FileBytes(path) == saved,
                  "saving what a saved file loads writes the same bytes");

    // A file may spell a string longer than needed (a wider length prefix, the wide form), never
    // shorter; the program's own file spells each the shortest way. Wide strings of other than
    // ASCII can come out longer as UTF-8, so only ASCII is compared.
    if (read && std::all_of(members.begin(), members.end(), IsAscii))
        broken.Expect(saved && saved->size() <= content.size(),
                      "a saved file of ASCII strings is the shortest the reader takes");
    return broken;
}
