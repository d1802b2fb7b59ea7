/*
 * Reads the option values that several commands share and refuses the ones that do not fit. Names
 * are matched through ParseName, whose position in a list becomes an enum value; f-stops go
 * through the marked stops before they are read as plain numbers. ChartInputsOf combines these
 * readers into the inputs both chart commands start from.
 */
#include "cli/CommandOptions.h"

#include "cli/CameraOptions.h"
#include "cli/ListEntries.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "optics/DepthOfField.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <array>
#include <span>

namespace cli
{
namespace
{

// The most characters the calculator's distance and close-up lens fields hold.
constexpr std::size_t kCalculatorFieldLength = 29;

// "feet, inches or meters": the words a value may be, as a refusal lists them.
std::string InWords(std::span<const std::string_view> words)
{
    // For three words the loop adds "feet", then ", inches", then " or meters": the last word gets
    // " or ", those between get a comma, and a single word gets no separator.
    std::string listed;
    for (std::size_t k = 0; k < words.size(); ++k) {
        if (k > 0)
            listed += k + 1 == words.size() ? " or " : ", ";
        listed += words[k];
    }
    return listed;
}

// The place of `text` among `names`, in any case; refused as an unknown `what` otherwise.
std::size_t ParseName(std::string_view what, std::string_view text,
                      std::span<const std::string_view> names)
{
    // Only the typed text is lowered, so `names` must hold lower-case words; one with a capital
    // could never be matched.
    const auto found = std::find(names.begin(), names.end(), Lowercase(text));
    if (found == names.end())
        throw UsageError("unknown " + std::string(what) + " " + Quoted(text) + " (" +
                         InWords(names) + ")");
    return static_cast<std::size_t>(found - names.begin());
}

} // namespace

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

optics::DistanceUnit ParseUnit(std::string_view text)
{
    // The position in the list becomes the enum value, so kDistanceUnitNames must keep the order
    // of DistanceUnit.
    return static_cast<optics::DistanceUnit>(ParseName("unit", text, optics::kDistanceUnitNames));
}

optics::ApertureSteps ParseApertureSteps(std::string_view text)
{
    // Here too the list of names has to follow the order of the enum.
    return static_cast<optics::ApertureSteps>(
        ParseName("--stops", text, optics::kApertureStepNames));
}

// A labelled stop stands for the exact value behind its marking, a bare number for itself: "f/1.8"
// gives 1.7818, while "1.8" gives 1.8. Both come back with the label "f/1.8".
CalculatorFStop ParseCalculatorFStop(std::string_view text)
{
    const std::optional<std::string_view> labelled = FStopNumber(text);
    if (labelled) {
        // The whole stops first, whose "f/1.8" is 1.7818; thirds before halves, as more cameras
        // set them and both mark an f/13 of their own.
        constexpr std::array<optics::ApertureSteps, 3> kMarkedSteps = {optics::ApertureSteps::Whole,
                                                                       optics::ApertureSteps::Third,
                                                                       optics::ApertureSteps::Half};
        for (const optics::ApertureSteps steps : kMarkedSteps) {
            // The first set that marks the label wins, so the order of kMarkedSteps decides the
            // value when several sets share a label.
            const std::span<const optics::FStopEntry> stops = optics::StopsFor(steps);
            const ValueList marked(LabelsOf(stops), EntryValues::FStops, "f-stop");
            if (const std::optional<std::size_t> index = marked.Find(text))
                return {std::string(stops[*index].label),
                        text::ReadDouble(stops[*index].fNumberText)};
        }
    }
    // A label that no set marks falls through to here and is read as the number behind its prefix.
    const std::string_view number = labelled.value_or(text);
    if (const std::optional<double> fNumber = ReadNumber(number, NumberRange::Positive))
        return {"f/" + std::string(number), *fNumber};
    // The refusal quotes the text as it was typed, prefix included, not the part that was read.
    throw NumberRefusal("--fstop", text, NumberRange::Positive);
}

// Empty text is an empty field, not an error, and each caller decides what that means. Any number
// is accepted, sign included, so a range such as "above zero" is the caller's to check, as
// Calculate does for the distance.
std::optional<double> ReadCalculatorField(std::string_view option, std::string_view text)
{
    RequireFieldLength(option, text, kCalculatorFieldLength);
    if (text.empty())
        return std::nullopt;
    return RequireTypedNumber(option, text, NumberRange::Any);
}

// Fills all that the two chart commands have in common; the focal length is left to the caller.
charts::ChartInputs ChartInputsOf(const Options& options)
{
    const optics::CameraFormat camera = CameraOf(options);
    const double reference = RequireNumber(
        "--coc-ref", options.Get("coc-ref", kDefaultCocReference), NumberRange::Positive);
    charts::ChartInputs inputs;
    inputs.unit = ParseUnit(options.Required("unit"));
    // Taken from the list rather than from the option, so "FEET" is shown as "feet" in the chart's
    // header.
    inputs.unitsText = optics::kDistanceUnitNames[static_cast<std::size_t>(inputs.unit)];
    inputs.cameraName = camera.name;
    inputs.circleOfConfusionMm = optics::CircleOfConfusion(reference, camera.cropFactor);
    // Only the text is rounded to four decimals; the number beside it keeps its full precision for
    // the calculation.
    inputs.circleOfConfusionText = text::FormatFixed(inputs.circleOfConfusionMm, 4);
    return inputs;
}

} // namespace cli
