#pragma once

// Texts the program shows in more than one place.

#include <string_view>

namespace res
{

// The maker's web address: the link of the about box and the footer of printed charts. A
// reserved example domain until the maker has a site of its own.
inline constexpr std::string_view kMakerWebAddress = "https://www.fotrima.example/mirsekdof";

} // namespace res
