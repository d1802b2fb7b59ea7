#pragma once

// How the command line's messages look: every line starts with the program's name, and a value
// the user gave stands in single quotes.

#include <string>
#include <string_view>

namespace cli
{

inline constexpr std::string_view kMessagePrefix = "mirsekdof-cli: ";

inline std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

} // namespace cli
