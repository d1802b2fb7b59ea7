/*
 * Checks the byte format in which an archive stores strings, and how it loads them from whole and
 * damaged files. Data passes from a string through the archive's buffer into a CFile and back the
 * same way, with the file's bytes compared to listings written by hand. The archive has to be
 * closed before its file, since closing it is what hands over the buffered bytes.
 */
#include "platform/system/Archive.h"

#include "FileBytes.h"
#include "FileConditions.h"
#include "platform/system/FileException.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Bytes from a listing such as "FF 2C 01".
std::string Bytes(const char* hexListing)
{
    // fromHex skips the spaces, and toStdString keeps the full length, so a listing may contain 00
    // bytes.
    return QByteArray::fromHex(hexListing).toStdString();
}

std::string Utf16Le(std::u16string_view units)
{
    std::string bytes;
    // The low byte goes first: Ø, U+00D8, becomes D8 00.
    for (const char16_t unit : units)
        bytes += {char(unit & 0xFF), char(unit >> 8)};
    return bytes;
}

class CArchiveTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QTemporaryDir m_folder;
    // Initialised from m_folder, so it must stay declared after it.
    std::string m_path = m_folder.filePath("archive.bin").toStdString();
};

TEST_F(CArchiveTest, StringsGetTheShortestLengthPrefixAndReadBack)
{
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    // Together longer than the buffer, so storing and loading both refill it mid-string.
    const Case cases[] = {
        {0, Bytes("00")},
        {9, Bytes("09")},
        {254, Bytes("FE")},
        {255, Bytes("FF FF 00")},
        {300, Bytes("FF 2C 01")},
        {65533, Bytes("FF FD FF")},
        {65534, Bytes("FF FF FF FE FF 00 00")},
        {70000, Bytes("FF FF FF 70 11 01 00")},
    };
    std::vector<std::string> texts;
    std::string expectedFile;
    for (const Case& c : cases) {
        // The size is taken before the push, so the texts consist of a, b, c and so on, and a
        // string read back in the wrong place is noticed. The prefix is one byte below 255, then
        // FF and two bytes, low byte first: 300 is 0x012C, stored as FF 2C 01. From 65534 it is FF
        // FF FF and four bytes, because 65534 in two bytes would give FF FE FF, the mark of a wide
        // string.
        texts.push_back(std::string(c.length, char('a' + texts.size())));
        expectedFile += c.prefix + texts.back();
    }
    {
        CFile file(m_path, CFile::modeCreate | CFile::modeWrite);
        CArchive archive(file, CArchive::store);
        for (const std::string& text : texts)
            archive << text;
        // Writes the rest of the buffer into the file, so it must come before the file's own
        // Close.
        archive.Close();
        file.Close();
    }
    EXPECT_TRUE(FileBytes(m_path) == expectedFile);

    CFile file(m_path, CFile::modeRead);
    CArchive archive(file, CArchive::load);
    for (const std::string& expected : texts) {
        std::string text;
        archive >> text;
        EXPECT_EQ(text.size(), expected.size());
        EXPECT_TRUE(text == expected);
    }
}

TEST_F(CArchiveTest, WideStringsArriveAsUtf8)
{
    struct Case {
        std::string bytes;
        std::string expected;
    };
    // After the mark FF FE FF comes an ordinary length prefix that counts 16-bit units, not bytes
    // or characters: A, Ø and the two halves of the emoji make 4.
    const Case cases[] = {
        {Bytes("FF FE FF 00"), ""},
        {Bytes("FF FE FF 04") + Utf16Le(u"AØ😀"), "AØ😀"}, // 😀 is a surrogate pair
        {Bytes("FF FE FF FF 2C 01") + Utf16Le(std::u16string(300, u'x')), std::string(300, 'x')},
        {Bytes("FF FE FF 01") + Utf16Le(u"\xD800"), "?"}, // a lone surrogate has no character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.substr(0, 10));
        // A second string, length 2 and "ok", follows directly. It reads back properly only if the
        // first load consumed exactly its own bytes.
        ASSERT_TRUE(WriteFileBytes(m_path, c.bytes + "\x02ok"));
        CFile file(m_path, CFile::modeRead);
        CArchive archive(file, CArchive::load);
        std::string text, next;
        archive >> text >> next;
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(next, "ok");
    }
}

TEST_F(CArchiveTest, DamagedInputEndsTheFileAndKeepsTheTarget)
{
    const std::string cases[] = {
        "",
        Bytes("05 61 62 63"),                         // cut inside the bytes
        Bytes("FF 2C"),                               // cut inside the prefix
        Bytes("FF FF FF FF FF FF FF 61 62 63"),       // claims 4 GB in a 10-byte file
        Bytes("FF FE FF 02 41 00 42"),                // odd number of bytes in a wide string
        Bytes("FF FE FF FF FF FF FF FF FF 61 62 63"), // claims 8 GB of wide units
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        ASSERT_TRUE(WriteFileBytes(m_path, bytes));
        CFile file(m_path, CFile::modeRead);
        CArchive archive(file, CArchive::load);
        // The target must change only once a whole string has been read, so this value has to
        // survive the exception.
        std::string text = "kept";
        try {
            archive >> text;
            ADD_FAILURE() << "read past the end";
        } catch (const CArchiveException& error) {
            EXPECT_EQ(error.m_cause, CArchiveException::endOfFile);
        }
        EXPECT_EQ(text, "kept");
    }
}

TEST_F(CArchiveTest, CloseWritesOutTheBufferAndReportsItsFailure)
{
    const FileSizeLimit limit(4);
    CFile file(m_path, CFile::modeCreate | CFile::modeWrite);
    CArchive archive(file, CArchive::store);
    // The 18 characters and their length byte exceed the limit of 4, yet nothing may be thrown
    // here, outside the try: the bytes wait in the buffer until Close.
    archive << "held in the buffer";
    try {
        archive.Close();
        ADD_FAILURE() << "wrote past the size limit";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::diskFull);
    }
}

} // namespace
