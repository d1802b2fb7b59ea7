#include "platform/system/Exception.h"
#include "platform/window/WinApp.h"

// The file classes below the window system only throw; telling the user takes its message box.
void CException::ReportError() const
{
    AfxMessageBox(GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
}
