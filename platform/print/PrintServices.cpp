#include "platform/print/PrintServices.h"

#include <QLibrary>
#include <filesystem>
#include <system_error>

namespace
{

// Where the module is: beside the program in the build tree, in the library folder once
// installed. The program's own file, not the test seam of ModulePath.h: tests that pretend the
// program lies elsewhere still print.
std::vector<std::filesystem::path> ModuleCandidates()
{
    std::error_code unknown;
    const std::filesystem::path programFolder =
        std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
    return {programFolder / MIRSEKDOF_PRINT_SERVICES_FILE,
            programFolder / MIRSEKDOF_PRINT_SERVICES_INSTALLED / MIRSEKDOF_PRINT_SERVICES_FILE};
}

LoadedPrintServices Load()
{
    static QLibrary module;
    QString reasons;
    for (const std::filesystem::path& candidate : ModuleCandidates()) {
        module.setFileName(QString::fromStdString(candidate.string()));
        if (!module.load()) {
            reasons += (reasons.isEmpty() ? "" : "; ") + module.errorString();
            continue;
        }
        const auto entry =
            reinterpret_cast<PrintServicesEntry>(module.resolve(kPrintServicesEntry));
        if (entry)
            return {entry(), {}};
        reasons += (reasons.isEmpty() ? "" : "; ") + module.errorString();
    }
    return {nullptr, "printing support is missing (" + reasons.toStdString() + ")"};
}

} // namespace

const LoadedPrintServices& LoadPrintServices()
{
    static const LoadedPrintServices loaded = Load();
    return loaded;
}
