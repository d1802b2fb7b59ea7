#pragma once

// The "List Print" dialog a list shows before it prints: two tabbed pages, "Headers and Fonts"
// and "Margins", and the buttons "Print ..", "Cancel", "Printer Setup .." and "Preview ..". It
// only edits values: the caller loads them into m_page1 and m_page2, runs DoModal, and after
// IDOK ("Print ..") reads them back from the same members.

#include "controls/CoolButton.h"
#include "platform/controls/TabCtrl.h"
#include "platform/dialog/Dialog.h"
#include "print/ListPrintPage1.h"
#include "print/ListPrintPage2.h"

#include <array>
#include <functional>

class CListPrintSetup : public CDialog
{
public:
    CListPrintSetup();

    CListPrintPage1 m_page1;
    CListPrintPage2 m_page2;
    // Set by the caller: shows the pages as the values in m_page1 and m_page2 print them; true
    // when the user chose to print from there, which then ends the dialog as "Print .." does.
    std::function<bool()> m_showPreview;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    // Reads both pages; stays open when a margin is not valid, the user told why.
    void OnOK() override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnPrinterSetup();
    void OnPreview();
    void OnSelchangeTab();
    // Reads both pages into their values; false, the user told why, when a margin is not valid.
    bool ReadPages();

    std::array<CDialog*, 2> m_pPages{}; // in tab order
    CCoolButton m_btnPrint;
    CCoolButton m_btnCancel;
    CTabCtrl m_tab;
    CCoolButton m_btnPrinterSetup;
    CCoolButton m_btnPreview;
};
