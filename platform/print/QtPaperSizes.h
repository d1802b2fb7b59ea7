#pragma once

// Inside the platform: paper sizes as Qt's.

#include <QPageSize>
#include <string_view>

// The paper size whose key is `key` (PaperSizes.h); the locale's for a key no paper size has.
QPageSize PageSizeOf(std::string_view key);
