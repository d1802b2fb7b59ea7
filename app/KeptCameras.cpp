/*
 * Keeps the user's additional cameras between runs as flat text values, newest first. Recall reads
 * the positions one by one, checks each camera and passes over those that do not hold up, so an
 * edited settings file cannot bring in an unusable one. Keep puts a camera at the front, trims the
 * list and writes all of it back. Reading and writing meet only in the field names and the two
 * source words, which must stay the same on both sides.
 */
#include "app/KeptCameras.h"

#include "optics/CameraTable.h"
#include "platform/system/RememberedChoices.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace
{

constexpr std::string_view kGroup = "KeptCameras";
constexpr std::string_view kDatabaseSource = "database";
constexpr std::string_view kTypedSource = "typed";
// Crop factors far beyond any camera's (a 20 x 24 inch plate, a phone's smallest sensor), however
// the file was edited: the calculator divides by it.
constexpr double kSmallestCropFactor = 0.01;
constexpr double kLargestCropFactor = 1000.0;

// Each camera's values stand under "<position>.<field>", counted from 1.
std::string Key(std::size_t position, std::string_view field)
{
    // Position 0 and field "name" give "1.name".
    return std::to_string(position + 1) + "." + std::string(field);
}

// Six decimals, so 23.7 is stored as "23.700000"; anything finer is lost when the camera is read
// again.
std::string TextOf(double value)
{
    return text::FormatFixed(value, 6);
}

// Reads the fields of one camera by position. It holds a reference to the values, which must
// therefore outlive it, as the local map in Recall does.
class KeptValues
{
public:
    KeptValues(const RememberedValues& values, std::size_t position)
        : m_values(values), m_position(position)
    {
    }

    std::string Text(std::string_view field) const
    {
        // A missing field and one stored empty look the same to the caller.
        const auto found = m_values.find(Key(m_position, field));
        return found == m_values.end() ? std::string() : found->second;
    }
    // A finite number, not negative; nothing for anything else.
    std::optional<double> Number(std::string_view field) const
    {
        const std::optional<double> value = text::ReadWholeDouble(Text(field));
        if (!value || !std::isfinite(*value) || *value < 0.0)
            return std::nullopt;
        return value;
    }

private:
    const RememberedValues& m_values;
    std::size_t m_position;
};

optics::CameraFormat DatabaseCamera(const KeptValues& values, std::string name, double widthMm,
                                    double heightMm, int imageWidthPixels)
{
    optics::CameraFormat camera;
    camera.source = optics::FormatSource::LensDatabase;
    camera.name = std::move(name);
    camera.maker = values.Text("maker");
    camera.model = values.Text("model");
    camera.displayName = values.Text("displayName");
    camera.mount = values.Text("mount");
    // An absent or unreadable crop factor becomes 0, which the range check in ReadCamera then
    // turns down.
    camera.cropFactor = values.Number("cropFactor").value_or(0.0);
    camera.sensorWidthMm = widthMm;
    camera.sensorHeightMm = heightMm;
    camera.imageWidthPixels = imageWidthPixels;
    return camera;
}

// The kept camera `values` hold, or nothing where they do not read as one. A typed sensor's crop
// factor is taken anew from its size.
std::optional<optics::CameraFormat> ReadCamera(const KeptValues& values)
{
    const std::string source = values.Text("source");
    const std::string name = values.Text("name");
    const std::optional<double> width = values.Number("sensorWidth");
    const std::optional<double> height = values.Number("sensorHeight");
    const std::string pixelsText = values.Text("imageWidth");
    // A missing pixel width counts as 0 and the camera is still accepted, whereas text that is no
    // whole number rejects it.
    const std::optional<int> pixels =
        pixelsText.empty() ? std::optional<int>(0) : text::ReadWholeInt(pixelsText);
    // The name is checked again on reading, so a kept camera whose name is also in the built-in
    // table is dropped instead of appearing twice.
    if (!IsFreeCameraName(name) || !width || !height || !pixels || *pixels < 0)
        return std::nullopt;
    optics::CameraFormat camera;
    // A typed sensor needs a real size because its crop factor is worked out from it. A database
    // camera brings its own crop factor, so a width or height of 0 passes here.
    if (source == kTypedSource && *width > 0.0 && *height > 0.0)
        camera = optics::TypedSensor(name, *width, *height, *pixels);
    else if (source == kDatabaseSource)
        camera = DatabaseCamera(values, name, *width, *height, *pixels);
    else
        return std::nullopt;
    // Checked after the camera is built, so that it covers the computed and the stored crop factor
    // alike; the negated form refuses NaN as well.
    if (!(camera.cropFactor >= kSmallestCropFactor && camera.cropFactor <= kLargestCropFactor))
        return std::nullopt;
    return camera;
}

// Each field name here has to match the one ReadCamera or DatabaseCamera looks up. The crop factor
// is written for typed sensors too, though reading takes it from their size.
void WriteCamera(const optics::CameraFormat& camera, std::size_t position, RememberedValues& values)
{
    const auto put = [&](std::string_view field, std::string text) {
        values.insert_or_assign(Key(position, field), std::move(text));
    };
    put("source",
        std::string(camera.source == optics::FormatSource::TypedSensor ? kTypedSource
                                                                       : kDatabaseSource));
    put("name", camera.name);
    put("maker", camera.maker);
    put("model", camera.model);
    put("displayName", camera.displayName);
    put("mount", camera.mount);
    put("cropFactor", TextOf(camera.cropFactor));
    put("sensorWidth", TextOf(camera.sensorWidthMm));
    put("sensorHeight", TextOf(camera.sensorHeightMm));
    put("imageWidth", std::to_string(camera.imageWidthPixels));
}

} // namespace

