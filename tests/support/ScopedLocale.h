#pragma once

// Test helpers that switch the process locale or the locale environment variables for one scope.
// The ',' locale "de_DE.UTF-8" is compiled into the build tree (see tests/CMakeLists.txt).

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

inline constexpr const char* kCommaLocale = "de_DE.UTF-8";

// setlocale(LC_ALL, name) for the scope, as a Qt program does at start with the user's locale.
class ScopedProcessLocale
{
public:
    explicit ScopedProcessLocale(const char* name)
        : m_previous(std::setlocale(LC_ALL, nullptr)), m_active(std::setlocale(LC_ALL, name))
    {
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active;
};

// Sets (or, given nullptr, removes) one environment variable for the scope.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name)
    {
        if (const char* previous = std::getenv(name))
            m_previous = previous;
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_previous ? m_previous->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const char* value)
    {
        if (value)
            setenv(m_name.c_str(), value, 1);
        else
            unsetenv(m_name.c_str());
    }

    std::string m_name;
    std::optional<std::string> m_previous;
};
