#pragma once

// The number settings of the user's locale, as the environment names it (LC_ALL, LC_NUMERIC,
// LANG).

#include "text/NumberFormatSettings.h"

namespace text
{

// The settings of the environment's locale, read anew on every call. The group size is the first
// one the locale names, repeated. The C library's locales name no sign for negative numbers, so
// it stays "-". When the locale is unknown, the classic settings.
NumberFormatSettings UserNumberFormatSettings();

} // namespace text
