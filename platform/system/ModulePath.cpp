#include "platform/system/ModulePath.h"

#include <QCoreApplication>
#include <QFile>
#include <filesystem>

namespace
{

std::string& ModuleFileNameOverride()
{
    static std::string path;
    return path;
}

} // namespace

std::string GetModuleFileName()
{
    if (!ModuleFileNameOverride().empty())
        return ModuleFileNameOverride();
    // The path as the system's bytes: a folder name that is no valid UTF-8 would not survive a
    // trip through a QString.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error || !QCoreApplication::instance())
        return program.string();
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

std::string AfxGetAppName()
{
    return std::filesystem::path(GetModuleFileName()).stem().string();
}

void SetModuleFileNameForTesting(std::string path)
{
    ModuleFileNameOverride() = std::move(path);
}
