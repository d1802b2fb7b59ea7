#pragma once

// The hyperfocal and depth-of-field charts as tables of texts, computed from the selections of a
// chart dialog and the values the calculator hands over. The optics are the calculator's, with
// the exact f-numbers of FStopTable, no close-up lens and fixed '.' texts.

#include "charts/ChartTable.h"
#include "charts/DofCurves.h"
#include "charts/FStopTable.h"
#include "optics/DistanceUnit.h"

#include <span>
#include <string>

namespace charts
{

// What a chart dialog receives from the calculator.
struct ChartInputs {
    optics::DistanceUnit unit = optics::DistanceUnit::Feet; // of every distance read or shown
    double circleOfConfusionMm = 0.0;  // the reference divided by the format's crop factor
    double focalLengthMm = 0.0;        // depth-of-field chart only
    std::string unitsText;             // "feet", shown and printed
    std::string cameraName;            // the format's name, printed
    std::string circleOfConfusionText; // "%0.4f" of the circle of confusion
    std::string focalLengthText;       // depth-of-field chart only, as the lens list shows it
};

// The label of the depth-of-field chart's closing row of hyperfocal distances.
inline constexpr std::string_view kHyperfocalRowLabel = "Hyperfocal";

// Columns "Focal Length", then "<f-stop> HF" and "<f-stop> NF" for every selected f-stop; one row
// for every selected lens text. `width` is the client width of the list that shows the chart.
// Selections come in list order.
ChartTable BuildHyperfocalTable(std::span<const std::string> lensTexts,
                                std::span<const FStopEntry> fStops, const ChartInputs& inputs,
                                int width);

// Columns "Distance", then "<f-stop> Near", "Far" and "DOF" for every selected f-stop; one row
// for every selected distance text and a closing "Hyperfocal" row. Given `curves`, fills them
// with the numbers behind the Near and Far columns and the closing row, to draw the chart with;
// the table alone costs less.
ChartTable BuildDofTable(std::span<const std::string> distanceTexts,
                         std::span<const FStopEntry> fStops, const ChartInputs& inputs, int width,
                         DofCurves* curves = nullptr);

} // namespace charts
