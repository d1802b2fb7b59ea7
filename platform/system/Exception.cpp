/*
 * Shows the user an error's text in a warning box.
 */
#include "platform/system/Exception.h"

#include "platform/window/WinApp.h"

void CException::ReportError() const
{
    AfxMessageBox(GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}
