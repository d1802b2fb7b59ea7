/*
 * Finds list entries by numeric value instead of by spelling. A ValueList reads its texts once
 * into values kept at the same indices, and later lookups read the user's text in the same way and
 * compare numbers. Find and Require look up a single entry, Select a whole set; a value that names
 * no entry ends in Unknown, which words the refusal from the neighbouring entries. The free
 * functions prepare the texts that such a list is built from.
 */
#include "cli/ListEntries.h"

#include "cli/CommandOptions.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"

#include <limits>
#include <unordered_set>

namespace cli
{
namespace
{

// Matched in exactly this case, unlike the f-stop prefix.
constexpr std::string_view kAll = "all";
// Kept in lower case, since FStopNumber lowercases the text before comparing.
constexpr std::string_view kFStopPrefix = "f/";

// The entries on either side of a value.
struct Neighbours {
    // Both are indices into the values, empty when no entry lies on that side.
    std::optional<std::size_t> below;
    std::optional<std::size_t> above;
};

// By value, not by place: a distance list starts where the user said, so it need not be sorted.
Neighbours NeighboursOf(double value, std::span<const std::optional<double>> values)
{
    Neighbours neighbours;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!values[k])
            continue;
        const double entry = *values[k];
        // Strict comparisons leave an entry equal to `value` on neither side, and of equal entries
        // the first is kept. For 2.03 among 2.05, 1.95 and 2.00, below ends at 2.00 and above at
        // 2.05.
        if (entry < value && (!neighbours.below || entry > *values[*neighbours.below]))
            neighbours.below = k;
        if (entry > value && (!neighbours.above || entry < *values[*neighbours.above]))
            neighbours.above = k;
    }
    return neighbours;
}

} // namespace

ValueList::ValueList(std::vector<std::string_view> texts, EntryValues kind, std::string_view what)
    : m_texts(std::move(texts)), m_kind(kind), m_what(what)
{
    // Reads m_texts, since `texts` has been moved from. A text that is no number still adds an
    // empty value, which keeps both vectors in step by index.
    m_values.reserve(m_texts.size());
    for (const std::string_view text : m_texts)
        m_values.push_back(ValueOf(text));
}

std::optional<double> ValueList::ValueOf(std::string_view text) const
{
    // A text without the prefix is read as it stands, so "f/5.60" and "5.6" give the same value.
    if (m_kind == EntryValues::FStops)
        text = FStopNumber(text).value_or(text);
    return ReadNumber(text, NumberRange::Any);
}

std::optional<std::size_t> ValueList::Find(std::string_view text) const
{
    const std::optional<double> value = ValueOf(text);
    // Has to come before the loop: an empty value would compare equal to an entry that has no
    // value.
    if (!value)
        return std::nullopt;
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        // Exact equality is enough, because both sides come from the same reader: "2" and "2.00"
        // give the same double.
        if (m_values[k] == value)
            return k;
    }
    return std::nullopt;
}

std::size_t ValueList::Require(std::string_view text) const
{
    if (const std::optional<std::size_t> index = Find(text))
        return *index;
    throw Unknown(text);
}

std::vector<std::size_t> ValueList::Select(std::span<const std::string> requested) const
{
    // Sets of values keep the cost near one pass over the list plus one over the requests, instead
    // of a scan of the list for each request.
    std::unordered_set<double> listed;
    listed.reserve(m_values.size());
    for (const std::optional<double>& value : m_values) {
        if (value)
            listed.insert(*value);
    }
    bool all = false;
    std::unordered_set<double> wanted;
    for (const std::string& text : requested) {
        if (text == kAll) {
            // The loop goes on after 'all', so a wrong value beside it is still refused.
            all = true;
            continue;
        }
        const std::optional<double> value = ValueOf(text);
        if (!value || !listed.contains(*value))
            throw Unknown(text);
        wanted.insert(*value);
    }
    std::vector<std::size_t> selected;
    for (std::size_t k = 0; k < m_values.size(); ++k) {
        // A value requested twice selects its entry once, while entries of equal value are all
        // selected, where Find gives the first. 'all' also takes entries without a value; an empty
        // request selects nothing.
        if (all || (m_values[k] && wanted.contains(*m_values[k])))
            selected.push_back(k);
    }
    return selected;
}

UsageError ValueList::Unknown(std::string_view text) const
{
    std::string message = "unknown " + std::string(m_what) + " " + Quoted(text);
    // Dereferences without a check, so call it only with an index known to be set.
    const auto entry = [this](std::optional<std::size_t> index) {
        return std::string(m_texts[*index]);
    };
    if (const std::optional<double> value = ValueOf(text)) {
        const Neighbours neighbours = NeighboursOf(*value, m_values);
        if (neighbours.below && neighbours.above)
            message +=
                ": the nearest are " + entry(neighbours.below) + " and " + entry(neighbours.above);
        else if (neighbours.below || neighbours.above)
            message +=
                ": the nearest is " + entry(neighbours.below ? neighbours.below : neighbours.above);
    } else {
        // The text is no number, so the message gives the list's range instead: the nearest entry
        // above minus infinity is the smallest, the nearest below infinity the largest. With no
        // readable entries the message ends after the quoted text.
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        const std::optional<std::size_t> lowest = NeighboursOf(-kInfinity, m_values).above;
        const std::optional<std::size_t> highest = NeighboursOf(kInfinity, m_values).below;
        if (lowest && highest)
            message += ": the list runs from " + entry(lowest) + " to " + entry(highest);
    }
    return UsageError(message);
}

std::optional<std::string_view> FStopNumber(std::string_view text)
{
    // substr shortens to what is there, so a text of one character or none simply fails to match.
    // "f/" alone gives an empty number.
    if (Lowercase(text.substr(0, kFStopPrefix.size())) != kFStopPrefix)
        return std::nullopt;
    return text.substr(kFStopPrefix.size());
}

std::vector<std::string_view> TextsOf(std::span<const std::string> list)
{
    // The views point into the caller's strings, which must stay alive and unchanged while the
    // views are used.
    return std::vector<std::string_view>(list.begin(), list.end());
}

std::vector<std::string_view> LabelsOf(std::span<const optics::FStopEntry> stops)
{
    std::vector<std::string_view> labels;
    labels.reserve(stops.size());
    for (const optics::FStopEntry& stop : stops)
        labels.push_back(stop.label);
    return labels;
}

} // namespace cli