// Names identify cameras, so one must differ from each built-in name and from the list's entry for
// more cameras. The comparison is exact, including case, and does not look at the cameras already
// kept.
bool IsFreeCameraName(std::string_view name)
{
    return !name.empty() && name != kMoreCamerasEntry &&
           std::none_of(optics::CameraTable.begin(), optics::CameraTable.end(),
                        [name](const optics::CameraInfo& record) { return record.name == name; });
}

KeptCameras KeptCameras::Recall()
{
    // The leading colons reach the global function; without them the name would mean this member.
    const RememberedValues values = ::Recall(kGroup);
    KeptCameras kept;
    for (std::size_t position = 0; position < kMostKeptCameras; ++position) {
        std::optional<optics::CameraFormat> camera = ReadCamera(KeptValues(values, position));
        // A rejected position does not end the loop, so later cameras survive a damaged one. Of
        // two with the same name the first stays, which is the more recently kept.
        if (camera && !kept.Find(camera->name))
            kept.m_cameras.push_back(std::move(*camera));
    }
    return kept;
}

// The pointer leads into m_cameras, so it must not be used after Keep, which erases and inserts
// there.
const optics::CameraFormat* KeptCameras::Find(std::string_view name) const
{
    const auto found =
        std::find_if(m_cameras.begin(), m_cameras.end(),
                     [name](const optics::CameraFormat& camera) { return camera.name == name; });
    return found == m_cameras.end() ? nullptr : &*found;
}

void KeptCameras::Keep(const optics::CameraFormat& camera)
{
    // Removing the namesake first makes keeping a camera again an update and a move to the front:
    // with A, B, C kept, keeping B gives B, A, C.
    std::erase_if(m_cameras,
                  [&camera](const optics::CameraFormat& kept) { return kept.name == camera.name; });
    m_cameras.insert(m_cameras.begin(), camera);
    // The list is ordered newest first, so cutting the end drops the camera kept longest ago.
    if (m_cameras.size() > kMostKeptCameras)
        m_cameras.resize(kMostKeptCameras);
    // All positions are written anew, since an insertion at the front shifts the numbers of the
    // others.
    RememberedValues values;
    for (std::size_t position = 0; position < m_cameras.size(); ++position)
        WriteCamera(m_cameras[position], position, values);
    ::Remember(kGroup, values);
}
