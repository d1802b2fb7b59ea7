#include "print/ListCtrlPrint.h"

#include "platform/list/HeaderCtrl.h"
#include "platform/list/ListCtrl.h"
#include "platform/print/PrintInfo.h"
#include "platform/window/WinApp.h"
#include "print/ListPrintSetup.h"

#include <algorithm>

namespace
{

// A heading's text is read as into a buffer of this many bytes.
constexpr int kTitleBufferSize = 128;
// The largest page count a print job takes: one more means "not known".
constexpr int kMaxPageCount = 0xFFFE;

} // namespace

CListCtrlPrint::CListCtrlPrint() = default;

CListCtrlPrint::~CListCtrlPrint() = default;

bool CListCtrlPrint::PreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMinPage(1);
    if (!m_pListCtrl)
        return false;
    m_nRows = m_pListCtrl->GetItemCount();
    if (m_nRows <= 0)
        return false;
    const CHeaderCtrl* header = m_pListCtrl->GetHeaderCtrl();
    const int columnCount = header ? header->GetItemCount() : 0;
    if (columnCount <= 0)
        return false;

    // A heading that cannot be read prints as a column of no width and no title.
    std::vector<PrintColumn> columns(static_cast<std::size_t>(columnCount));
    for (int column = 0; column < columnCount; ++column) {
        HDITEM item;
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.cchTextMax = kTitleBufferSize;
        if (header->GetItem(column, &item))
            columns[static_cast<std::size_t>(column)] = {item.cxy, item.fmt, item.pszText};
    }
    SetColumns(columns);

    if (!RunSetupDialog())
        return false;
    return RunPrintDialog(pInfo);
}

bool CListCtrlPrint::RunSetupDialog()
{
    CListPrintSetup setup;
    // What the dialog edits, as pairs of this job's value and the dialog's, so that loading and
    // copying back are the same list read in the two directions.
    const auto settings = [this, &fonts = setup.m_page1, &margins = setup.m_page2](auto move) {
        move(m_nMarginLeft, margins.m_nLeft);
        move(m_nMarginTop, margins.m_nTop);
        move(m_nMarginRight, margins.m_nRight);
        move(m_nMarginBottom, margins.m_nBottom);
        move(m_strHeaderFont, fonts.m_strHeaderFont);
        move(m_strFooterFont, fonts.m_strFooterFont);
        move(m_strContentFont, fonts.m_strContentFont);
        move(m_nHeaderFontSize, fonts.m_nHeaderFontSize);
        move(m_nFooterFontSize, fonts.m_nFooterFontSize);
        move(m_nContentFontSize, fonts.m_nContentFontSize);
        move(m_strHeader, fonts.m_strHeader);
        move(m_strFooter, fonts.m_strFooter);
        move(m_strPageFormat, fonts.m_strPageFormat);
    };
    settings([](const auto& job, auto& dialog) { dialog = job; });
    if (setup.DoModal() != IDOK)
        return false;
    settings([](auto& job, const auto& dialog) { job = dialog; });
    return true;
}

void CListCtrlPrint::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    Layout(pDC, pInfo->m_rectDraw);
    const int pages = PageCount();
    if (pages == 0) {
        // No page count: the job prints nothing.
        pInfo->SetMaxPage(0);
        AfxMessageBox("The margins and fonts leave no room for a single row on the page. Make "
                      "the margins or the fonts smaller and print again.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    pInfo->SetMaxPage(static_cast<UINT>(std::min(pages, kMaxPageCount)));
}

void CListCtrlPrint::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    DrawPage(pDC, pInfo->m_rectDraw, static_cast<int>(pInfo->m_nCurPage),
             static_cast<int>(pInfo->GetMaxPage()));
}

std::string CListCtrlPrint::CellText(int row, int column) const
{
    return m_pListCtrl->GetItemText(row, column);
}
