#pragma once

// A value the user gave, as the command line's messages show it: in single quotes.

#include <string>
#include <string_view>

namespace cli
{

inline std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

} // namespace cli
