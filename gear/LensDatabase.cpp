#include "gear/LensDatabase.h"

namespace gear
{

LensDatabase LensDatabase::Load(const std::string&)
{
    LensDatabase database;
    database.m_problem =
        "The lens database is not installed: install the Debian package liblensfun-data-v1.";
    return database;
}

std::vector<const optics::CameraFormat*> LensDatabase::SearchCameras(std::string_view) const
{
    return {};
}

const optics::CameraFormat* LensDatabase::FindCamera(std::string_view) const
{
    return nullptr;
}

std::vector<const Lens*> LensDatabase::LensesFor(const optics::CameraFormat&,
                                                 std::string_view) const
{
    return {};
}

std::string FocalRangeText(const Lens&)
{
    return {};
}

const LensDatabase& InstalledLensDatabase()
{
    static const LensDatabase database = LensDatabase::Load({});
    return database;
}

} // namespace gear
