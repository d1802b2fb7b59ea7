#include "app/AboutDlg.h"

#include "res/Dialogs.h"

CAboutDlg::CAboutDlg() : CDialog(res::kAboutDialog) {}

// The link runs with its defaults: it shows and opens its own caption, the maker's address.
void CAboutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ABOUT_LINK, m_link);
}
