#pragma once

// The calculator's result as its diagram draws it: the distances in the chosen unit, labelled
// with the user's number settings, the diffraction note of the format and the chosen stop, and a
// warning where the result describes no sharp picture (a subject inside the focal length, or
// beyond the reach of a close-up lens).

#include "controls/DofDiagram.h"
#include "optics/DepthOfField.h"
#include "optics/Diffraction.h"
#include "text/NumberFormatSettings.h"

// `result` is what the calculator computed from `input`.
DofDiagramPicture ResultDiagram(const optics::DofInput& input, const optics::DofResult& result,
                                const optics::DiffractionNote& note,
                                const text::NumberFormatSettings& settings);
