#pragma once

// What one fuzz input showed: the properties it broke, in words. The fuzzers abort on an input
// that broke any, so libFuzzer keeps it; the corpus replay test fails with their names.

#include <string>
#include <string_view>
#include <vector>

class BrokenProperties
{
public:
    // Notes `property` as broken unless it holds.
    void Expect(bool holds, std::string_view property)
    {
        if (!holds)
            m_names.emplace_back(property);
    }

    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
};
