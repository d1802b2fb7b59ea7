#include "app/DUVUzizApp.h"

#include "app/DUVUzizDlg.h"
#include "app/Settings.h"
#include "platform/system/RememberedChoices.h"

bool CDUVUzizApp::InitInstance()
{
    AfxEnableControlContainer();
    SetRegistryKey("Pendrel-PC");
    LoadStdProfileSettings(0);
    KeepRememberedChoicesIn(RememberedChoicesFilePath());

    CDUVUzizDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    // The calculator saved the settings as it closed; there is no message loop to run.
    return false;
}
