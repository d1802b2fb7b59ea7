/*
 * Prints a chart list through CListCtrlPrint while the dialog around it is disabled.
 */
#include "app/ChartPrinting.h"

#include "charts/ChartPrintTexts.h"
#include "platform/window/DisabledWindow.h"
#include "platform/window/Wnd.h"
#include "print/ListCtrlPrint.h"
#include "res/Strings.h"

void PrintChart(CWnd& dialog, CListCtrl& list, int printButton, const std::string& header)
{
    CListCtrlPrint print;
    print.m_strHeader = header;
    print.m_strFooter = res::kMakerWebAddress;
    print.m_strPageFormat = charts::kChartPageFormat;
    print.m_pListCtrl = &list;
    DisabledWindow still(&dialog);
    print.DoPrint();
    // The dialog has to be enabled again before the focus moves, because Windows gives no keyboard
    // focus to a control of a disabled window.
    still.Release();
    if (CWnd* button = dialog.GetDlgItem(printButton))
        button->SetFocus();
}
