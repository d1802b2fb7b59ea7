#pragma once

// Entries of a list named on the command line by their value, in any spelling the number reader
// takes: "2", "2.0" and "2.00" name the distance "2.00", "f/5.60" and "5.6" the stop "f/5.6". A
// value that names no entry is refused with the entries nearest to it.

#include "cli/Options.h"
#include "optics/FStopEntry.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli
{

// How the texts of a list read as values.
enum class EntryValues {
    Numbers, // "2.00"
    FStops,  // "f/5.6", or the number alone
};

// The texts of one list with their values, each read once, so that a list of many thousands of
// distances costs no more than reading it.
class ValueList
{
public:
    // `what` names an entry in messages: "distance". The texts must outlive the list.
    ValueList(std::vector<std::string_view> texts, EntryValues kind, std::string_view what);

    // The first entry of the value `text` names; nothing when no entry has it.
    std::optional<std::size_t> Find(std::string_view text) const;

    // Find, or a UsageError naming the entries nearest to the value:
    // "unknown distance '2.03': the nearest are 2.00 and 2.05".
    std::size_t Require(std::string_view text) const;

    // The entries `requested` names ('all' names every one), in list order whatever the order of
    // `requested`; Require's UsageError for a value that names none.
    std::vector<std::size_t> Select(std::span<const std::string> requested) const;

private:
    std::optional<double> ValueOf(std::string_view text) const;
    UsageError Unknown(std::string_view text) const;

    std::vector<std::string_view> m_texts;
    std::vector<std::optional<double>> m_values;
    EntryValues m_kind;
    std::string_view m_what;
};

// "5.6" of "f/5.6" or "F/5.6"; nothing for a text that does not start so.
std::optional<std::string_view> FStopNumber(std::string_view text);

std::vector<std::string_view> TextsOf(std::span<const std::string> list);
std::vector<std::string_view> LabelsOf(std::span<const optics::FStopEntry> stops);

// The entries of `list` at `indices`, in that order.
template <typename Entry>
std::vector<Entry> EntriesAt(std::span<const Entry> list, std::span<const std::size_t> indices)
{
    std::vector<Entry> entries;
    entries.reserve(indices.size());
    for (const std::size_t index : indices)
        entries.push_back(list[index]);
    return entries;
}

} // namespace cli
