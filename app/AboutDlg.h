#pragma once

// "About Mirsek.DOF": the program's name and version, the system it runs on, and a link to the
// maker's web address. It only displays; "OK", Escape and the close box end it.

#include "controls/XHyperLink.h"
#include "platform/dialog/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CXHyperLink m_link;
};
