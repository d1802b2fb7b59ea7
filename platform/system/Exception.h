#pragma once

// The base of the errors the platform's file classes throw. Callers catch it by reference and
// tell the user with ReportError (window/ExceptionReport.h); the derived classes carry the cause
// and give its text.

#include <string>

class CException
{
public:
    virtual ~CException() = default;

    // The standard text of the error, ready to show.
    virtual std::string GetErrorMessage() const = 0;

protected:
    CException() = default;
    CException(const CException&) = default;
    CException& operator=(const CException&) = default;
};
