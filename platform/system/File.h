#pragma once

// CFile: a file opened for reading or created for writing, on POSIX file descriptors. Every
// failure throws a CFileException that names the file.
//
//     CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
//     file.Write(bytes.data(), bytes.size());
//     file.Close();

#include <cstddef>
#include <string>

class CFile
{
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        // No other opener may have the file open at the same time, in this process or another.
        shareExclusive = 0x0010,
        // Creates the file, or empties it when it exists.
        modeCreate = 0x1000,
    };

    // Opens `path`; without modeCreate the file must exist.
    CFile(std::string path, unsigned openFlags);
    // Closes the file if Close was not called, ignoring errors: the caller is already
    // reporting one.
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reads up to `count` bytes; returns how many were read, 0 at the end of the file.
    std::size_t Read(void* buffer, std::size_t count);
    // Writes all `count` bytes.
    void Write(const void* buffer, std::size_t count);
    // Closes the file; a written file may report a late write error here. Closing a closed
    // file does nothing.
    void Close();

private:
    std::string m_strFileName;
    int m_hFile = -1;
};
