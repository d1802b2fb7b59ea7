#include "platform/system/File.h"

#include "platform/system/FileException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CFile::CFile(std::string path, unsigned openFlags) : m_strFileName(std::move(path))
{
    const bool writing = (openFlags & modeWrite) != 0;
    const bool creating = (openFlags & modeCreate) != 0;
    // Without O_NONBLOCK a FIFO in the file's place would hang the program until someone
    // opened its other end; the flag is taken off again below.
    int flags = (writing ? O_WRONLY : O_RDONLY) | O_CLOEXEC | O_NONBLOCK;
    if (creating)
        flags |= O_CREAT;
    do
        m_hFile = ::open(m_strFileName.c_str(), flags, 0666);
    while (m_hFile < 0 && errno == EINTR);
    if (m_hFile < 0)
        CFileException::ThrowOsError(errno, m_strFileName);

    const auto fail = [this](CFileException::Cause cause, int osError) {
        ::close(std::exchange(m_hFile, -1));
        throw CFileException(cause, osError, m_strFileName);
    };
    // An advisory lock on the open file description: a second opener, even in this process,
    // finds it taken.
    if ((openFlags & shareExclusive) && ::flock(m_hFile, LOCK_EX | LOCK_NB) != 0)
        fail(errno == EWOULDBLOCK ? CFileException::sharingViolation
                                  : CFileException::OsErrorToException(errno),
             errno);
    struct stat status {
    };
    if (::fstat(m_hFile, &status) != 0)
        fail(CFileException::OsErrorToException(errno), errno);
    // Reading a directory opens fine on POSIX; it is no file to read.
    if (S_ISDIR(status.st_mode))
        fail(CFileException::accessDenied, EISDIR);
    // Emptied only now, under the lock, so that a refused opener leaves the owner's file as it
    // was. Devices and pipes have nothing to empty.
    if (creating && S_ISREG(status.st_mode) && ::ftruncate(m_hFile, 0) != 0)
        fail(CFileException::OsErrorToException(errno), errno);
    ::fcntl(m_hFile, F_SETFL, ::fcntl(m_hFile, F_GETFL) & ~O_NONBLOCK);
}

CFile::~CFile()
{
    if (m_hFile >= 0)
        ::close(m_hFile);
}

std::size_t CFile::Read(void* buffer, std::size_t count)
{
    ssize_t read;
    do
        read = ::read(m_hFile, buffer, count);
    while (read < 0 && errno == EINTR);
    if (read < 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<std::size_t>(read);
}

void CFile::Write(const void* buffer, std::size_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
        const ssize_t written = ::write(m_hFile, bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void CFile::Close()
{
    if (m_hFile < 0)
        return;
    // The descriptor is gone after close() whatever it returns, so it is never closed twice.
    if (::close(std::exchange(m_hFile, -1)) != 0 && errno != EINTR)
        CFileException::ThrowOsError(errno, m_strFileName);
}
