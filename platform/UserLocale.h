#pragma once

// The number symbols of the user's locale, as the environment names it (LC_ALL, LC_NUMERIC,
// LANG), read anew on every call. When the locale cannot be read, the classic symbols.

#include <string>

// The sign of negative numbers. The C library's locales name none for numbers, so it is "-".
std::string GetUserNegativeSign();

// The decimal symbol, "," in a German locale.
std::string GetUserDecimalSymbol();
