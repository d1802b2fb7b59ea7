/*
 * Turns a command's raw arguments into a map from option name to values, refusing with a
 * UsageError what the command's specs do not allow. The constructor makes all these checks, so the
 * getters only look names up; values stay text for the callers to parse.
 */
#include "cli/Options.h"

#include "cli/Messages.h"

#include <algorithm>

namespace cli
{

Options::Options(std::span<const std::string_view> args, std::span<const OptionSpec> known)
{
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view arg = args[k];
        if (!arg.starts_with("--"))
            throw UsageError("unexpected argument " + Quoted(arg));
        const std::size_t equals = arg.find('=');
        // In "--near=5" the '=' is at 6, so the name is the 4 characters from 2. The leading "--"
        // keeps equals at 2 or more, so the subtraction cannot wrap.
        const std::string_view name =
            arg.substr(2, equals == std::string_view::npos ? arg.npos : equals - 2);
        const auto spec = std::find_if(known.begin(), known.end(),
                                       [name](const OptionSpec& s) { return s.name == name; });
        if (spec == known.end())
            throw UsageError("unknown option --" + std::string(name));
        // Without '=' the next argument is taken whatever it looks like, so "--diopter -2" gives
        // "-2". A switch stores an empty string, which lets Has find it.
        std::string value;
        if (spec->isSwitch) {
            if (equals != std::string_view::npos)
                throw UsageError("--" + std::string(name) + " takes no value");
        } else if (equals != std::string_view::npos)
            value = arg.substr(equals + 1);
        else if (k + 1 < args.size())
            value = args[++k];
        else
            throw UsageError("--" + std::string(name) + " needs a value");
        std::vector<std::string>& values = m_values[std::string(name)];
        if (!values.empty() && !spec->repeatable)
            throw UsageError("--" + std::string(name) + " is given more than once");
        values.push_back(std::move(value));
    }
}

std::optional<std::string> Options::Get(std::string_view name) const
{
    const auto found = m_values.find(name);
    if (found == m_values.end())
        return std::nullopt;
    // The constructor either adds a value to an entry or throws, so front() exists.
    return found->second.front();
}

std::string Options::Get(std::string_view name, std::string_view fallback) const
{
    return Get(name).value_or(std::string(fallback));
}

std::string Options::Required(std::string_view name) const
{
    if (auto value = Get(name))
        return *value;
    throw UsageError("--" + std::string(name) + " is required");
}

const std::vector<std::string>& Options::All(std::string_view name) const
{
    static const std::vector<std::string> none;
    const auto found = m_values.find(name);
    return found == m_values.end() ? none : found->second;
}

} // namespace cli
