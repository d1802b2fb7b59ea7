#include "app/Settings.h"

#include "app/DataState.h"
#include "platform/system/Archive.h"
#include "platform/system/File.h"
#include "platform/system/FileException.h"
#include "platform/system/ModulePath.h"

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
        error.ReportError();
        return false;
    }
}

} // namespace

std::string SettingsFilePath()
{
    // replace_filename keeps the directory with its separator, however long the path is.
    return std::filesystem::path(GetModuleFileName()).replace_filename("mirsekdof.ini").string();
}

bool LoadSettings(CDataState* state)
{
    return state && Transfer(*state, CFile::modeRead, CArchive::load);
}

bool SaveSettings(CDataState* state)
{
    return state && Transfer(*state, CFile::modeCreate | CFile::modeWrite, CArchive::store);
}
