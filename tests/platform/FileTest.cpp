/*
 * Checks opening, reading and replacing files through CFile, and the exceptions that report what
 * went wrong. Content written in create mode stays apart from the existing file until Close puts
 * it in place, so an abandoned or failed write leaves the old bytes. Refusals are compared by
 * cause, which is derived from the system's error number and also selects the message text. The
 * tests work in a temporary folder, apart from two device files they try to open.
 */
#include "platform/system/File.h"

#include "FileBytes.h"
#include "FileConditions.h"
#include "platform/system/FileException.h"

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

TEST(CFileException, TextNamesTheFileForEachCause)
{
    struct Case {
        int osError;
        const char* expected;
    };
    // Several error numbers share one cause and therefore one text. Those without a cause of their
    // own, such as EIO and ELOOP, get the general text with the system's description added, while
    // the original number stays in m_lOsError.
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
        {EFBIG, "Disk full while accessing /opt/dof/mirsekdof.ini."},
        {EIO, "An unknown error occurred while accessing /opt/dof/mirsekdof.ini: Input/output "
              "error."},
        {ELOOP, "An unknown error occurred while accessing /opt/dof/mirsekdof.ini: Too many "
                "levels of symbolic links."},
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
    // This exception is built without a file name, and the text says "an unnamed file" in its
    // place.
    EXPECT_EQ(CArchiveException(CArchiveException::endOfFile).GetErrorMessage(),
              "An attempt was made to access an unnamed file past its end.");
}

// Gives each test a fresh temporary folder that is deleted afterwards. A failed assertion in SetUp
// keeps the test body from running.
class CFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    std::string PathOf(const char* name) const { return m_folder.filePath(name).toStdString(); }

    // Every name in the folder: a replacement leaves no file of its own behind.
    QStringList FolderEntries() const
    {
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    }

    // Opens the path expecting a refusal and returns its cause, checking on the way that the
    // exception names the path as it was passed. If the open succeeds, the test is marked failed
    // and genericException comes back, a cause that no caller expects.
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
        // Longer than the 3 bytes that replace it, so any remainder of the old content would show
        // up in the read below.
        file.Write("an older and longer text", 24);
        file.Close();
    }
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write("new", 3);
    file.Close();

    CFile reader(path, CFile::modeRead);
    // Zeroed, so the 3 bytes read are followed by a terminator and can be turned into a string.
    char bytes[32] = {};
    EXPECT_EQ(reader.Read(bytes, sizeof bytes), 3u);
    EXPECT_EQ(std::string(bytes), "new");
    // At the end of the file Read returns 0 and does not throw.
    EXPECT_EQ(reader.Read(bytes, sizeof bytes), 0u);
}

TEST_F(CFileTest, ExclusiveWriterShutsOutEveryOtherAndKeepsTheOldContentUntilClose)
{
    const std::string path = PathOf("held.bin");
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    // Stays open across the next checks: while it lives, another exclusive open must fail, whether
    // for reading or for replacing.
    CFile owner(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    owner.Write("new", 3);

    EXPECT_EQ(CauseOfOpening(path, CFile::modeRead | CFile::shareExclusive),
              CFileException::sharingViolation);
    EXPECT_EQ(CauseOfOpening(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive),
              CFileException::sharingViolation);
    // "new" has been written but not closed, so the path still gives the old content.
    EXPECT_EQ(FileBytes(path), "old");

    owner.Close();
    EXPECT_EQ(FileBytes(path), "new");
    EXPECT_EQ(FolderEntries(), QStringList{"held.bin"});
    // Opening exclusively works again, which shows that Close gave up the hold on the file.
    EXPECT_NO_THROW(CFile(path, CFile::modeRead | CFile::shareExclusive));
}

TEST_F(CFileTest, WriterWithoutCloseOrPastTheSizeLimitLeavesTheOldFileAlone)
{
    const std::string path = PathOf("kept.bin");
    ASSERT_TRUE(WriteFileBytes(path, "old"));
    {
        // Goes out of scope without Close, which discards what was written.
        CFile abandoned(path, CFile::modeCreate | CFile::modeWrite);
        abandoned.Write("dropped", 7);
    }
    EXPECT_EQ(FileBytes(path), "old");
    {
        const FileSizeLimit limit(2);
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        try {
            // Eight bytes against a limit of two: the error comes from Write itself, and the file
            // at the path must not have been touched.
            file.Write("too long", 8);
            ADD_FAILURE() << "wrote past the size limit";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::diskFull);
            EXPECT_EQ(error.m_strFileName, path);
        }
    }
    EXPECT_EQ(FileBytes(path), "old");
    EXPECT_EQ(FolderEntries(), QStringList{"kept.bin"});
}

