#pragma once

// The entries of the selection lists the chart dialogs offer.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace charts
{

// The lens focal lengths, 3.0 to 300.0 in half millimetres and then the long lenses to 1200.0:
// 613 texts. The calculator's focal length list holds the same texts.
std::vector<std::string> MakeLensList();

// A focal length as the lens list writes it, "24.0", or with the decimals it needs, "24.25".
std::string LensText(double focalLengthMm);

// The distance steps 0.05 to 10.00: 200 texts.
std::vector<std::string> MakeIncrementList();

// The step selected when the depth-of-field chart opens.
inline constexpr std::string_view kInitialIncrement = "1.00";

// The most entries a distance list holds. A large range with a small step would otherwise ask for
// billions of entries.
inline constexpr std::size_t kMaxDistanceEntries = 100'000;

struct DistanceList {
    std::vector<std::string> entries; // "%0.2f" texts
    bool reachedLimit = false;        // stopped at the maximum before passing the end
};

// From start, adding step while the accumulated value stays at or below end; the start is always
// listed. Stops after `maxEntries` entries and says so.
DistanceList MakeDistanceList(std::string_view startText, std::string_view endText,
                              std::string_view stepText, std::size_t maxEntries);

} // namespace charts
