/*
 * Copies a template once from left to right, putting the given values in place of its conversions;
 * inserted text is not scanned again.
 */
#include "text/FillTemplate.h"

namespace text
{

std::string FillTemplate(std::string_view format, std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(format.size());
    auto next = values.begin();
    for (std::size_t k = 0; k < format.size(); ++k) {
        const char c = format[k];
        // A '%' at the very end is paired with '\0', matches no conversion and is copied.
        const char conversion = k + 1 < format.size() ? format[k + 1] : '\0';
        if (c == '%' && conversion == '%') {
            filled += '%';
            ++k;
        } else if (c == '%' && (conversion == 'd' || conversion == 's') && next != values.end()) {
            filled += *next++;
            ++k;
        } else {
            filled += c;
        }
    }
    return filled;
}

} // namespace text
