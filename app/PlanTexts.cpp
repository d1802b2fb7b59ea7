/*
 * Turns computed plans, held in millimetres, into the texts and the diagram data the sharp zone
 * window shows. Distances are converted to the chosen unit first and then formatted, either for
 * reading in the user's number format or for typing into a field. An infinite far end is carried
 * as a flag beside the number, and both the texts and the diagram zones test that flag before
 * touching the distance.
 */
#include "app/PlanTexts.h"

#include "charts/StackPlan.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

namespace
{

constexpr int kDecimals = 4;
// A screen reader reads out this many frames of a plan, then how many more there are.
constexpr std::size_t kFramesDescribed = 12;

// Rounds to the given decimals first and localises the result with the same count, so both steps
// have to receive the same value.
std::string LocalDistance(double mm, optics::DistanceUnit unit,
                          const text::NumberFormatSettings& settings, int decimals = kDecimals)
{
    return text::FormatLocalNumber(text::FormatFixed(optics::ToUnit(mm, unit), decimals), decimals,
                                   settings);
}

std::string FarText(const optics::DofLimits& limits, optics::DistanceUnit unit,
                    const text::NumberFormatSettings& settings, int decimals = kDecimals)
{
    return limits.farIsInfinite ? std::string(optics::kInfinityText)
                                : LocalDistance(limits.farMm, unit, settings, decimals);
}

StackDiagramZone DiagramZone(double nearMm, double farMm, bool farIsInfinite,
                             optics::DistanceUnit unit)
{
    // With an infinite far end farMm is not converted; 0.0 fills the place and the flag tells the
    // diagram to disregard it.
    return {optics::ToUnit(nearMm, unit), farIsInfinite ? 0.0 : optics::ToUnit(farMm, unit),
            farIsInfinite};
}

} // namespace

// plan.stop is an index, so `stops` has to be the same list the plan was made from. Without a
// stop, its label and both limits stay empty while focus and f-number are still filled.
ZoneAnswerTexts AnswerTexts(const optics::ZonePlan& plan, std::span<const optics::FStopEntry> stops,
                            optics::DistanceUnit unit, const text::NumberFormatSettings& settings)
{
    ZoneAnswerTexts texts;
    texts.focus = LocalDistance(plan.exact.focusMm, unit, settings);
    texts.fNumber =
        "f/" + text::FormatLocalNumber(text::FormatFixed(plan.exact.fNumber, 2), 2, settings);
    if (plan.stop) {
        texts.stop = stops[*plan.stop].label;
        texts.nearLimit = LocalDistance(plan.limitsAtStop.nearMm, unit, settings);
        texts.farLimit = FarText(plan.limitsAtStop, unit, settings);
    }
    return texts;
}

std::string JoinedSentences(std::span<const std::string> sentences)
{
    std::string joined;
    // The space goes before each sentence but the first, so an empty list gives an empty text and
    // no blank is left at the end.
    for (const std::string& sentence : sentences)
        joined.append(joined.empty() ? "" : " ").append(sentence);
    return joined;
}

// Only the decimal point is exchanged and no digit grouping is added: with a comma as separator,
// 1234.5 becomes "1234,5000".
std::string TypedDistanceText(double distance, const text::NumberFormatSettings& settings)
{
    std::string typed = text::FormatFixed(distance, kDecimals);
    const std::size_t point = typed.find('.');
    if (point != std::string::npos)
        typed.replace(point, 1, settings.decimalSeparator);
    return typed;
}

StackDiagramPicture StackPicture(const optics::FocusStack& stack, const optics::SharpZone& zone,
                                 optics::DistanceUnit unit,
                                 const text::NumberFormatSettings& settings)
{
    StackDiagramPicture picture;
    picture.wanted = DiagramZone(zone.nearMm, zone.farMm, zone.farIsInfinite, unit);
    picture.description = std::to_string(stack.frames.size()) + " frames.";
    // As many decimals as the shot list, so that no two frames are read out alike.
    const int decimals = charts::StackDistanceDecimals(stack.frames, unit);
    // Each frame goes into the picture, but only the first twelve are described. Frames count from
    // 1 in the text, so k = 0 is read out as "Frame 1".
    for (std::size_t k = 0; k < stack.frames.size(); ++k) {
        const optics::StackFrame& frame = stack.frames[k];
        picture.frames.push_back(
            DiagramZone(frame.limits.nearMm, frame.limits.farMm, frame.limits.farIsInfinite, unit));
        if (k < kFramesDescribed)
            picture.description += " Frame " + std::to_string(k + 1) + ": " +
                                   LocalDistance(frame.limits.nearMm, unit, settings, decimals) +
                                   " to " + FarText(frame.limits, unit, settings, decimals) + ".";
    }
    // With 15 frames the description ends in "3 more frames follow."; with exactly twelve nothing
    // is added.
    if (stack.frames.size() > kFramesDescribed)
        picture.description +=
            " " + std::to_string(stack.frames.size() - kFramesDescribed) + " more frames follow.";
    return picture;
}
