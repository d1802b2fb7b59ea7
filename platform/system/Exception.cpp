#include "platform/system/Exception.h"

#include "platform/window/MessageBox.h"

void CException::ReportError() const
{
    AfxMessageBox(GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}
