#pragma once

// The "List Print" dialog a list shows before it prints: two tabbed pages, "Headers and Fonts"
// and "Margins", and the buttons "Print ..", "Cancel" and "Printer Setup ..". It only edits
// values: the caller loads them into m_page1 and m_page2, runs DoModal, and after IDOK ("Print
// ..") reads them back from the same members.

#include "controls/CoolButton.h"
#include "platform/controls/TabCtrl.h"
#include "platform/window/Dialog.h"
#include "print/ListPrintPage1.h"
#include "print/ListPrintPage2.h"

#include <array>

class CListPrintSetup : public CDialog
{
public:
    CListPrintSetup();

    CListPrintPage1 m_page1;
    CListPrintPage2 m_page2;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    // Reads both pages; stays open when a margin is not valid, the user told why.
    void OnOK() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnPrinterSetup();
    void OnSelchangeTab();

    std::array<CDialog*, 2> m_pPages{}; // in tab order
    CCoolButton m_btnPrint;
    CCoolButton m_btnCancel;
    CTabCtrl m_tab;
    CCoolButton m_btnPrinterSetup;
};
