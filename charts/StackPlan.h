#pragma once

// A focus stack as a table and as a printed card: the frames in the calculator's unit, cells as
// the depth-of-field chart writes them, and the header that says what the plan was made for. The
// window and the command line show, write and print the same.

#include "charts/ChartBuilders.h"
#include "charts/ChartTable.h"
#include "optics/ApertureSteps.h"
#include "optics/DistanceUnit.h"
#include "optics/FocusStack.h"
#include "text/NumberFormatSettings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace charts
{

// What a plan is made for, as the calculator chose it.
struct PlanInputs {
    optics::DistanceUnit unit = optics::DistanceUnit::Feet;
    double effectiveFocalMm = 0.0; // the lens with the close-up lens
    double diopter = 0.0;          // the close-up lens's power; 0 for none
    double circleOfConfusionMm = 0.0;
    std::string unitsText;             // "feet"
    std::string cameraName;            // the format's name
    std::string focalLengthText;       // "50.0", as the lens list shows it
    std::string diopterText;           // as typed; empty for no close-up lens
    std::string circleOfConfusionText; // "%0.4f" of the circle of confusion
    // The stops the plan picks from: the calculator's steps.
    optics::ApertureSteps steps = optics::ApertureSteps::Whole;

    // The farthest distance the lens focuses on with its close-up lens.
    double FarthestFocusMm() const;
};

// The inputs of a chart with the lens of `focalLengthMm`, and the close-up lens as typed with its
// power, which gives the effective focal length. A power of 0 is no close-up lens, and the header
// names none.
PlanInputs PlanInputsFor(const ChartInputs& chart, double focalLengthMm, std::string diopterText,
                         double diopter);

// The decimals a stack's distances are written with: four, as the depth-of-field chart, or up
// to six where fewer would give two consecutive frames the same focus.
int StackDistanceDecimals(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit);

// Columns "Frame", "Focus", "Near", "Far" and "DOF"; a row for each frame, numbered from 1.
// `width` is the client width of the list that shows the table.
ChartTable BuildStackTable(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit,
                           int width);

// What a shot list at the stop of `stopLabel` and `stopFNumber` says besides its frames: where the
// stop is past the format's diffraction limit, where the list stops at the close-up lens's reach
// short of the zone, and where it has more frames than are shot by hand. Numbers as `settings`
// write them.
std::vector<std::string> StackNotes(const optics::FocusStack& stack, std::string_view stopLabel,
                                    double stopFNumber, const PlanInputs& inputs,
                                    const text::NumberFormatSettings& settings = {});

// "1.0000 to Infinity": the zone's ends in `unit`, as the table writes distances.
std::string ZoneText(const optics::SharpZone& zone, optics::DistanceUnit unit);

// "20 %": an overlap share as a whole percentage.
std::string OverlapText(double overlap);

// "Mirsek.DOF", "Focus Stacking Plan", an empty line, then the units, camera, focal length (and
// close-up lens), circle of confusion, f-stop, sharp zone and overlap, and a "Note = " line for
// each of `notes`, each line ended by CR LF.
std::string StackPlanHeader(const PlanInputs& inputs, std::string_view fStopLabel,
                            const optics::SharpZone& zone, double overlap,
                            std::span<const std::string> notes = {});

// What a plan of too many frames is told: how many, and how to need fewer.
std::string TooManyFramesMessage(std::size_t frameCount);

} // namespace charts
