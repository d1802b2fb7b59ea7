/*
 * Turns a computed focus stack into what is shown and printed: a table of frames, notes and a
 * header. PlanInputsFor first gathers the values that the notes and the header draw on. The stack
 * itself comes from the caller, in millimetres, and is converted to the chosen unit only as each
 * text is written. The notes are made separately and handed to StackPlanHeader, which prints them
 * last.
 */
#include "charts/StackPlan.h"

#include "charts/ChartLists.h"
#include "optics/DepthOfField.h"
#include "optics/Diffraction.h"
#include "optics/FocusReach.h"
#include "text/ClassicNumberText.h"

#include <cmath>

namespace charts
{
namespace
{

constexpr int kDistanceDecimals = 4; // as the depth-of-field chart
constexpr int kMostDistanceDecimals = 6;

// Compares the formatted texts, since rounding decides what a reader can tell apart. Only
// neighbouring frames are compared, and a stack of no or one frame passes.
bool FocusesReadApart(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit,
                      int decimals)
{
    for (std::size_t k = 1; k < frames.size(); ++k) {
        if (text::FormatFixed(optics::ToUnit(frames[k - 1].focusMm, unit), decimals) ==
            text::FormatFixed(optics::ToUnit(frames[k].focusMm, unit), decimals))
            return false;
    }
    return true;
}

} // namespace

double PlanInputs::FarthestFocusMm() const
{
    // The qualification matters: the member hides the free function of the same name, so a plain
    // call would find the member, which takes no argument.
    return optics::FarthestFocusMm(diopter);
}

PlanInputs PlanInputsFor(const ChartInputs& chart, double focalLengthMm, std::string diopterText,
                         double diopter)
{
    // The steps field is not set here and stays at Whole until the caller changes it.
    PlanInputs inputs;
    inputs.unit = chart.unit;
    inputs.circleOfConfusionMm = chart.circleOfConfusionMm;
    inputs.unitsText = chart.unitsText;
    inputs.cameraName = chart.cameraName;
    inputs.circleOfConfusionText = chart.circleOfConfusionText;
    // Calculations use the lens combined with the close-up lens, while focalLengthText below names
    // the lens alone.
    inputs.effectiveFocalMm = optics::EffectiveFocalLength(focalLengthMm, diopter);
    inputs.diopter = diopter;
    inputs.focalLengthText = LensText(focalLengthMm);
    // A typed "0" must not reach the header, which takes any non-empty text as a close-up lens to
    // print.
    if (diopter != 0.0)
        inputs.diopterText = std::move(diopterText);
    return inputs;
}

int StackDistanceDecimals(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit)
{
    int decimals = kDistanceDecimals;
    // Foci of 1.00001 and 1.00004 both read 1.0000 at four decimals, so five are used. At six the
    // search ends unchecked, and closer foci may still read the same.
    while (decimals < kMostDistanceDecimals && !FocusesReadApart(frames, unit, decimals))
        ++decimals;
    return decimals;
}

ChartTable BuildStackTable(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit,
                           int width)
{
    // Whole pixels: a width of 503 gives five columns of 100 and leaves 3 unused.
    const int columnWidth = width / 5;
    ChartTable table({{"Frame", columnWidth},
                      {"Focus", columnWidth},
                      {"Near", columnWidth},
                      {"Far", columnWidth},
                      {"DOF", columnWidth}});
    table.Reserve(frames.size());
    // One count for the whole table, so a single close pair of frames lengthens the distances in
    // all rows.
    const int decimals = StackDistanceDecimals(frames, unit);
    ChartRowWriter row;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        const optics::StackFrame& frame = frames[k];
        row.AppendCell(std::to_string(k + 1));
        row.AppendFixedCell(optics::ToUnit(frame.focusMm, unit), decimals);
        const double nearLimit = optics::ToUnit(frame.limits.nearMm, unit);
        row.AppendFixedCell(nearLimit, decimals);
        // With no finite far limit the depth is infinite too, and farMm is not read.
        if (frame.limits.farIsInfinite) {
            row.AppendCell(optics::kInfinityText);
            row.AppendCell(optics::kInfinityText);
        } else {
            const double farLimit = optics::ToUnit(frame.limits.farMm, unit);
            row.AppendFixedCell(farLimit, decimals);
            // Taken from the unrounded limits, so the last digit can differ from the printed Far
            // minus Near: 1.00004 and 2.00006 print as 1.0000 and 2.0001, but the depth as 1.0000.
            row.AppendFixedCell(farLimit - nearLimit, decimals);
        }
        table.AppendRow(row.Take());
    }
    return table;
}

