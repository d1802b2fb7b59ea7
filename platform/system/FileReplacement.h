#pragma once

// A file written anew without ever losing the old one. The new content goes to a file beside it,
// which takes the old one's place only when complete and flushed, so a reader finds the old file
// or the new one, never a part of either; after a failure or an interruption the old file is as
// it was. Where the file is a symbolic link, its final target is replaced and the link stays. A
// folder that takes no new file refuses the replacement, though the old file may be writable:
// written in place, the old file would be lost to a failure or a cancel halfway.
//
//     FileReplacement replacement(path, /*exclusive=*/true);
//     ::write(replacement.Output(), bytes, count);
//     replacement.Commit();

#include "platform/system/FileDescriptor.h"

#include <string>

class FileReplacement
{
public:
    // Opens the new file for `path`. The old file, when there is one, must be a regular file
    // the user may write; `exclusive` locks it against every other exclusive opener until the
    // replacement ends. Errors throw a CFileException naming `path`, with the system's error.
    FileReplacement(std::string path, bool exclusive);
    // Without Commit, removes the new file and leaves the old one.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Where the new content is written.
    int Output() const { return m_newFile.Get(); }

    // Flushes the new file, moves it into the old one's place and flushes the folder. Errors
    // throw, leaving the old file in place.
    void Commit();

private:
    // Creates the new file beside the target; errors throw.
    void CreateNewFile();

    std::string m_strFileName; // as given; errors name it
    std::string m_strTarget;   // the file replaced: the final target of a link
    std::string m_strNewPath;  // the new file until it takes the target's place
    FileDescriptor m_oldFile;  // the file replaced, held for its lock
    FileDescriptor m_newFile;
};
