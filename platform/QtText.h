#pragma once

// Inside the platform: the program's UTF-8 texts as Qt's strings.

#include <QString>
#include <string_view>

inline QString QStringOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
