/*
 * Reads or writes one file through whichever holder the constructor filled: m_file for a file
 * opened in place, m_replacement for one written anew. Handle picks between them for Read and
 * Write, and only Close commits a replacement.
 */
#include "platform/system/File.h"

#include "platform/system/FileException.h"
#include "platform/system/FileReplacement.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

CFile::CFile(std::string path, unsigned openFlags) : m_strFileName(std::move(path))
{
    const bool exclusive = (openFlags & shareExclusive) != 0;
    if (openFlags & modeCreate) {
        m_replacement = std::make_unique<FileReplacement>(m_strFileName, exclusive);
        return;
    }
    m_file = OpenRegularFile(m_strFileName, (openFlags & modeWrite) ? O_WRONLY : O_RDONLY,
                             m_strFileName);
    // The lock needs an open descriptor, so it comes second; if it throws, the member m_file
    // closes the file.
    if (exclusive)
        LockExclusively(m_file, m_strFileName);
}

CFile::~CFile() = default;

int CFile::Handle() const
{
    return m_replacement ? m_replacement->Output() : m_file.Get();
}

std::size_t CFile::Read(void* buffer, std::size_t count)
{
    ssize_t read;
    do
        read = ::read(Handle(), buffer, count);
    while (read < 0 && errno == EINTR);
    if (read < 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<std::size_t>(read);
}

void CFile::Write(const void* buffer, std::size_t count)
{
    const auto* bytes = static_cast<const char*>(buffer);
    while (count > 0) {
        const ssize_t written = ::write(Handle(), bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            CFileException::ThrowOsError(errno, m_strFileName);
        }
        // A write may take only part of the bytes: after 1000 of 4096, the loop goes on with the
        // remaining 3096.
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
}

void CFile::Close()
{
    // Whatever happens, the file is closed afterwards: a failed replacement drops its new file.
    if (const std::unique_ptr<FileReplacement> replacement = std::move(m_replacement))
        replacement->Commit();
    // After a replacement this does nothing, as m_file was never opened.
    if (const int error = m_file.Close(); error != 0)
        CFileException::ThrowOsError(error, m_strFileName);
}
