#pragma once

// The sizes of paper a printer takes, by the names people give them ("A4", "Letter", "Legal").

#include <optional>
#include <string>
#include <string_view>

// The key of the paper size named `name` ("a4" and "A4" give "A4"); none for a name no paper
// size has.
std::optional<std::string> PaperSizeKey(std::string_view name);

// The paper of the user's locale: Letter where the locale measures in US units, A4 elsewhere.
std::string LocalePaperSizeKey();
