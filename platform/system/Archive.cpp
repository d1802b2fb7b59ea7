/*
 * Moves length-prefixed strings between memory and a CFile through one buffer, whose m_nPos is a
 * read position when loading and a fill count when storing. Loading goes from operator>> through
 * ReadLength and ReadBytes to FillBuffer; storing goes from operator<< through WriteBytes to
 * Flush. A storing archive must be closed before its file is, or the last bytes stay in the
 * buffer.
 */
#include "platform/system/Archive.h"

#include "platform/system/FileException.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <algorithm>
#include <cassert>
#include <cstring>
#include <stdexcept>

namespace
{

// The word after FF that announces a wide string instead of a 16-bit length.
constexpr std::uint32_t kWideMarker = 0xFFFE;
constexpr std::uint64_t kMaxLength = 0xFFFFFFFE;

std::string Utf8FromUtf16Le(const std::string& bytes)
{
    QStringDecoder decoder(QStringConverter::Utf16LE);
    const QString text = decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return text.toStdString();
}

} // namespace

CArchive::CArchive(CFile& file, Mode mode) : m_file(file), m_mode(mode) {}

CArchive& CArchive::operator>>(std::string& text)
{
    assert(IsLoading());
    bool wide = false;
    const std::uint64_t length = ReadLength(&wide);
    // A wide length counts units, so 5 means 10 bytes; the 64-bit length keeps the doubling from
    // overflowing. The assignment happens only after the reads have succeeded, which is what
    // leaves `text` untouched when they throw.
    text = wide ? Utf8FromUtf16Le(ReadBytes(2 * length)) : ReadBytes(length);
    return *this;
}

CArchive& CArchive::operator<<(std::string_view text)
{
    assert(IsStoring());
    const std::size_t length = text.size();
    if (length > kMaxLength)
        throw std::length_error("CArchive: string too long for its length prefix");
    if (length < 0xFF) {
        WriteLittleEndian(std::uint32_t(length), 1);
    } else {
        WriteLittleEndian(0xFF, 1);
        // 65534 is FFFE, which a reader would take for the wide marker, so it already goes to the
        // 32-bit form.
        if (length < kWideMarker) {
            WriteLittleEndian(std::uint32_t(length), 2);
        } else {
            WriteLittleEndian(0xFFFF, 2);
            WriteLittleEndian(std::uint32_t(length), 4);
        }
    }
    WriteBytes(text.data(), length);
    return *this;
}

void CArchive::Close()
{
    // When loading, m_nPos counts bytes read, and a flush would write them back to the file.
    if (IsStoring())
        Flush();
}

std::uint8_t CArchive::ReadByte()
{
    if (m_nPos == m_nEnd)
        FillBuffer();
    return static_cast<std::uint8_t>(m_buffer[m_nPos++]);
}

std::uint32_t CArchive::ReadLittleEndian(int byteCount)
{
    std::uint32_t value = 0;
    // The lowest byte comes first: 2C 01 gives 0x2C + 0x100 = 300.
    for (int shift = 0; shift < 8 * byteCount; shift += 8)
        value |= std::uint32_t{ReadByte()} << shift;
    return value;
}

// A length prefix. Where `wide` is given, the wide marker may come first: it sets *wide and the
// real prefix follows.
std::uint32_t CArchive::ReadLength(bool* wide)
{
    const std::uint32_t byteLength = ReadByte();
    if (byteLength < 0xFF)
        return byteLength;
    const std::uint32_t wordLength = ReadLittleEndian(2);
    if (wide && wordLength == kWideMarker) {
        *wide = true;
        // Passing null allows one marker only: a second FFFE is taken as the length 65534.
        return ReadLength(nullptr);
    }
    if (wordLength < 0xFFFF)
        return wordLength;
    return ReadLittleEndian(4);
}

// The string grows only with the bytes that actually arrive, so a damaged prefix that claims
// gigabytes ends in endOfFile, not in a huge allocation.
std::string CArchive::ReadBytes(std::uint64_t count)
{
    std::string bytes;
    while (count > 0) {
        if (m_nPos == m_nEnd)
            FillBuffer();
        // Takes what the buffer has and no more: with a freshly filled buffer, 5000 bytes come as
        // 4096 and then 904.
        const std::size_t available = std::min<std::uint64_t>(count, m_nEnd - m_nPos);
        bytes.append(m_buffer.data() + m_nPos, available);
        m_nPos += available;
        count -= available;
    }
    return bytes;
}

void CArchive::FillBuffer()
{
    // A short read is fine, since m_nEnd records what came; only zero bytes mean the end of the
    // file.
    m_nEnd = m_file.Read(m_buffer.data(), m_buffer.size());
    m_nPos = 0;
    if (m_nEnd == 0)
        throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::WriteLittleEndian(std::uint32_t value, int byteCount)
{
    char bytes[4];
    for (int i = 0; i < byteCount; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    WriteBytes(bytes, std::size_t(byteCount));
}

void CArchive::WriteBytes(const char* bytes, std::size_t count)
{
    while (count > 0) {
        // Flushes only when more bytes need room, so a buffer that has just become full waits for
        // the next write or Close.
        if (m_nPos == m_buffer.size())
            Flush();
        const std::size_t taken = std::min(count, m_buffer.size() - m_nPos);
        std::memcpy(m_buffer.data() + m_nPos, bytes, taken);
        m_nPos += taken;
        bytes += taken;
        count -= taken;
    }
}

void CArchive::Flush()
{
    m_file.Write(m_buffer.data(), m_nPos);
    m_nPos = 0;
}
