/*
 * Moves the four margins between the dialog's fields and members, with each range check right
 * after its own field's exchange, so a failure concerns that field.
 */
#include "print/ListPrintPage2.h"

#include "res/Dialogs.h"

CListPrintPage2::CListPrintPage2() : CDialog(res::kListPrintPage2Dialog) {}

void CListPrintPage2::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MARGIN_BOTTOM, m_nBottom);
    DDV_MinMaxInt(dx, m_nBottom, 0, kMaxMargin);
    DDX_Text(dx, IDC_MARGIN_RIGHT, m_nRight);
    DDV_MinMaxInt(dx, m_nRight, 0, kMaxMargin);
    DDX_Text(dx, IDC_MARGIN_LEFT, m_nLeft);
    DDV_MinMaxInt(dx, m_nLeft, 0, kMaxMargin);
    // No range check follows: ListPrintLayout::ApplyMargins clamps extreme margins and raises one
    // inside the unprintable border, even a negative one, to that border.
    DDX_Text(dx, IDC_MARGIN_TOP, m_nTop);
}
