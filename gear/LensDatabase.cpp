/*
 * Loads the lens data into plain vectors and answers searches over them. Load moves in what the
 * reader found and builds one search text per camera and per lens; SearchCameras and LensesFor
 * both pass these to Search, which filters, ranks and sorts. The results are pointers into
 * m_cameras and m_lenses, so they are valid only as long as the database they came from and its
 * vectors stay unchanged.
 */
#include "gear/LensDatabase.h"

#include "gear/AsciiCase.h"
#include "gear/LensfunReader.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <optional>

namespace gear
{
namespace
{

// The entries `admits` lets through whose texts hold every word of `query`, best ranked first;
// entries of one rank keep their order, by name.
template <typename Entry, typename Admits>
std::vector<const Entry*> Search(const std::vector<Entry>& entries,
                                 const std::vector<SearchText>& texts, std::string_view query,
                                 Admits admits)
{
    const std::vector<std::string> queryWords = QueryWords(query);
    std::vector<std::pair<int, const Entry*>> found;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!admits(entries[index]))
            continue;
        // Entry and text are paired by index alone, so both vectors must have the same order and
        // length. No rank means the entry doesn't match.
        if (const std::optional<int> rank = texts[index].Rank(queryWords))
            found.emplace_back(*rank, &entries[index]);
    }
    // Sorting compares the rank alone, lowest first, and has to be stable: entries ranked 2, 1, 2
    // come out as the second, the first, the third.
    std::ranges::stable_sort(found, {}, &std::pair<int, const Entry*>::first);
    std::vector<const Entry*> ranked;
    ranked.reserve(found.size());
    for (const auto& [rank, entry] : found)
        ranked.push_back(entry);
    return ranked;
}

std::string MakerAndDisplayName(const optics::CameraFormat& camera)
{
    return camera.maker + " " + camera.displayName;
}

} // namespace

LensDatabase LensDatabase::Load(const std::string& folder)
{
    DatabaseContents contents = ReadLensfunFolder(folder);
    LensDatabase database;
    database.m_problem = std::move(contents.problem);
    database.m_cameras = std::move(contents.cameras);
    database.m_lenses = std::move(contents.lenses);
    database.m_compatibleMounts = std::move(contents.compatibleMounts);
    // These loops run after the moves and follow the vectors' order, which gives each text the
    // index of its entry.
    for (const optics::CameraFormat& camera : database.m_cameras) {
        const std::string display = MakerAndDisplayName(camera);
        database.m_cameraTexts.emplace_back(std::vector<std::string_view>{camera.name, display});
    }
    for (const Lens& lens : database.m_lenses)
        database.m_lensTexts.emplace_back(std::vector<std::string_view>{lens.name});
    return database;
}

std::vector<const optics::CameraFormat*> LensDatabase::SearchCameras(std::string_view words) const
{
    return Search(m_cameras, m_cameraTexts, words,
                  [](const optics::CameraFormat&) { return true; });
}

const optics::CameraFormat* LensDatabase::FindCamera(std::string_view name) const
{
    const auto found = std::ranges::find_if(m_cameras, [name](const optics::CameraFormat& camera) {
        // Without the check for an empty display name, such a camera would answer to its maker
        // followed by a space.
        return EqualAnyCase(camera.name, name) ||
               (!camera.displayName.empty() && EqualAnyCase(MakerAndDisplayName(camera), name));
    });
    return found != m_cameras.end() ? &*found : nullptr;
}

bool LensDatabase::Takes(const optics::CameraFormat& camera, const Lens& lens) const
{
    // A format without a mount sets no limit, so it takes every lens.
    if (camera.mount.empty())
        return true;
    const auto fits = [&lens](const std::string& mount) {
        return std::ranges::find(lens.mounts, mount) != lens.mounts.end();
    };
    if (fits(camera.mount))
        return true;
    // The table is read in one direction: an entry for mount A listing B lets an A camera take B
    // lenses, but says nothing about a B camera and A lenses. Mount names must match exactly,
    // including case.
    const auto compatible = std::ranges::find(m_compatibleMounts, camera.mount,
                                              &decltype(m_compatibleMounts)::value_type::first);
    return compatible != m_compatibleMounts.end() && std::ranges::any_of(compatible->second, fits);
}

std::vector<const Lens*> LensDatabase::LensesFor(const optics::CameraFormat& camera,
                                                 std::string_view words) const
{
    // Lenses that don't fit the camera are dropped before their texts are ranked, so even an empty
    // query gives only lenses it takes.
    return Search(m_lenses, m_lensTexts, words,
                  [this, &camera](const Lens& lens) { return Takes(camera, lens); });
}

std::string FocalRangeText(const Lens& lens)
{
    std::string range = text::FormatFixedTrimmed(lens.shortestFocalMm);
    // A prime has equal ends, so 50 and 50 give "50" and not "50-50".
    if (!lens.IsPrime())
        range += "-" + text::FormatFixedTrimmed(lens.longestFocalMm);
    return range;
}

} // namespace gear
