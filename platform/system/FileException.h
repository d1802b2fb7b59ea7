#pragma once

// The errors of file and archive I/O, each with a cause whose standard text names the file:
// CFileException for what the operating system refused ("Access to /opt/dof/mirsekdof.ini was
// denied."; an error with no cause of its own adds the system's words: "An unknown error
// occurred while accessing /opt/dof/mirsekdof.ini: Input/output error."), CArchiveException
// for an archive that ends too early.

#include "platform/system/Exception.h"

#include <string>

class CFileException : public CException
{
public:
    enum Cause {
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        sharingViolation,
        diskFull,
    };

    CFileException(Cause cause, int osError, std::string fileName);

    // The cause of an errno value; anything without a cause of its own is genericException.
    static Cause OsErrorToException(int osError);
    [[noreturn]] static void ThrowOsError(int osError, const std::string& fileName);

    std::string GetErrorMessage() const override;

    Cause m_cause;
    int m_lOsError;
    std::string m_strFileName;
};

class CArchiveException : public CException
{
public:
    enum Cause {
        endOfFile,
    };

    explicit CArchiveException(Cause cause);

    // The archive does not know its file's name, so the text names "an unnamed file".
    std::string GetErrorMessage() const override;

    Cause m_cause;
};
