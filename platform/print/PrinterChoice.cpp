#include "platform/print/PrinterChoice.h"

#include <algorithm>

std::string PrinterChoice::JobOption(const std::string& name) const
{
    // The last one set holds, as for CUPS.
    const auto found = std::find_if(jobOptions.rbegin(), jobOptions.rend(),
                                    [&name](const auto& option) { return option.first == name; });
    return found == jobOptions.rend() ? std::string() : found->second;
}
