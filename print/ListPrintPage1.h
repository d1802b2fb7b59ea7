#pragma once

// The "Headers and Fonts" page of the list print setup: the header and footer texts (lines
// separated by CR LF), the page-number format, and face and size of the header, content and
// footer fonts. The values go into the controls when the page is made and come back with
// ReadControls.

#include "controls/FontCombo.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialog/Dialog.h"

#include <string>

class CListPrintPage1 : public CDialog
{
public:
    CListPrintPage1();

    // The values from the controls: the texts, the chosen faces, and the sizes as the leading
    // number of each size field (0 without one).
    void ReadControls();

    std::string m_strHeaderFont;
    std::string m_strFooterFont;
    std::string m_strContentFont;
    int m_nHeaderFontSize = 0; // points
    int m_nFooterFontSize = 0;
    int m_nContentFontSize = 0;
    CComboBox m_cbHeaderSize;
    CComboBox m_cbFooterSize;
    CComboBox m_cbContentSize;
    CFontCombo m_cbHeaderFont;
    CFontCombo m_cbFooterFont;
    CFontCombo m_cbContentFont;
    std::string m_strFooter;
    std::string m_strHeader;
    std::string m_strPageFormat;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
};
