#include "platform/system/FileReplacement.h"

#include "platform/system/FileException.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

namespace fs = std::filesystem;

// The system's own limit on links followed in one path: a longer chain is a loop.
constexpr int kMaxLinkHops = 40;
constexpr int kNewNameAttempts = 100;

// The file a chain of symbolic links ends at, a relative target read from the link's folder;
// `path` itself when it is no link. The end may not exist yet.
std::string FinalTarget(const std::string& path)
{
    fs::path target = path;
    for (int hops = 0; hops < kMaxLinkHops; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(target, error))
            return target.string();
        const fs::path next = fs::read_symlink(target, error);
        if (error)
            CFileException::ThrowOsError(error.value(), path);
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    CFileException::ThrowOsError(ELOOP, path);
}

// A name beside `target` that no file is likely to have: the target's name and a random suffix.
std::string NameBeside(const std::string& target)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    std::string name = target + '.';
    for (int k = 0; k < 6; ++k)
        name += kLetters[letter(random)];
    return name;
}

// Makes a rename in `folder` survive a crash. Some file systems refuse to flush a folder; the
// new file is in place by then either way, so a refusal is no failure of the save.
void FlushFolder(const std::string& folder)
{
    const FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        ::fsync(directory.Get());
}

std::string FolderOf(const std::string& path)
{
    return fs::path(path).parent_path().string();
}

} // namespace

FileReplacement::FileReplacement(std::string path, bool exclusive)
    : m_strFileName(std::move(path)), m_strTarget(FinalTarget(m_strFileName))
{
    struct stat old {
    };
    const bool replacesFile = ::stat(m_strTarget.c_str(), &old) == 0;
    if (replacesFile) {
        m_oldFile = OpenRegularFile(m_strTarget, O_WRONLY, m_strFileName);
        if (exclusive)
            LockExclusively(m_oldFile, m_strFileName);
    }
    CreateNewFile();
    // The new file keeps the old one's permissions; a first one gets the usual 0666 less umask.
    if (replacesFile && ::fchmod(m_newFile.Get(), old.st_mode & 07777) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
}

FileReplacement::~FileReplacement()
{
    if (!m_strNewPath.empty())
        ::unlink(m_strNewPath.c_str());
}

void FileReplacement::CreateNewFile()
{
    for (int attempt = 0; attempt < kNewNameAttempts; ++attempt) {
        std::string name = NameBeside(m_strTarget);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0) {
            m_newFile = FileDescriptor(descriptor);
            m_strNewPath = std::move(name);
            return;
        }
        if (errno != EEXIST && errno != EINTR)
            CFileException::ThrowOsError(errno, m_strFileName);
    }
    CFileException::ThrowOsError(EEXIST, m_strFileName);
}

void FileReplacement::Commit()
{
    if (::fsync(m_newFile.Get()) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    if (const int error = m_newFile.Close(); error != 0)
        CFileException::ThrowOsError(error, m_strFileName);
    if (::rename(m_strNewPath.c_str(), m_strTarget.c_str()) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    m_strNewPath.clear();
    FlushFolder(FolderOf(m_strTarget));
}
