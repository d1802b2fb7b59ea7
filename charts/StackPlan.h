#pragma once

// A focus stack as a table and as a printed card: the frames in the calculator's unit, cells as
// the depth-of-field chart writes them, and the header that says what the plan was made for. The
// window and the command line show, write and print the same.

#include "charts/ChartBuilders.h"
#include "charts/ChartTable.h"
#include "optics/DistanceUnit.h"
#include "optics/FocusStack.h"

#include <span>
#include <string>
#include <string_view>

namespace charts
{

// What a plan is made for, as the calculator chose it.
struct PlanInputs {
    optics::DistanceUnit unit = optics::DistanceUnit::Feet;
    double effectiveFocalMm = 0.0; // the lens with the close-up lens
    double circleOfConfusionMm = 0.0;
    std::string unitsText;             // "feet"
    std::string cameraName;            // the format's name
    std::string focalLengthText;       // "50.0", as the lens list shows it
    std::string diopterText;           // as typed; empty for no close-up lens
    std::string circleOfConfusionText; // "%0.4f" of the circle of confusion
};

// The inputs of a chart with the lens: its text as the lens list shows it, and the close-up lens
// as typed with its power, which gives the effective focal length. A power of 0 is no close-up
// lens, and the header names none.
PlanInputs PlanInputsFor(const ChartInputs& chart, std::string focalLengthText,
                         std::string diopterText, double diopter);

// Columns "Frame", "Focus", "Near", "Far" and "DOF"; a row for each frame, numbered from 1.
// `width` is the client width of the list that shows the table.
ChartTable BuildStackTable(std::span<const optics::StackFrame> frames, optics::DistanceUnit unit,
                           int width);

// "1.0000 to Infinity": the zone's ends in `unit`, as the table writes distances.
std::string ZoneText(const optics::SharpZone& zone, optics::DistanceUnit unit);

// "20 %": an overlap share as a whole percentage.
std::string OverlapText(double overlap);

// "Mirsek.DOF", "Focus Stacking Plan", an empty line, then the units, camera, focal length (and
// close-up lens), circle of confusion, f-stop, sharp zone and overlap, each line ended by CR LF.
std::string StackPlanHeader(const PlanInputs& inputs, std::string_view fStopLabel,
                            const optics::SharpZone& zone, double overlap);

// What a plan of too many frames is told: how many, and how to need fewer.
std::string TooManyFramesMessage(std::size_t frameCount);

} // namespace charts
