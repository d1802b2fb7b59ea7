/*
 * Gives a descriptor a single owner, with -1 standing for none, and opens and locks regular files
 * through it. OpenRegularFile checks the file's type by path and again on the descriptor it
 * opened; LockExclusively works on such a descriptor, and the lock ends with its closing.
 */
#include "platform/system/FileDescriptor.h"

#include "platform/system/FileException.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

[[noreturn]] void RefuseNonRegularFile(const struct stat& status, const std::string& fileName)
{
    throw CFileException(CFileException::accessDenied, S_ISDIR(status.st_mode) ? EISDIR : EACCES,
                         fileName);
}

} // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_hFile(std::exchange(other.m_hFile, -1))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this test, moving an object onto itself would close its descriptor.
    if (this != &other) {
        Close();
        m_hFile = std::exchange(other.m_hFile, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    Close();
}

int FileDescriptor::Close()
{
    if (m_hFile < 0)
        return 0;
    // The descriptor is gone after close() whatever it returns, so it is never closed twice.
    if (::close(std::exchange(m_hFile, -1)) != 0 && errno != EINTR)
        return errno;
    return 0;
}

FileDescriptor OpenRegularFile(const std::string& path, int access, const std::string& fileName)
{
    struct stat status {
    };
    // A failed stat is not reported here: open meets the same path next and gives the errno, such
    // as ENOENT.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        RefuseNonRegularFile(status, fileName);
    // Should something else take the file's place between the look and the open, O_NONBLOCK keeps
    // a FIFO from blocking until the descriptor is looked at in turn.
    int descriptor;
    do
        descriptor = ::open(path.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        CFileException::ThrowOsError(errno, fileName);
    // Owned from here on, so the throws below close it.
    FileDescriptor file(descriptor);
    if (::fstat(descriptor, &status) != 0)
        CFileException::ThrowOsError(errno, fileName);
    // This looks at the file actually opened, whatever the path names by now.
    if (!S_ISREG(status.st_mode))
        RefuseNonRegularFile(status, fileName);
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return file;
}

void LockExclusively(const FileDescriptor& file, const std::string& fileName)
{
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for its holder.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0)
        return;
    // Saved first, because building the exception may change errno.
    const int error = errno;
    throw CFileException(error == EWOULDBLOCK ? CFileException::sharingViolation
                                              : CFileException::OsErrorToException(error),
                         error, fileName);
}
