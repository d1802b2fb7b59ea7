#include "gear/SearchText.h"

#include "gear/AsciiCase.h"

#include <algorithm>
#include <span>

namespace gear
{
namespace
{

// How well a query word matches, best first. An abbreviation runs over the starts of words and
// ends on a whole one ("a7" for "Alpha 7"): a photographer typing "a7" means the Alpha 7 before
// the PowerShot A70.
enum Grade { kWholeWord = 0, kAbbreviation = 1, kWordStart = 2, kInsideWord = 3 };

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// ASCII punctuation; bytes of other scripts are letters here.
bool IsPunctuation(char c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') ||
           (c >= '{' && c <= '~');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The dash of a focal range ("18-55mm") parts its two numbers, or "85" would find it; other
// punctuation is dropped, so "X-T4" reads as "xt4" and "f/1.8" as "f18".
bool PartsRange(std::string_view text, std::size_t at)
{
    return text[at] == '-' && at > 0 && at + 1 < text.size() && IsDigit(text[at - 1]) &&
           IsDigit(text[at + 1]);
}

// A focal length keeps its unit apart ("50mm" reads as "50" "mm"), so that "50" finds the 50 mm
// lenses as a whole word, before the 500 mm ones.
void AddWord(std::vector<std::string>& words, std::string word)
{
    constexpr std::string_view kMillimetres = "mm";
    const bool focalLength = word.size() > kMillimetres.size() && word.ends_with(kMillimetres) &&
                             std::all_of(word.begin(), word.end() - kMillimetres.size(), IsDigit);
    if (focalLength) {
        word.resize(word.size() - kMillimetres.size());
        words.push_back(std::move(word));
        word = kMillimetres;
    }
    if (!word.empty())
        words.push_back(std::move(word));
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || IsBlank(text[at]) || PartsRange(text, at)) {
            AddWord(words, std::move(word));
            word.clear();
        } else if (!IsPunctuation(text[at])) {
            word.push_back(LowerAscii(text[at]));
        }
    }
    return words;
}

std::optional<int> Better(std::optional<int> a, std::optional<int> b)
{
    if (!a || (b && *b < *a))
        return b;
    return a;
}

int PieceGrade(bool wholeWord, bool lastPiece)
{
    if (wholeWord)
        return kWholeWord;
    return lastPiece ? kWordStart : kAbbreviation;
}

// `query` cut into pieces that begin words.front(), the word after it, and so on: the best grade
// of any cut, a cut graded by its worst piece.
std::optional<int> PiecesGrade(std::string_view query, std::span<const std::string> words)
{
    if (query.empty())
        return kWholeWord;
    if (words.empty())
        return std::nullopt;
    const std::string& word = words.front();
    const auto [queryEnd, wordEnd] = std::ranges::mismatch(query, word);
    std::optional<int> best;
    for (auto length = static_cast<std::size_t>(queryEnd - query.begin()); length > 0; --length) {
        if (const std::optional<int> rest = PiecesGrade(query.substr(length), words.subspan(1)))
            best = Better(
                best, std::max(*rest, PieceGrade(length == word.size(), length == query.size())));
        if (best == kWholeWord)
            break;
    }
    return best;
}

std::optional<int> WordGrade(std::string_view query, const std::vector<std::string>& words)
{
    std::optional<int> best;
    for (std::size_t first = 0; first < words.size() && best != kWholeWord; ++first) {
        best = Better(best, PiecesGrade(query, std::span(words).subspan(first)));
        if (!best && words[first].find(query, 1) != std::string::npos)
            best = kInsideWord;
    }
    return best;
}

} // namespace

std::vector<std::string> QueryWords(std::string_view query)
{
    return Words(query);
}

SearchText::SearchText(const std::vector<std::string_view>& texts)
{
    for (std::string_view text : texts)
        m_texts.push_back(Words(text));
}

std::optional<int> SearchText::Rank(const std::vector<std::string>& queryWords) const
{
    int rank = 0;
    for (const std::string& query : queryWords) {
        std::optional<int> grade;
        for (const std::vector<std::string>& words : m_texts)
            grade = Better(grade, WordGrade(query, words));
        if (!grade)
            return std::nullopt;
        rank += *grade;
    }
    return rank;
}

} // namespace gear
