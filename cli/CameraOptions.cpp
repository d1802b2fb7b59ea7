/*
 * Resolves the two ways a command can name its format into one CameraFormat. CameraOf decides
 * which option was given and hands its text to ParseCamera or ParseSensor. ParseCamera asks the
 * built-in table first and goes to the installed lens database only when the table has no match.
 * Each text that cannot be resolved ends in a UsageError, so a caller that gets a value back need
 * not test it.
 */
#include "cli/CameraOptions.h"

#include "cli/CommandOptions.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "gear/LensDatabase.h"
#include "optics/CameraTable.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace cli
{
namespace
{

// No value means only that the table has no match; ParseCamera then goes on to the database.
std::optional<optics::CameraFormat> TableCamera(std::string_view text)
{
    // all_of is true for an empty range, so without the emptiness test an empty text would count
    // as an index.
    const bool isIndex = !text.empty() && std::all_of(text.begin(), text.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    if (isIndex) {
        const int index = text::ReadInt(text);
        // The bounds are tested before the cast value is used as a subscript. A number past the
        // end is not refused here: its digits are still looked up as a name in the database.
        if (index >= 0 && static_cast<std::size_t>(index) < optics::CameraTable.size())
            return optics::TableFormat(optics::CameraTable[static_cast<std::size_t>(index)]);
        return std::nullopt;
    }
    const std::string wanted = Lowercase(text);
    for (const optics::CameraInfo& camera : optics::CameraTable) {
        if (Lowercase(camera.name) == wanted)
            return optics::TableFormat(camera);
    }
    return std::nullopt;
}

} // namespace

optics::CameraFormat ParseCamera(std::string_view text)
{
    if (std::optional<optics::CameraFormat> camera = TableCamera(text))
        return *std::move(camera);
    // Fetched only after the table has missed, so a table format resolves without the database.
    const gear::LensDatabase& database = gear::InstalledLensDatabase();
    if (const optics::CameraFormat* camera = database.FindCamera(text))
        return *camera;
    // A database that could not be read may be why the name is unknown, so its problem is added to
    // the refusal.
    std::string refusal = "unknown camera " + Quoted(text) + " (see 'mirsekdof-cli cameras')";
    if (!database.IsAvailable())
        refusal += "; " + database.Problem();
    throw UsageError(refusal);
}

optics::CameraFormat ParseSensor(std::string_view text)
{
    // The name is put together from the numbers read, not from the typed text: 23.5x15.6 becomes
    // "Sensor 23.5 x 15.6 mm".
    const std::optional<WidthByHeight> size = ReadWidthByHeight(text, NumberRange::Positive);
    if (!size)
        throw UsageError("invalid --sensor " + Quoted(text) +
                         ": give width x height in mm as positive numbers, as 23.5x15.6");
    return optics::TypedSensor("Sensor " + ShortestNumberText(size->width) + " x " +
                                   ShortestNumberText(size->height) + " mm",
                               size->width, size->height, 0);
}

optics::CameraFormat CameraOf(const Options& options)
{
    const std::optional<std::string> camera = options.Get("camera");
    const std::optional<std::string> sensor = options.Get("sensor");
    // Tested before either value is parsed, so giving both is reported even when one of them is
    // also wrong.
    if (camera && sensor)
        throw UsageError("give --camera or --sensor, not both");
    if (sensor)
        return ParseSensor(*sensor);
    if (camera)
        return ParseCamera(*camera);
    throw UsageError("give --camera or --sensor");
}

} // namespace cli
