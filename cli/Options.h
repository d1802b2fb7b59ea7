#pragma once

// The options of one command, given as "--name value" or "--name=value", or as "--name" alone
// for a switch.

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cli
{

// Bad arguments; the message is the one line the user reads.
class UsageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct OptionSpec {
    std::string_view name;
    bool repeatable = false;
    bool isSwitch = false; // takes no value: given or not
};

class Options
{
public:
    // Throws UsageError for an unknown option, a missing value, a value given to a switch, a
    // stray argument or a single option given twice.
    Options(std::span<const std::string_view> args, std::span<const OptionSpec> known);

    std::optional<std::string> Get(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view fallback) const;
    std::string Required(std::string_view name) const;
    const std::vector<std::string>& All(std::string_view name) const;
    bool Has(std::string_view name) const { return m_values.contains(name); }

private:
    std::map<std::string, std::vector<std::string>, std::less<>> m_values;
};

} // namespace cli
