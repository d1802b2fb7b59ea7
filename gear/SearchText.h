#pragma once

// What a photographer types to find a camera or a lens, matched the forgiving way: any case,
// punctuation ignored ("xt4" finds "X-T4"), and a word may run over the starts of consecutive
// words ("a7" finds "Alpha 7", "a7iii" finds "Alpha 7 III").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gear
{

// The words of a query, lower case and without punctuation; none for an empty query.
std::vector<std::string> QueryWords(std::string_view query);

// An entry's texts (a name, "maker display name", ...) prepared once for every search.
class SearchText
{
public:
    explicit SearchText(const std::vector<std::string_view>& texts);

    // How well the entry answers the query: 0 when every word is a whole word of it, more for
    // each word that only begins a word or lies inside one; none when a word is not found.
    std::optional<int> Rank(const std::vector<std::string>& queryWords) const;

private:
    std::vector<std::vector<std::string>> m_texts; // each text's words
};

} // namespace gear
