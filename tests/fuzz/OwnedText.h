#pragma once

// A text in a buffer of its own, exactly as long, so that the address sanitizer sees a read past
// its end (a std::string has a terminator there that hides it).

#include <string_view>
#include <vector>

class OwnedText
{
public:
    explicit OwnedText(std::string_view text) : m_bytes(text.begin(), text.end()) {}
    std::string_view View() const { return {m_bytes.data(), m_bytes.size()}; }

private:
    std::vector<char> m_bytes;
};
