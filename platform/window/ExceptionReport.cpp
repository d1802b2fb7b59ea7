/*
 * Hands the text of an exception to AfxMessageBox as a warning.
 */
#include "platform/window/ExceptionReport.h"

#include "platform/system/Exception.h"
#include "platform/window/WinApp.h"

void ReportError(const CException& error)
{
    AfxMessageBox(error.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}
