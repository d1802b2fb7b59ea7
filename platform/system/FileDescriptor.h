#pragma once

// A POSIX file descriptor with one owner, and the opening of regular files on it.

#include <string>

// Closed when it goes, ignoring errors; an owner that must know of them calls Close.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : m_hFile(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int Get() const { return m_hFile; }
    bool IsOpen() const { return m_hFile >= 0; }
    // Closes it and returns the errno of a failed close, 0 when it closed cleanly. Closing a
    // closed descriptor does nothing.
    int Close();

private:
    int m_hFile = -1;
};

// Opens `path` for `access` (O_RDONLY or O_WRONLY) only when it is a regular file, following
// symbolic links. A directory, FIFO, socket or device in its place is refused as access denied
// without being opened: a FIFO with a writer would block the reader, and opening a device can
// start it. Errors throw a CFileException naming `fileName`.
FileDescriptor OpenRegularFile(const std::string& path, int access, const std::string& fileName);

// Takes the advisory lock that shuts out every other exclusive opener, in this process or
// another; a lock already taken throws a sharing violation naming `fileName`.
void LockExclusively(const FileDescriptor& file, const std::string& fileName);
