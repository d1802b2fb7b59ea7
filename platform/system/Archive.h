#pragma once

// CArchive: the byte strings of the settings file, read from or written to a CFile through a
// 4096-byte buffer. A string is a little-endian length prefix and its bytes, no terminator:
//
//     length 0 to 254          the length in one byte       09 "Nikon D70"
//     length 255 to 65533      FF, 16-bit length            FF 2C 01, then 300 bytes
//     length 65534 and more    FF, FF FF, 32-bit length     FF FF FF FE FF 00 00, then 65534 bytes
//
// Loading also accepts the wide form: FF, the word FFFE (FF FE FF), a prefix as above counting
// 16-bit units, then that many UTF-16LE units; the text arrives as UTF-8. Storing never writes
// it.
//
// Close writes out what the buffer still holds. An archive destroyed without Close drops it: it
// is on an error path, and its owner is already reporting the error.

#include "platform/system/File.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CArchive
{
public:
    enum Mode { load, store };
    static constexpr std::size_t bufferSize = 4096;

    CArchive(CFile& file, Mode mode);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }

    // Reads the next string. When the file ends first, throws CArchiveException::endOfFile and
    // leaves `text` as it was; a length prefix larger than the file costs no more memory than
    // the bytes the file holds.
    CArchive& operator>>(std::string& text);
    // Writes a string of at most 4294967294 bytes, the longest the prefix can tell; a longer one
    // throws std::length_error.
    CArchive& operator<<(std::string_view text);

    // Writes out the buffer of a storing archive. The file stays open.
    void Close();

private:
    std::uint8_t ReadByte();
    std::uint32_t ReadLittleEndian(int byteCount);
    std::uint32_t ReadLength(bool* wide);
    std::string ReadBytes(std::uint64_t count);
    void FillBuffer();

    void WriteLittleEndian(std::uint32_t value, int byteCount);
    void WriteBytes(const char* bytes, std::size_t count);
    void Flush();

    CFile& m_file;
    Mode m_mode;
    std::array<char, bufferSize> m_buffer{};
    std::size_t m_nPos = 0; // next byte to read, or number of bytes waiting to be written
    std::size_t m_nEnd = 0; // end of the bytes read into the buffer
};
