#pragma once

#include "optics/FStopEntry.h"

#include <array>

namespace charts
{

using optics::FStopEntry;

// The 36 apertures both chart dialogs offer, in third and half stops from f/1.1 to f/90.
extern const std::array<FStopEntry, 36> FStopTable;

} // namespace charts
