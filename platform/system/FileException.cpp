#include "platform/system/FileException.h"

#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

namespace
{

// The standard texts put the file's name where "%1" stands.
std::string WithFileName(std::string_view pattern, std::string_view fileName)
{
    if (fileName.empty())
        fileName = "an unnamed file";
    std::string text(pattern);
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, fileName);
    return text;
}

std::string_view PatternOf(CFileException::Cause cause)
{
    switch (cause) {
    case CFileException::fileNotFound:
        return "%1 was not found.";
    case CFileException::badPath:
        return "%1 contains an invalid path.";
    case CFileException::tooManyOpenFiles:
        return "%1 could not be opened because there are too many open files.";
    case CFileException::accessDenied:
        return "Access to %1 was denied.";
    case CFileException::sharingViolation:
        return "A sharing violation occurred while accessing %1.";
    case CFileException::diskFull:
        return "Disk full while accessing %1.";
    case CFileException::genericException:
        break;
    }
    return "An unknown error occurred while accessing %1.";
}

} // namespace

CFileException::CFileException(Cause cause, int osError, std::string fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
{
}

CFileException::Cause CFileException::OsErrorToException(int osError)
{
    switch (osError) {
    case ENOENT:
        return fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: // a directory stands where the file should be
        return accessDenied;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EINVAL:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may grow no further: a size limit is a full disk to this file
        return diskFull;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(int osError, const std::string& fileName)
{
    throw CFileException(OsErrorToException(osError), osError, fileName);
}

// An error without a text of its own gives the system's words for it.
std::string CFileException::GetErrorMessage() const
{
    std::string message = WithFileName(PatternOf(m_cause), m_strFileName);
    if (m_cause == genericException && m_lOsError != 0) {
        message.pop_back(); // the sentence's full stop
        message += ": " + std::generic_category().message(m_lOsError) + ".";
    }
    return message;
}

CArchiveException::CArchiveException(Cause cause) : m_cause(cause) {}

std::string CArchiveException::GetErrorMessage() const
{
    return WithFileName("An attempt was made to access %1 past its end.", {});
}
