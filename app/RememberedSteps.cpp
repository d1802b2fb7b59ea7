/*
 * Keeps the chosen aperture steps between runs as a name from kApertureStepNames, under one group
 * and key that reading and writing share.
 */
#include "app/RememberedSteps.h"

#include "platform/system/RememberedChoices.h"

#include <algorithm>
#include <string>

namespace
{

constexpr std::string_view kGroup = "ApertureSteps";
constexpr std::string_view kKey = "steps";

} // namespace

optics::ApertureSteps RecallApertureSteps()
{
    const RememberedValues values = Recall(kGroup);
    const auto kept = values.find(kKey);
    if (kept == values.end())
        return optics::ApertureSteps::Whole;
    const auto& names = optics::kApertureStepNames;
    // A name's position in the table is its enum value, so both must keep the same order.
    const auto name = std::find(names.begin(), names.end(), kept->second);
    return name == names.end() ? optics::ApertureSteps::Whole
                               : static_cast<optics::ApertureSteps>(name - names.begin());
}

void RememberApertureSteps(optics::ApertureSteps steps)
{
    // The steps index the table unchecked.
    Remember(kGroup, {{std::string(kKey),
                       std::string(optics::kApertureStepNames[static_cast<std::size_t>(steps)])}});
}
