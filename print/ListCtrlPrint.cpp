#include "print/ListCtrlPrint.h"

#include "platform/list/HeaderCtrl.h"
#include "platform/list/ListCtrl.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintPreview.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/PrinterSelection.h"
#include "platform/system/RememberedChoices.h"
#include "platform/window/WinApp.h"
#include "print/ListPrintSetup.h"
#include "text/ClassicNumberText.h"

#include <array>
#include <climits>

namespace
{

// A heading's text is read as into a buffer of this many bytes.
constexpr int kTitleBufferSize = 128;

// The group the List Print setup is remembered under.
constexpr std::string_view kRememberedSetup = "ListPrint";

// What the List Print dialog edits: each of the job's values, its field in the dialog, and the
// name it is remembered under. The header is always the list's own: never remembered.
template <typename Visit>
void VisitSetup(ListPrintLayout& job, CListPrintSetup& dialog, Visit visit)
{
    CListPrintPage1& fonts = dialog.m_page1;
    CListPrintPage2& margins = dialog.m_page2;
    visit("marginLeft", job.m_nMarginLeft, margins.m_nLeft);
    visit("marginTop", job.m_nMarginTop, margins.m_nTop);
    visit("marginRight", job.m_nMarginRight, margins.m_nRight);
    visit("marginBottom", job.m_nMarginBottom, margins.m_nBottom);
    visit("headerFont", job.m_strHeaderFont, fonts.m_strHeaderFont);
    visit("footerFont", job.m_strFooterFont, fonts.m_strFooterFont);
    visit("contentFont", job.m_strContentFont, fonts.m_strContentFont);
    visit("headerFontSize", job.m_nHeaderFontSize, fonts.m_nHeaderFontSize);
    visit("footerFontSize", job.m_nFooterFontSize, fonts.m_nFooterFontSize);
    visit("contentFontSize", job.m_nContentFontSize, fonts.m_nContentFontSize);
    visit("", job.m_strHeader, fonts.m_strHeader);
    visit("footer", job.m_strFooter, fonts.m_strFooter);
    visit("pageFormat", job.m_strPageFormat, fonts.m_strPageFormat);
}

// A remembered number that the dialog would not take (a damaged file) leaves the value as it
// was; margins are the numbers with the narrowest range, and no font is larger.
void RecallValue(const RememberedValues& remembered, std::string_view key, int& value)
{
    const auto found = remembered.find(key);
    if (found == remembered.end())
        return;
    const std::optional<int> number = text::ReadWholeInt(found->second);
    if (number && *number >= 0 && *number <= kMaxMargin)
        value = *number;
}

void RecallValue(const RememberedValues& remembered, std::string_view key, std::string& value)
{
    if (const auto found = remembered.find(key); found != remembered.end())
        value = found->second;
}

std::string TextOf(int value)
{
    return std::to_string(value);
}

std::string TextOf(const std::string& value)
{
    return value;
}

// The dialog starts from the job's values as the user chose them last.
void LoadSetup(ListPrintLayout& job, CListPrintSetup& dialog)
{
    const RememberedValues remembered = Recall(kRememberedSetup);
    VisitSetup(job, dialog, [&remembered](std::string_view key, auto& value, auto& field) {
        if (!key.empty())
            RecallValue(remembered, key, value);
        field = value;
    });
}

// The dialog's values into the job.
void TakeSetup(ListPrintLayout& job, CListPrintSetup& dialog)
{
    VisitSetup(job, dialog,
               [](std::string_view, auto& value, const auto& field) { value = field; });
}

// The job's setup, for the next print and the next start.
void RememberSetup(ListPrintLayout& job, CListPrintSetup& dialog)
{
    RememberedValues chosen;
    VisitSetup(job, dialog, [&chosen](std::string_view key, const auto& value, const auto&) {
        if (!key.empty())
            chosen.insert_or_assign(std::string(key), TextOf(value));
    });
    Remember(kRememberedSetup, chosen);
}

} // namespace

CListCtrlPrint::CListCtrlPrint() = default;

CListCtrlPrint::~CListCtrlPrint() = default;

bool CListCtrlPrint::PreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMinPage(1);
    if (!ReadList())
        return false;
    if (!m_strPdfFile.empty()) {
        // The setup as the user chose it last, without its dialog ever shown.
        CListPrintSetup setup;
        LoadSetup(*this, setup);
    } else if (!RunSetupDialog()) {
        return false;
    }
    CPrintDialog& printer = *pInfo->m_pPD;
    printer.OfferOrientation(LayOutFor(OfferedPrinterChoice()).landscape);
    if (m_strPdfFile.empty())
        return RunPrintDialog(pInfo);
    return printer.PrintToFile(m_strPdfFile) == IDOK;
}

bool CListCtrlPrint::ReadList()
{
    if (!m_pListCtrl)
        return false;
    SetRowCount(m_pListCtrl->GetItemCount());
    if (RowCount() <= 0)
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
    return true;
}

bool CListCtrlPrint::RunSetupDialog()
{
    CListPrintSetup setup;
    LoadSetup(*this, setup);
    setup.m_showPreview = [this, &setup] {
        TakeSetup(*this, setup);
        return ShowPreview(&setup);
    };
    if (setup.DoModal() != IDOK)
        return false;
    TakeSetup(*this, setup);
    RememberSetup(*this, setup);
    return true;
}

bool CListCtrlPrint::ShowPreview(CWnd* owner)
{
    CPrintPreview preview(LayOutFor(OfferedPrinterChoice()));
    if (Arrange(&preview.MeasuringDC(), preview.DrawableRect()) != PrintLayoutProblem::None) {
        AfxMessageBox(ProblemMessage(), MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const int pages = PageCount();
    const CRect drawRect = preview.DrawableRect();
    return preview.Run(owner, pages, [this, pages, drawRect](CDC& dc, int page) {
        DrawPage(&dc, drawRect, page, pages);
    });
}

// Fewer bands across a turned sheet: fewer pages side by side for one block of rows. The texts'
// widths do not change with the sheet, so they are measured once.
PrinterChoice CListCtrlPrint::LayOutFor(PrinterChoice choice)
{
    std::array<int, 2> bands{}; // portrait, landscape
    const bool turned = choice.landscape;
    for (const bool landscape : {false, true}) {
        choice.landscape = landscape;
        PrinterDevice device(choice);
        CPrinterDC dc(&device);
        if (!landscape)
            Measure(&dc);
        const bool laidOut = Arrange(&dc, dc.DrawableRect()) == PrintLayoutProblem::None;
        bands[landscape ? 1 : 0] = laidOut ? BandCount() : INT_MAX;
    }
    choice.landscape = choice.orientationChosen ? turned : bands[1] < bands[0];
    return choice;
}

void CListCtrlPrint::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    if (Layout(pDC, pInfo->m_rectDraw) != PrintLayoutProblem::None) {
        // No page count: the job prints nothing.
        pInfo->SetMaxPage(0);
        AfxMessageBox(ProblemMessage(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    pInfo->SetMaxPage(static_cast<UINT>(PageCount()));
}

void CListCtrlPrint::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    DrawPage(pDC, pInfo->m_rectDraw, static_cast<int>(pInfo->m_nCurPage),
             static_cast<int>(pInfo->GetMaxPage()));
}

std::string_view CListCtrlPrint::CellText(int row, int column) const
{
    return m_pListCtrl->GetItemTextView(row, column);
}
