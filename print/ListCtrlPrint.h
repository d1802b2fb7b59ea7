#pragma once

// CListCtrlPrint: prints a report list as it shows it (its columns in their proportions, or in
// bands of pages when a text would not fit; its rows in their current order) as ruled pages
// with a header, a footer and page numbers. Before printing it asks for the header, footer,
// fonts and margins ("List Print", which starts from what the user chose last and can show a
// preview), then for the printer, offering the sheet turned the way the list fits best.
//
//   CListCtrlPrint print;
//   print.m_strHeader = …; print.m_strFooter = …; print.m_strPageFormat = "Page %d of %d";
//   print.m_pListCtrl = &list;
//   print.DoPrint();

#include "platform/print/PrinterChoice.h"
#include "print/ListPrintLayout.h"
#include "print/PrinterJob.h"

class CListCtrl;
class CListPrintSetup;

class CListCtrlPrint : public CPrinterJob, public ListPrintLayout
{
public:
    CListCtrlPrint();
    ~CListCtrlPrint() override;

    void PrintPage(CDC* pDC, CPrintInfo* pInfo) override;
    // Lays the list out on the printer's pages; a list that cannot be laid out is told why and
    // prints nothing.
    void BeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // Reads the list's shape and runs the setup and printer dialogs; false for a list without
    // rows or columns, or when the user cancels either dialog.
    bool PreparePrinting(CPrintInfo* pInfo) override;

    CListCtrl* m_pListCtrl = nullptr; // the list to print
    // Set: the pages go to this PDF file at once, with the setup the user chose last, asking
    // nothing.
    std::string m_strPdfFile;

protected:
    std::string_view CellText(int row, int column) const override;

private:
    // The columns and rows to print; false for a list without either.
    bool ReadList();
    // The user's choices in the setup dialog, starting from those they made last; false when
    // cancelled.
    bool RunSetupDialog();
    // The pages as they will print, over `owner`; true when the user chose to print from there.
    bool ShowPreview(CWnd* owner);
    // Lays the list out for the pages of `choice`, turned the way the list needs the fewest
    // bands unless the user turned the sheet themselves; the choice as laid out.
    PrinterChoice LayOutFor(PrinterChoice choice);
};
