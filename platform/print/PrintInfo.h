#pragma once

// CPrintInfo: what one print job knows of itself: its printer dialog (pages asked for, the
// printer chosen), the page being printed, whether to go on, and the page's drawable rectangle.

#include "platform/print/PrintDialog.h"

#include <memory>

class CPrintInfo
{
public:
    // Pages 1 to 0xFFFF (the count not yet known), page 1 current; the dialog offers all pages or
    // a range, no selection, and leaves copies to the printer.
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = static_cast<WORD>(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }

    std::unique_ptr<CPrintDialog> m_pPD;
    bool m_bContinuePrinting = true;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;
};
