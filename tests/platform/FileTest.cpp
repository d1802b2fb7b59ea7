#include "platform/system/File.h"

#include "platform/system/FileException.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace
{

TEST(CFileException, TextNamesTheFileForEachCause)
{
    struct Case {
        int osError;
        const char* expected;
    };
    const Case cases[] = {
        {ENOENT, "/opt/dof/mirsekdof.ini was not found."},
        {EACCES, "Access to /opt/dof/mirsekdof.ini was denied."},
        {EPERM, "Access to /opt/dof/mirsekdof.ini was denied."},
        {EROFS, "Access to /opt/dof/mirsekdof.ini was denied."},
        {EISDIR, "Access to /opt/dof/mirsekdof.ini was denied."},
        {ENAMETOOLONG, "/opt/dof/mirsekdof.ini contains an invalid path."},
        {ENOTDIR, "/opt/dof/mirsekdof.ini contains an invalid path."},
        {EINVAL, "/opt/dof/mirsekdof.ini contains an invalid path."},
        {EMFILE, "/opt/dof/mirsekdof.ini could not be opened because there are too many open "
                 "files."},
        {ENFILE, "/opt/dof/mirsekdof.ini could not be opened because there are too many open "
                 "files."},
        {ENOSPC, "Disk full while accessing /opt/dof/mirsekdof.ini."},
        {EDQUOT, "Disk full while accessing /opt/dof/mirsekdof.ini."},
        {EIO, "An unknown error occurred while accessing /opt/dof/mirsekdof.ini."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.osError);
        try {
            CFileException::ThrowOsError(c.osError, "/opt/dof/mirsekdof.ini");
        } catch (const CFileException& error) {
            EXPECT_EQ(error.GetErrorMessage(), c.expected);
            EXPECT_EQ(error.m_lOsError, c.osError);
        }
    }
    EXPECT_EQ(
        CFileException(CFileException::sharingViolation, EWOULDBLOCK, "/a.ini").GetErrorMessage(),
        "A sharing violation occurred while accessing /a.ini.");
    EXPECT_EQ(CArchiveException(CArchiveException::endOfFile).GetErrorMessage(),
              "An attempt was made to access an unnamed file past its end.");
}

class CFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::string PathOf(const char* name) const { return m_folder.filePath(name).toStdString(); }

    static CFileException::Cause CauseOfOpening(const std::string& path, unsigned flags)
    {
        try {
            CFile file(path, flags);
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_strFileName, path);
            return error.m_cause;
        }
        ADD_FAILURE() << "opened " << path;
        return CFileException::genericException;
    }

    QTemporaryDir m_folder;
};

TEST_F(CFileTest, CreateReplacesTheFileAndReadGivesItBack)
{
    const std::string path = PathOf("data.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write("an older and longer text", 24);
        file.Close();
    }
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write("new", 3);
    file.Close();

    CFile reader(path, CFile::modeRead);
    char bytes[32] = {};
    EXPECT_EQ(reader.Read(bytes, sizeof bytes), 3u);
    EXPECT_EQ(std::string(bytes), "new");
    EXPECT_EQ(reader.Read(bytes, sizeof bytes), 0u);
}

TEST_F(CFileTest, ExclusiveOpenerShutsOutEveryOtherAndKeepsItsContent)
{
    const std::string path = PathOf("held.bin");
    CFile owner(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    owner.Write("kept", 4);

    EXPECT_EQ(CauseOfOpening(path, CFile::modeRead | CFile::shareExclusive),
              CFileException::sharingViolation);
    EXPECT_EQ(CauseOfOpening(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive),
              CFileException::sharingViolation);
    QFile content(QString::fromStdString(path));
    ASSERT_TRUE(content.open(QIODevice::ReadOnly));
    EXPECT_EQ(content.readAll(), "kept");

    owner.Close();
    EXPECT_NO_THROW(CFile(path, CFile::modeRead | CFile::shareExclusive));
}

TEST_F(CFileTest, RefusedOpensGiveTheirCause)
{
    const std::string folder = m_folder.path().toStdString();
    struct Case {
        std::string path;
        unsigned flags;
        CFileException::Cause expected;
    };
    const Case cases[] = {
        {PathOf("absent.bin"), CFile::modeRead, CFileException::fileNotFound},
        {folder, CFile::modeRead, CFileException::accessDenied},
        {folder, CFile::modeCreate | CFile::modeWrite, CFileException::accessDenied},
        {folder + std::string(5000, 'x'), CFile::modeRead, CFileException::badPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 80));
        EXPECT_EQ(CauseOfOpening(c.path, c.flags), c.expected);
    }
}

TEST_F(CFileTest, FullDiskIsReportedByWrite)
{
    CFile file("/dev/full", CFile::modeWrite);
    try {
        file.Write("x", 1);
        ADD_FAILURE() << "wrote to a full disk";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.GetErrorMessage(), "Disk full while accessing /dev/full.");
    }
}

} // namespace
