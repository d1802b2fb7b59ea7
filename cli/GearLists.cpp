/*
 * Prints tab-separated lists of cameras and of lenses. Both commands read their options first,
 * take the installed lens database, and hand the writing to WriteResults, which turns a failed
 * write into the exit code. They part when the database is unavailable: the camera list still has
 * the table's formats to show and succeeds, while the lens list stops with a code of its own.
 */
#include "cli/GearLists.h"

#include "cli/CameraOptions.h"
#include "cli/CommandLine.h"
#include "cli/CommandOptions.h"
#include "cli/CommandOutput.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "cli/Options.h"
#include "gear/LensDatabase.h"
#include "optics/CameraTable.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace cli
{
namespace
{

constexpr std::array<OptionSpec, 1> kCameraListOptions = {{{"search"}}};
constexpr std::array<OptionSpec, 3> kLensListOptions = {{{"camera"}, {"sensor"}, {"search"}}};

// Whether `name` holds every blank-separated word of `words`, in any case.
bool HoldsEveryWord(std::string_view name, std::string_view words)
{
    const std::string lowerName = Lowercase(name);
    std::istringstream wordStream{Lowercase(words)};
    std::string word;
    // Words match anywhere in the name and in any order: "7 sony" holds for "Sony Alpha 7 III".
    // Empty or blank `words` give no word to test, so every name passes.
    while (wordStream >> word) {
        if (lowerName.find(word) == std::string::npos)
            return false;
    }
    return true;
}

void WriteTableFormats(std::ostream& out, std::string_view words)
{
    for (const optics::CameraInfo& camera : optics::CameraTable) {
        if (HoldsEveryWord(camera.name, words))
            out << camera.index << '\t' << camera.name << '\t'
                << ShortestNumberText(camera.cropFactor) << '\n';
    }
}

void WriteDatabaseCamera(std::ostream& out, const optics::CameraFormat& camera)
{
    out << camera.name << '\t' << ShortestNumberText(camera.cropFactor) << '\t' << camera.mount
        << '\n';
}

void WriteLens(std::ostream& out, const gear::Lens& lens)
{
    // Without a widest f-number the last column is empty, but its tab is still written, so the
    // line keeps three columns.
    out << lens.name << '\t' << gear::FocalRangeText(lens) << '\t'
        << (lens.widestFNumber > 0.0 ? ShortestNumberText(lens.widestFNumber) : "") << '\n';
}

} // namespace

int ListCameras(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    const Options options(args, kCameraListOptions);
    const std::optional<std::string> words = options.Get("search");
    const gear::LensDatabase& database = gear::InstalledLensDatabase();
    const int written = WriteResults(out, err, [&] {
        WriteTableFormats(out, words.value_or(""));
        // An absent --search takes the whole camera list; an empty one still goes through
        // SearchCameras.
        if (!words) {
            for (const optics::CameraFormat& camera : database.Cameras())
                WriteDatabaseCamera(out, camera);
            return;
        }
        for (const optics::CameraFormat* camera : database.SearchCameras(*words))
            WriteDatabaseCamera(out, *camera);
    });
    // Told only once the list is out; after a failed write, WriteResults has already given its own
    // message. The exit code stays kSuccess either way the database stands.
    if (written == kSuccess && !database.IsAvailable())
        err << kMessagePrefix << database.Problem() << '\n';
    return written;
}

int ListLenses(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    const Options options(args, kLensListOptions);
    const optics::CameraFormat camera = CameraOf(options);
    const std::string words = options.Get("search", "");
    const gear::LensDatabase& database = gear::InstalledLensDatabase();
    // Checked before WriteResults, so nothing reaches `out` when there is no database.
    if (!database.IsAvailable()) {
        err << kMessagePrefix << database.Problem() << '\n';
        return kNoLensDatabase;
    }
    return WriteResults(out, err, [&] {
        for (const gear::Lens* lens : database.LensesFor(camera, words))
            WriteLens(out, *lens);
    });
}

} // namespace cli
