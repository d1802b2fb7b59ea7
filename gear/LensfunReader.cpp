#include "gear/LensfunReader.h"

#include "gear/AsciiCase.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <glib.h>
#include <lensfun.h>
#include <optional>
#include <sstream>
#include <system_error>

namespace gear
{
namespace
{

const char* const kNotInstalled =
    "The lens database is not installed: install the Debian package liblensfun-data-v1.";

// lensfun reports a damaged file through glib's log, which would print a warning of its own on
// the terminal; the file's problem is told by the caller instead, in one line.
class QuietGlibWarnings
{
public:
    QuietGlibWarnings()
        : m_handler(g_log_set_handler(
              nullptr,
              static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING |
                                          G_LOG_LEVEL_MESSAGE),
              [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr))
    {
    }
    ~QuietGlibWarnings() { g_log_remove_handler(nullptr, m_handler); }
    QuietGlibWarnings(const QuietGlibWarnings&) = delete;
    QuietGlibWarnings& operator=(const QuietGlibWarnings&) = delete;

private:
    guint m_handler;
};

std::vector<std::filesystem::path> DatabaseFiles(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".xml" && entry.is_regular_file(error))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

// The file's bytes when it is well-formed XML; none when it cannot be read or is not. lensfun
// takes a file that breaks off as if it ended there, and on one that breaks the XML rules it loses
// the entry it was reading: such a file is told before lensfun sees it.
std::optional<std::string> WellFormedFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream read;
    if (!(read << stream.rdbuf()))
        return std::nullopt;
    std::string bytes = std::move(read).str();
    static const GMarkupParser kNoHandlers{};
    GMarkupParseContext* context = g_markup_parse_context_new(
        &kNoHandlers, static_cast<GMarkupParseFlags>(0), nullptr, nullptr);
    const bool wellFormed =
        g_markup_parse_context_parse(context, bytes.data(), static_cast<gssize>(bytes.size()),
                                     nullptr) &&
        g_markup_parse_context_end_parse(context, nullptr);
    g_markup_parse_context_free(context);
    if (!wellFormed)
        return std::nullopt;
    return bytes;
}

// A multi-language string holds its default text, then pairs of language and text, and ends
// with an empty text.
std::string Translation(const char* texts, std::string_view language)
{
    const char* at = texts + std::strlen(texts) + 1;
    while (*at != '\0') {
        const std::string_view textLanguage = at;
        at += textLanguage.size() + 1;
        const std::string_view text = at;
        at += text.size() + 1;
        if (textLanguage == language)
            return std::string(text);
    }
    return {};
}

std::string EnglishOrDefault(const char* texts)
{
    // lensfun takes a lens without its maker.
    if (texts == nullptr)
        return {};
    std::string english = Translation(texts, "en");
    return english.empty() ? std::string(texts) : english;
}

// lensfun keeps floats: 1.53 is read back as the double of the text the database wrote, not as
// 1.5299999713897705.
double Decimal(float value)
{
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), value);
    double decimal = 0.0;
    std::from_chars(std::begin(text), written.ptr, decimal);
    return decimal;
}

bool EndsAWord(std::string_view text, std::size_t at)
{
    if (at == text.size())
        return true;
    const auto next = static_cast<unsigned char>(text[at]);
    // Bytes past ASCII are letters of other scripts.
    return next < 0x80 && std::isalnum(next) == 0;
}

// "Canon EOS R5" stays as it is; "ILCE-7M3" of Sony becomes "Sony ILCE-7M3", and "Nikkor Z" of
// Nikon "Nikon Nikkor Z". A model without a maker is its own name.
std::string GearName(const std::string& maker, const std::string& model)
{
    const std::string_view start = std::string_view(model).substr(0, maker.size());
    const bool beginsWithMaker =
        maker.empty() || (EqualAnyCase(start, maker) && EndsAWord(model, maker.size()));
    return beginsWithMaker ? model : maker + " " + model;
}

