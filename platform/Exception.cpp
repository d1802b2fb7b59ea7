/*
 * Shows an exception's own message to the user in a warning box.
 */
#include "platform/Exception.h"

#include "platform/MessageBox.h"

void CException::ReportError() const
{
    AfxMessageBox(GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}
