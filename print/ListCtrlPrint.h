#pragma once

// CListCtrlPrint: prints a report list as it shows it (its columns in their proportions, its
// rows in their current order) as ruled pages with a header, a footer and page numbers. Before
// printing it asks for the header, footer, fonts and margins ("List Print"), then for the
// printer.
//
//   CListCtrlPrint print;
//   print.m_strHeader = …; print.m_strFooter = …; print.m_strPageFormat = "Page %d of %d";
//   print.m_pListCtrl = &list;
//   print.DoPrint();

#include "print/ListPrintLayout.h"
#include "print/PrinterJob.h"

class CListCtrl;

class CListCtrlPrint : public CPrinterJob, public ListPrintLayout
{
public:
    CListCtrlPrint();
    ~CListCtrlPrint() override;

    void PrintPage(CDC* pDC, CPrintInfo* pInfo) override;
    void BeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Reads the list's shape and runs the setup and printer dialogs; false for a list without
    // rows or columns, or when the user cancels either dialog.
    bool PreparePrinting(CPrintInfo* pInfo) override;

    CListCtrl* m_pListCtrl = nullptr; // the list to print

protected:
    std::string CellText(int row, int column) const override;

private:
    // The user's choices in the setup dialog; false when cancelled.
    bool RunSetupDialog();
};
