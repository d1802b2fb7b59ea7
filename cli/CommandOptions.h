#pragma once

// The calculator's choices as the commands read them from their options: the camera, the unit,
// the circle of confusion and the fields typed as into the calculator. A value that is not one is
// refused with a UsageError naming it.

#include "charts/ChartBuilders.h"
#include "cli/Options.h"
#include "optics/CameraTable.h"
#include "optics/DistanceUnit.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli
{

inline constexpr std::string_view kDefaultCocReference = "0.0310";

std::string Lowercase(std::string_view text);

// A name from 'mirsekdof-cli cameras' in any case, or its index.
const optics::CameraInfo& ParseCamera(std::string_view text);

// A name of the calculator's unit list, in any case.
optics::DistanceUnit ParseUnit(std::string_view text);

// A value as typed into one of the calculator's fields; empty when the field would be.
std::optional<double> ReadCalculatorField(std::string_view option, std::string_view text);

// What the calculator hands to a chart: --unit, and the circle of confusion of --camera with
// --coc-ref.
charts::ChartInputs ChartInputsOf(const Options& options);

} // namespace cli
