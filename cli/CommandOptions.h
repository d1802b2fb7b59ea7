#pragma once

// The calculator's choices as the commands read them from their options: the camera, the unit,
// the circle of confusion and the fields typed as into the calculator. A value that is not one is
// refused with a UsageError naming it.

#include "charts/ChartBuilders.h"
#include "cli/Options.h"
#include "optics/ApertureSteps.h"
#include "optics/DistanceUnit.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli
{

inline constexpr std::string_view kDefaultCocReference = "0.0310";

std::string Lowercase(std::string_view text);

// A name of the calculator's unit list, in any case.
optics::DistanceUnit ParseUnit(std::string_view text);

// The steps the plan picks its stops from: a name of kApertureStepNames, in any case.
optics::ApertureSteps ParseApertureSteps(std::string_view text);

// An f-stop as the calculator takes it, with the label a plan's header names it by.
struct CalculatorFStop {
    std::string label; // "f/5.6"
    double fNumber = 0.0;
};

// A stop of the calculator's list, else of the third or half stops, named as f/N by its value
// ("f/5.6", "F/5.60", "f/7.1"), at the stop's exact f-number; any other f/N, or a plain number,
// as that f-number.
CalculatorFStop ParseCalculatorFStop(std::string_view text);

// A value as typed into one of the calculator's fields; empty when the field would be.
std::optional<double> ReadCalculatorField(std::string_view option, std::string_view text);

// What the calculator hands to a chart: --unit, and the circle of confusion of --camera (or
// --sensor) with --coc-ref.
charts::ChartInputs ChartInputsOf(const Options& options);

} // namespace cli
