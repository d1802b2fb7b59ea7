#include "platform/system/ModulePath.h"

#include <QCoreApplication>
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
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath().toStdString();
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

std::string AfxGetAppName()
{
    return std::filesystem::path(GetModuleFileName()).stem().string();
}

void SetModuleFileNameForTesting(std::string path)
{
    ModuleFileNameOverride() = std::move(path);
}
