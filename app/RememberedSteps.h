#pragma once

// The aperture steps the calculator offers, kept with the program's remembered choices
// (RememberedChoices.h) for the next start. Nothing or something unknown there is whole stops.

#include "optics/ApertureSteps.h"

optics::ApertureSteps RecallApertureSteps();
void RememberApertureSteps(optics::ApertureSteps steps);
