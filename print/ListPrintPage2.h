#pragma once

// The "Margins" page of the list print setup: the four margins of the printed page, in
// millimetres.

#include "platform/dialog/Dialog.h"

// The widest margin the bottom, right and left fields take, millimetres: more than any sheet
// needs.
inline constexpr int kMaxMargin = 300;

class CListPrintPage2 : public CDialog
{
public:
    CListPrintPage2();

    int m_nBottom = 0;
    int m_nRight = 0;
    int m_nLeft = 0;
    int m_nTop = 0;

protected:
    // Reading, bottom, right and left must lie in 0..300; the top margin takes any integer.
    void DoDataExchange(CDataExchange* dx) override;
};
