#include "app/Settings.h"

#include "app/DataState.h"
#include "platform/system/Archive.h"
#include "platform/system/File.h"
#include "platform/system/FileException.h"
#include "platform/system/ModulePath.h"
#include "platform/system/UserFolders.h"
#include "platform/window/ExceptionReport.h"

#include <filesystem>

namespace
{

// Both directions share one shape: open the file, run the state through an archive, close
// both, and tell the user of whatever went wrong. The destructors close what an error left
// open, dropping unwritten bytes.
bool Transfer(CDataState& state, unsigned openFlags, CArchive::Mode mode)
{
    try {
        CFile file(SettingsFilePath(), openFlags | CFile::shareExclusive);
        CArchive archive(file, mode);
        state.Serialize(archive);
        archive.Close();
        file.Close();
        return true;
    } catch (const CException& error) {
        ReportError(error);
        return false;
    }
}

} // namespace

std::string SettingsFilePath()
{
    constexpr const char* kFileName = "mirsekdof.ini";
    // replace_filename keeps the directory with its separator, however long the path is.
    const std::filesystem::path besideProgram =
        std::filesystem::path(GetModuleFileName()).replace_filename(kFileName);
    std::error_code unreadable;
    if (std::filesystem::exists(std::filesystem::symlink_status(besideProgram, unreadable)) ||
        CanCreateFilesIn(besideProgram.parent_path().string()))
        return besideProgram.string();
    return (std::filesystem::path(UserConfigFolder()) / "mirsekdof" / kFileName).string();
}

std::string RememberedChoicesFilePath()
{
    return std::filesystem::path(SettingsFilePath())
        .replace_filename("mirsekdof-remembered.ini")
        .string();
}

bool LoadSettings(CDataState* state)
{
    return state && Transfer(*state, CFile::modeRead, CArchive::load);
}

bool SaveSettings(CDataState* state)
{
    if (!state)
        return false;
    // The first save into the user's configuration folder makes the program's folder there; a
    // folder that cannot be made is told as the file that cannot be written.
    std::error_code notMade;
    std::filesystem::create_directories(std::filesystem::path(SettingsFilePath()).parent_path(),
                                        notMade);
    return Transfer(*state, CFile::modeCreate | CFile::modeWrite, CArchive::store);
}
