#pragma once

// Printf-style templates filled with texts: the page-number format the user types, and the
// print job's status lines.

#include <initializer_list>
#include <string>
#include <string_view>

namespace text
{

// Each "%d" or "%s" of `format` takes the next of `values`, "%%" gives one '%'. Anything else
// after a '%', and a "%d" or "%s" beyond the values, stays as written: a template typed by the
// user never reads more than it was given.
//     FillTemplate("Page %d of %d", {"2", "7"}) == "Page 2 of 7"
std::string FillTemplate(std::string_view format, std::initializer_list<std::string_view> values);

} // namespace text
