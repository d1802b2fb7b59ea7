#pragma once

#include <string_view>

namespace optics
{

// One aperture of a list: the label the photographer reads and the exact f-number as text.
// Computations always use the f-number text, never the label.
struct FStopEntry {
    std::string_view label;       // "f/5.6"
    std::string_view fNumberText; // "5.656854"
};

} // namespace optics
