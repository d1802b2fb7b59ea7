#pragma once

// A fuzz input cut into texts: the fields of a dialog one a line, or parts between separators.
// A field's line ends at a line feed that no carriage return stands before: CR LF stays in the
// line, as it is how the user starts a new line in a multi-line field.

#include <string>
#include <string_view>
#include <vector>

inline std::vector<std::string> InputLines(std::string_view input)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t k = 0; k < input.size(); ++k) {
        if (input[k] == '\n' && (k == 0 || input[k - 1] != '\r')) {
            lines.push_back(std::move(line));
            line.clear();
        } else {
            line += input[k];
        }
    }
    lines.push_back(std::move(line));
    return lines;
}

// Line `index`, empty past the last.
inline std::string_view LineAt(const std::vector<std::string>& lines, std::size_t index)
{
    return index < lines.size() ? std::string_view(lines[index]) : std::string_view();
}

// The parts of `text` between the separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}