optics::CameraFormat CameraOf(const lfCamera& camera)
{
    optics::CameraFormat format;
    format.source = optics::FormatSource::LensDatabase;
    format.maker = EnglishOrDefault(camera.Maker);
    format.model = camera.Model;
    format.displayName = Translation(camera.Model, "en");
    format.name = GearName(format.maker, format.model);
    format.mount = camera.Mount != nullptr ? camera.Mount : "";
    format.cropFactor = Decimal(camera.CropFactor);
    // lensfun records no camera's aspect ratio: 3:2, the common one.
    const optics::SensorSize sensor = optics::SensorSizeFor(format.cropFactor, 1.5);
    format.sensorWidthMm = sensor.widthMm;
    format.sensorHeightMm = sensor.heightMm;
    return format;
}

Lens LensOf(const lfLens& lens)
{
    Lens plain;
    plain.name = GearName(EnglishOrDefault(lens.Maker), lens.Model);
    for (char** mount = lens.Mounts; mount != nullptr && *mount != nullptr; ++mount)
        plain.mounts.emplace_back(*mount);
    plain.shortestFocalMm = Decimal(lens.MinFocal);
    plain.longestFocalMm = Decimal(lens.MaxFocal);
    plain.widestFNumber = Decimal(lens.MinAperture);
    return plain;
}

// The database lists a lens once for each crop factor it was measured at: one entry each, made
// for every mount any of them names.
void MergeInto(Lens& kept, const Lens& same)
{
    for (const std::string& mount : same.mounts) {
        if (std::ranges::find(kept.mounts, mount) == kept.mounts.end())
            kept.mounts.push_back(mount);
    }
    if (kept.widestFNumber == 0.0)
        kept.widestFNumber = same.widestFNumber;
}

// A camera or lens of this name, any case: the names are what the user chooses by.
auto Named(const std::string& name)
{
    return [&name](const auto& entry) { return EqualAnyCase(entry.name, name); };
}

template <typename Entry> void SortByName(std::vector<Entry>& entries)
{
    std::ranges::stable_sort(entries, LessAnyCase, &Entry::name);
}

std::vector<optics::CameraFormat> CamerasOf(const lfDatabase& database)
{
    std::vector<optics::CameraFormat> cameras;
    for (const lfCamera* const* camera = database.GetCameras(); *camera != nullptr; ++camera) {
        optics::CameraFormat format = CameraOf(**camera);
        if (std::ranges::none_of(cameras, Named(format.name)))
            cameras.push_back(std::move(format));
    }
    SortByName(cameras);
    return cameras;
}

std::vector<Lens> LensesOf(const lfDatabase& database)
{
    std::vector<Lens> lenses;
    for (const lfLens* const* lens = database.GetLenses(); *lens != nullptr; ++lens) {
        // lensfun takes a lens whose focal length neither the file nor its name gives; it could
        // not set the calculator's.
        if ((*lens)->MinFocal <= 0.0f)
            continue;
        Lens plain = LensOf(**lens);
        const auto kept = std::ranges::find_if(lenses, Named(plain.name));
        if (kept == lenses.end())
            lenses.push_back(std::move(plain));
        else
            MergeInto(*kept, plain);
    }
    SortByName(lenses);
    return lenses;
}

std::vector<std::pair<std::string, std::vector<std::string>>>
CompatibleMountsOf(const lfDatabase& database)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> compatible;
    for (const lfMount* const* mount = database.GetMounts(); *mount != nullptr; ++mount) {
        std::vector<std::string> takes;
        for (char** other = (*mount)->Compat; other != nullptr && *other != nullptr; ++other)
            takes.emplace_back(*other);
        if (!takes.empty())
            compatible.emplace_back(std::string((*mount)->Name), std::move(takes));
    }
    return compatible;
}

DatabaseContents Unread(std::string problem)
{
    DatabaseContents contents;
    contents.problem = std::move(problem);
    return contents;
}

} // namespace

DatabaseContents ReadLensfunFolder(const std::string& folder)
{
    const std::vector<std::filesystem::path> files = DatabaseFiles(folder);
    if (files.empty())
        return Unread(kNotInstalled);
    lfDatabase database;
    {
        const QuietGlibWarnings quiet;
        for (const std::filesystem::path& file : files) {
            const std::optional<std::string> bytes = WellFormedFile(file);
            if (!bytes || database.Load(file.c_str(), bytes->data(), bytes->size()) != LF_NO_ERROR)
                return Unread("The lens database file '" + file.string() + "' could not be read.");
        }
    }
    return {{}, CamerasOf(database), LensesOf(database), CompatibleMountsOf(database)};
}

} // namespace gear
