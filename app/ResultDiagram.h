#pragma once

// The calculator's result as its diagram draws it: the distances in the chosen unit, labelled
// with the user's number settings, and the diffraction note of the format and the chosen stop.

#include "controls/DofDiagram.h"
#include "optics/DepthOfField.h"
#include "optics/Diffraction.h"
#include "text/NumberFormatSettings.h"

#include <string_view>

// `subject` is the distance the result was calculated for, in the result's unit `unitName`.
DofDiagramPicture ResultDiagram(const optics::DofResult& result, double subject,
                                std::string_view unitName, const optics::DiffractionNote& note,
                                const text::NumberFormatSettings& settings);
