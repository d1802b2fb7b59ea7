#pragma once

// CFile: a regular file opened for reading, or written anew, on POSIX file descriptors. Every
// failure throws a CFileException that names the file.
//
//     CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
//     file.Write(bytes.data(), bytes.size());
//     file.Close();

#include "platform/system/FileDescriptor.h"

#include <cstddef>
#include <memory>
#include <string>

class FileReplacement;

class CFile
{
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        // No other opener may have the file open at the same time, in this process or another.
        shareExclusive = 0x0010,
        // Writes the file anew, replacing any: the bytes take the old file's place at Close
        // (FileReplacement), so a failed or interrupted write leaves the old file as it was.
        modeCreate = 0x1000,
    };

    // Opens `path`; without modeCreate the file must exist. Only regular files open: anything
    // else in the file's place is refused as access denied.
    CFile(std::string path, unsigned openFlags);
    // Closes the file if Close was not called, dropping what was written: the caller is already
    // reporting an error.
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reads up to `count` bytes; returns how many were read, 0 at the end of the file.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes all `count` bytes.
    void Write(const void* buffer, std::size_t count);
    // Closes the file; a file written anew takes the old one's place here, and may report a late
    // write error. Closing a closed file does nothing.
    void Close();

private:
    int Handle() const;

    std::string m_strFileName;
    FileDescriptor m_file;                          // a file opened as it is
    std::unique_ptr<FileReplacement> m_replacement; // a file written anew
};