std::vector<std::string> StackNotes(const optics::FocusStack& stack, std::string_view stopLabel,
                                    double stopFNumber, const PlanInputs& inputs,
                                    const text::NumberFormatSettings& settings)
{
    std::vector<std::string> notes;
    const double diffractionLimit = optics::DiffractionLimitFNumber(inputs.circleOfConfusionMm);
    // A stop exactly at the limit gets no note.
    if (stopFNumber > diffractionLimit)
        notes.push_back(optics::StopPastLimitNote(stopLabel, stopFNumber, diffractionLimit));
    if (stack.stopsAtReach) {
        // These two notes go together and in this order: "there" in the second refers to the reach
        // named in the first. Frames are numbered from 1, so the count is also the last frame's
        // number.
        notes.push_back(optics::BeyondReachSentence(inputs.diopter, inputs.unit, settings));
        notes.push_back("The list stops there, at frame " + std::to_string(stack.frames.size()) +
                        ".");
    }
    if (stack.frames.size() > optics::kMostFramesByHand)
        notes.push_back("This stack has " + std::to_string(stack.frames.size()) +
                        " frames: for so many, a focusing rail or a macro stacking tool is the "
                        "better tool.");
    return notes;
}

std::string ZoneText(const optics::SharpZone& zone, optics::DistanceUnit unit)
{
    const std::string farText =
        zone.farIsInfinite ? std::string(optics::kInfinityText)
                           : text::FormatFixed(optics::ToUnit(zone.farMm, unit), kDistanceDecimals);
    return text::FormatFixed(optics::ToUnit(zone.nearMm, unit), kDistanceDecimals) + " to " +
           farText;
}

std::string OverlapText(double overlap)
{
    // std::round takes halves away from zero, so a share of 0.125 becomes 13 %.
    return text::FormatFixed(std::round(overlap * 100.0), 0) + " %";
}

std::string StackPlanHeader(const PlanInputs& inputs, std::string_view fStopLabel,
                            const optics::SharpZone& zone, double overlap,
                            std::span<const std::string> notes)
{
    std::string header = "Mirsek.DOF\r\nFocus Stacking Plan\r\n\r\n";
    header.append("Units = ").append(inputs.unitsText).append("\r\n");
    header.append("Camera = ").append(inputs.cameraName).append("\r\n");
    header.append("Focal Length = ").append(inputs.focalLengthText).append(" mm\r\n");
    if (!inputs.diopterText.empty())
        header.append("Close-up Lens = ").append(inputs.diopterText).append(" diopters\r\n");
    header.append("Circle of Confusion = ").append(inputs.circleOfConfusionText).append(" mm\r\n");
    header.append("F-stop = ").append(fStopLabel).append("\r\n");
    header.append("Sharp Zone = ").append(ZoneText(zone, inputs.unit)).append("\r\n");
    header.append("Overlap = ").append(OverlapText(overlap)).append("\r\n");
    // A note goes in as it is, so it must hold no line break if it is to stay on one line.
    for (const std::string& note : notes)
        header.append("Note = ").append(note).append("\r\n");
    return header;
}

std::string TooManyFramesMessage(std::size_t frameCount)
{
    return "This stack needs " + std::to_string(frameCount) + " frames, more than the " +
           std::to_string(optics::kMaxStackFrames) +
           " a plan lists. Choose a larger f-number or a shorter zone.";
}

} // namespace charts
