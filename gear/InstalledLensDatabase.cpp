#include "gear/LensDatabase.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace gear
{

std::string SystemLensDatabaseFolder()
{
    return MIRSEKDOF_LENSFUN_DATA_FOLDER;
}

const LensDatabase& InstalledLensDatabase()
{
    // Each folder is read once and kept, so that an answer given before the variable changed
    // stays valid.
    static std::mutex mutex;
    static std::map<std::string, LensDatabase> databases;
    const char* chosen = std::getenv("MIRSEKDOF_LENS_DATABASE");
    const std::string folder = chosen != nullptr ? chosen : SystemLensDatabaseFolder();
    const std::scoped_lock lock(mutex);
    auto found = databases.find(folder);
    if (found == databases.end())
        found = databases.emplace(folder, LensDatabase::Load(folder)).first;
    return found->second;
}

} // namespace gear
