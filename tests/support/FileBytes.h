#pragma once

// A file's whole content as bytes: what a test lays out as a file, and reads back of what the
// code under test made of it.

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// Creates or empties the file at `path` and writes `bytes` to it; false when it could not.
inline bool WriteFileBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file.flush());
}

// The bytes of the file at `path`; nothing when it cannot be opened.
inline std::optional<std::string> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
