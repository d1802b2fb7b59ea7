/*
 * Reads the number settings from the locale that the environment names, without changing the
 * process locale; if none can be created, the defaults are returned.
 */
#include "text/UserLocale.h"

#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace text
{

NumberFormatSettings UserNumberFormatSettings()
{
    NumberFormatSettings settings;
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{})
        return settings;
    const std::string_view decimal = nl_langinfo_l(RADIXCHAR, user);
    if (!decimal.empty())
        settings.decimalSeparator = decimal;
    settings.thousandSeparator = nl_langinfo_l(THOUSEP, user);
    // Only the first group size counts, repeated: "3;2" groups by threes.
    const int firstGroup = nl_langinfo_l(GROUPING, user)[0];
    // GROUPING holds byte values, not characters; 0 or anything above 9, such as CHAR_MAX, turns
    // grouping off.
    settings.grouping = firstGroup > 0 && firstGroup <= 9 ? firstGroup : 0;
    freelocale(user);
    return settings;
}

} // namespace text
