/*
 * Asks the C library for the decimal symbol through a temporary locale object, so the program's
 * own locale stays as it is.
 */
#include "platform/UserLocale.h"

#include <langinfo.h>
#include <locale.h>

std::string GetUserNegativeSign()
{
    return "-";
}

std::string GetUserDecimalSymbol()
{
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t{});
    if (user == locale_t{})
        return ".";
    std::string symbol = nl_langinfo_l(RADIXCHAR, user);
    freelocale(user);
    return symbol.empty() ? "." : symbol;
}
