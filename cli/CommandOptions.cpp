#include "cli/CommandOptions.h"

#include "cli/CameraOptions.h"
#include "cli/ListEntries.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "optics/CalculatorFStops.h"
#include "optics/DepthOfField.h"
#include "text/ClassicNumberText.h"

#include <algorithm>

namespace cli
{
namespace
{

// The most characters the calculator's distance and close-up lens fields hold.
constexpr std::size_t kCalculatorFieldLength = 29;

} // namespace

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

optics::DistanceUnit ParseUnit(std::string_view text)
{
    const std::string wanted = Lowercase(text);
    for (std::size_t code = 0; code < optics::kDistanceUnitNames.size(); ++code) {
        if (optics::kDistanceUnitNames[code] == wanted)
            return static_cast<optics::DistanceUnit>(code);
    }
    throw UsageError("unknown unit " + Quoted(text) + " (feet, inches, meters or centimeters)");
}

CalculatorFStop ParseCalculatorFStop(std::string_view text)
{
    const std::optional<std::string_view> labelled = FStopNumber(text);
    if (labelled) {
        const ValueList stops(LabelsOf(optics::CalculatorFStops), EntryValues::FStops, "f-stop");
        if (const std::optional<std::size_t> index = stops.Find(text)) {
            const optics::FStopEntry& stop = optics::CalculatorFStops[*index];
            return {std::string(stop.label), text::ReadDouble(stop.fNumberText)};
        }
    }
    const std::string_view number = labelled.value_or(text);
    if (const std::optional<double> fNumber = ReadNumber(number, NumberRange::Positive))
        return {"f/" + std::string(number), *fNumber};
    throw NumberRefusal("--fstop", text, NumberRange::Positive);
}

std::optional<double> ReadCalculatorField(std::string_view option, std::string_view text)
{
    RequireFieldLength(option, text, kCalculatorFieldLength);
    if (text.empty())
        return std::nullopt;
    return RequireTypedNumber(option, text, NumberRange::Any);
}

charts::ChartInputs ChartInputsOf(const Options& options)
{
    const optics::CameraFormat camera = CameraOf(options);
    const double reference = RequireNumber(
        "--coc-ref", options.Get("coc-ref", kDefaultCocReference), NumberRange::Positive);
    charts::ChartInputs inputs;
    inputs.unit = ParseUnit(options.Required("unit"));
    inputs.unitsText = optics::kDistanceUnitNames[static_cast<std::size_t>(inputs.unit)];
    inputs.cameraName = camera.name;
    inputs.circleOfConfusionMm = optics::CircleOfConfusion(reference, camera.cropFactor);
    inputs.circleOfConfusionText = text::FormatFixed(inputs.circleOfConfusionMm, 4);
    return inputs;
}

} // namespace cli
