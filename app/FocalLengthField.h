#pragma once

// The calculator's focal length: an entry of its list or a length the user typed into it, and
// the length a chosen lens gives.

#include "gear/LensDatabase.h"
#include "platform/controls/ComboBox.h"

#include <optional>
#include <string_view>

inline constexpr double kShortestFocalMm = 1.0;
inline constexpr double kLongestFocalMm = 2000.0;

// The focal length `text` gives, in the user's number format or the list's; nothing when it is
// no number or lies outside kShortestFocalMm … kLongestFocalMm.
std::optional<double> ReadFocalLength(std::string_view text);

// Selects the entry `text`, or types `text` into the field where the list has no such entry.
void ShowFocalLength(CComboBox& list, std::string_view text);

// What the focal length becomes with `lens`: a prime's own; on a zoom `current` where the zoom
// reaches it, else the nearer end of its range (the shorter one without a current length).
double FocalLengthWithLens(const gear::Lens& lens, std::optional<double> current);