TEST_F(CFileTest, ReplacementKeepsTheLinkAndThePermissions)
{
    const std::string target = PathOf("target.bin");
    const std::string link = PathOf("link.bin");
    ASSERT_TRUE(WriteFileBytes(target, "old"));
    ::chmod(target.c_str(), 0640);
    // The target is relative and is resolved from the link's own folder, where target.bin lies.
    std::filesystem::create_symlink("target.bin", link);

    // Opened through the link: the new content must reach the target, and the link must not turn
    // into a regular file.
    CFile file(link, CFile::modeCreate | CFile::modeWrite);
    file.Write("new", 3);
    file.Close();

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FileBytes(target), "new");
    struct stat status {
    };
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // st_mode also holds the file type, so the mask reduces 0100640 to the permission bits 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// A folder that takes no new file cannot have a file replaced, though the file be writable: the
// save is refused with its reason before a byte is written, and the file stays as it was.
TEST_F(CFileTest, AReadOnlyFolderRefusesTheSaveAndKeepsItsWritableFile)
{
    // The file has to be made before its folder loses write permission. With the file at 0666, a
    // refusal can come only from the folder at 0555. The temporary folder is opened to 0755 so
    // that another user can reach the path, and the last chmod lets the clean-up delete the file
    // again.
    const std::string folder = PathOf("locked");
    const std::string path = folder + "/held.bin";
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(WriteFileBytes(path, "an older and longer text"));
    ::chmod(path.c_str(), 0666);
    ::chmod(folder.c_str(), 0555);
    ::chmod(m_folder.path().toStdString().c_str(), 0755);
    {
        // Permission bits do not hold back root, so the open is tried as an ordinary user. The
        // block ends that before the content is checked and the permissions are restored.
        const ActingAsOrdinaryUser user;
        EXPECT_EQ(CauseOfOpening(path, CFile::modeCreate | CFile::modeWrite),
                  CFileException::accessDenied);
    }
    EXPECT_EQ(FileBytes(path), "an older and longer text");
    ::chmod(folder.c_str(), 0755);
}

TEST_F(CFileTest, RefusedOpensGiveTheirCause)
{
    const std::string folder = m_folder.path().toStdString();
    const std::string fifo = PathOf("fifo");
    // The FIFO is then opened with O_RDWR, which on Linux returns at once without waiting for
    // another process at the other end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    // A writer holds the FIFO open: a reader that opened it would wait for bytes forever.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    const SocketFile socket(PathOf("socket"));
    const std::string fifoLink = PathOf("fifo-link");
    std::filesystem::create_symlink(fifo, fifoLink);
    struct Case {
        std::string path;
        unsigned flags;
        CFileException::Cause expected;
    };
    const unsigned create = CFile::modeCreate | CFile::modeWrite;
    // Creating a file does not create its folder, so absent/absent.bin is not found. The 5000
    // added characters exceed the system's limit on names, which counts as a bad path. Folders,
    // FIFOs, sockets and devices are refused as access denied, and a link to a FIFO is judged by
    // what it points to.
    const Case cases[] = {
        {PathOf("absent.bin"), CFile::modeRead, CFileException::fileNotFound},
        {PathOf("absent/absent.bin"), create, CFileException::fileNotFound},
        {folder, CFile::modeRead, CFileException::accessDenied},
        {folder, create, CFileException::accessDenied},
        {folder + std::string(5000, 'x'), CFile::modeRead, CFileException::badPath},
        {fifo, CFile::modeRead, CFileException::accessDenied},
        {fifoLink, create, CFileException::accessDenied},
        {PathOf("socket"), CFile::modeRead, CFileException::accessDenied},
        {PathOf("socket"), create, CFileException::accessDenied},
        {"/dev/zero", CFile::modeRead, CFileException::accessDenied},
        {"/dev/full", CFile::modeWrite, CFileException::accessDenied},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters because one of the paths is over 5000 long.
        SCOPED_TRACE(c.path.substr(0, 80));
        EXPECT_EQ(CauseOfOpening(c.path, c.flags), c.expected);
    }
    ::close(writer);
}

} // namespace
