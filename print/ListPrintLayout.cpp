#include "print/ListPrintLayout.h"

#include "platform/list/HeaderCtrl.h"
#include "text/FillTemplate.h"

#include <algorithm>

namespace
{

UINT AlignmentOf(int columnFormat)
{
    if (columnFormat & HDF_CENTER)
        return DT_CENTER;
    if (columnFormat & HDF_RIGHT)
        return DT_RIGHT;
    return DT_LEFT;
}

// Selects a font for the time an object of this class lives.
class FontSelection
{
public:
    FontSelection(CDC* dc, CFont* font) : m_dc(dc), m_previous(dc->SelectObject(font)) {}
    ~FontSelection() { m_dc->SelectObject(m_previous); }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    CDC* m_dc;
    CFont* m_previous;
};

// The height `text` takes when wrapped in `box`'s width; `box` becomes the text's box.
void MeasureWrapped(CDC* dc, std::string_view text, CRect* box, UINT alignment)
{
    box->bottom = box->top;
    dc->DrawText(text, box, DT_WORDBREAK | alignment | DT_CALCRECT);
}

} // namespace

ListPrintLayout::~ListPrintLayout() = default;

void ListPrintLayout::SetColumns(std::span<const PrintColumn> columns)
{
    m_nColumns = static_cast<int>(columns.size());
    m_columnWidths.clear();
    m_pColumnFormat.clear();
    m_pColumnTitle.clear();
    for (const PrintColumn& column : columns) {
        m_columnWidths.push_back(column.width);
        m_pColumnFormat.push_back(column.format);
        m_pColumnTitle.push_back(column.title);
    }
    m_pColumnPos.assign(columns.size() + 1, 0);
}

void ListPrintLayout::Layout(CDC* dc, const CRect& drawRect)
{
    m_fontContent.CreatePointFont(m_nContentFontSize * 10, m_strContentFont, dc);
    m_fontHeader.CreatePointFont(m_nHeaderFontSize * 10, m_strHeaderFont, dc);
    m_fontFooter.CreatePointFont(m_nFooterFontSize * 10, m_strFooterFont, dc);
    {
        const FontSelection content(dc, &m_fontContent);
        m_nRowHeight = dc->GetTextExtent("X").cy + 4;
    }

    CRect rect = drawRect;
    ApplyMargins(dc, &rect);
    ScaleColumns(rect.Width());

    PrintColumnHeadings(dc, &rect, true);
    PrintPageHeader(dc, &rect, 0, 0, true);
    const int footerHeight = PrintPageFooter(dc, &rect, true).cy;
    m_nFooterHeight = footerHeight + 2;
    m_nRowsPerPage = rect.Height() / (m_nRowHeight + 1) - 1;
}

// The edges of the columns across `printableWidth`, in the proportions of their widths on screen.
// Columns that all have no width share the page equally, so that what the list holds still
// prints.
void ListPrintLayout::ScaleColumns(int printableWidth)
{
    m_pColumnPos.assign(m_columnWidths.size() + 1, 0);
    for (std::size_t column = 0; column < m_columnWidths.size(); ++column)
        m_pColumnPos[column + 1] = m_pColumnPos[column] + m_columnWidths[column];
    const int tableWidth = m_pColumnPos.back();
    if (tableWidth <= 0) {
        for (int column = 0; column <= m_nColumns; ++column)
            m_pColumnPos[static_cast<std::size_t>(column)] =
                m_nColumns > 0 ? printableWidth * column / m_nColumns : 0;
        return;
    }
    const double scale = static_cast<double>(printableWidth) / tableWidth;
    for (int& edge : m_pColumnPos)
        edge = static_cast<int>(edge * scale);
}

int ListPrintLayout::PageCount() const
{
    if (m_nRowsPerPage <= 0 || m_nRows <= 0)
        return 0;
    return (m_nRows + m_nRowsPerPage - 1) / m_nRowsPerPage;
}

void ListPrintLayout::DrawPage(CDC* dc, const CRect& drawRect, int page, int pages)
{
    CRect rect = drawRect;
    ApplyMargins(dc, &rect);
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    PrintPageHeader(dc, &rect, page, pages, false);
    PrintColumnHeadings(dc, &rect, false);
    {
        const FontSelection content(dc, &m_fontContent);
        const int tableEnd = PrintRows(dc, rect, page);
        dc->MoveTo(rect.left, tableEnd);
        dc->LineTo(rect.right, tableEnd);
    }
    CRect footer = drawRect;
    ApplyMargins(dc, &footer);
    footer.top = footer.bottom - m_nFooterHeight;
    PrintPageFooter(dc, &footer, false);
    dc->SetBkMode(previousMode);
}

// Every row of the page is ruled, also past the end of the list, so the last page's table runs
// to the full page length. Each row's top edge and each column edge is one line for the whole
// table, which draws the same page as ruling every cell and costs a fraction of it.
int ListPrintLayout::PrintRows(CDC* dc, const CRect& rect, int page)
{
    const int firstRow = (page - 1) * m_nRowsPerPage;
    const int left = rect.left + m_pColumnPos.front();
    const int right = rect.left + m_pColumnPos.back();
    int y = rect.top;
    for (int k = 0; k < m_nRowsPerPage; ++k) {
        const int row = firstRow + k;
        for (int column = 0; row < m_nRows && column < m_nColumns; ++column) {
            const std::string text = CellText(row, column);
            if (text.empty())
                continue;
            const auto c = static_cast<std::size_t>(column);
            CRect cell{rect.left + m_pColumnPos[c], y, rect.left + m_pColumnPos[c + 1],
                       y + m_nRowHeight};
            dc->DrawText(text, &cell, AlignmentOf(m_pColumnFormat[c]) | DT_VCENTER);
        }
        dc->MoveTo(left, y);
        dc->LineTo(right, y);
        y += m_nRowHeight + 1;
    }
    const int lastRowBottom = y - 1;
    for (const int edge : m_pColumnPos) {
        dc->MoveTo(rect.left + edge, lastRowBottom);
        dc->LineTo(rect.left + edge, rect.top);
    }
    return y;
}

void ListPrintLayout::ApplyMargins(CDC* dc, CRect* rect) const
{
    CSize topLeft{m_nMarginLeft * 100, m_nMarginTop * 100};
    CSize bottomRight{m_nMarginRight * 100, m_nMarginBottom * 100};
    dc->HIMETRICtoDP(&topLeft);
    dc->HIMETRICtoDP(&bottomRight);
    rect->left += topLeft.cx;
    rect->top += topLeft.cy;
    rect->right -= bottomRight.cx;
    rect->bottom -= bottomRight.cy;
}

// The page number at the top right, the header text filling the width to its left; both start
// on the same line.
CSize ListPrintLayout::PrintPageHeader(CDC* dc, CRect* rect, int page, int pages, bool measureOnly)
{
    const FontSelection header(dc, &m_fontHeader);
    CSize result;
    if (!m_strPageFormat.empty()) {
        const std::string number =
            text::FillTemplate(m_strPageFormat, {std::to_string(page), std::to_string(pages)});
        CRect box{rect->left, rect->top, rect->right, rect->top};
        MeasureWrapped(dc, number, &box, DT_RIGHT);
        const int width = box.Width();
        box.right = rect->right;
        box.left = box.right - width;
        if (!measureOnly)
            dc->DrawText(number, &box, DT_WORDBREAK | DT_RIGHT);
        result = {box.Width(), box.Height()};
    }
    if (!m_strHeader.empty()) {
        CRect box{rect->left, rect->top, rect->right - result.cx, rect->top};
        MeasureWrapped(dc, m_strHeader, &box, DT_LEFT);
        if (!measureOnly)
            dc->DrawText(m_strHeader, &box, DT_WORDBREAK | DT_LEFT);
        result.cy = std::max(result.cy, box.Height());
    }
    rect->top += result.cy;
    return result;
}

CSize ListPrintLayout::PrintColumnHeadings(CDC* dc, CRect* rect, bool measureOnly)
{
    if (!measureOnly) {
        const FontSelection content(dc, &m_fontContent);
        const int top = rect->top;
        const int bottom = top + m_nRowHeight;
        dc->MoveTo(rect->left, top);
        dc->LineTo(rect->right, top);
        dc->LineTo(rect->right, bottom);
        dc->LineTo(rect->left, bottom);
        dc->LineTo(rect->left, top);
        for (int column = 0; column < m_nColumns; ++column) {
            const auto c = static_cast<std::size_t>(column);
            CRect cell{rect->left + m_pColumnPos[c], top, rect->left + m_pColumnPos[c + 1], bottom};
            dc->Rectangle(cell);
            dc->DrawText(m_pColumnTitle[c], &cell, AlignmentOf(m_pColumnFormat[c]) | DT_VCENTER);
            dc->MoveTo(cell.left, cell.bottom);
            dc->LineTo(cell.left, cell.top);
            dc->LineTo(cell.right, cell.top);
        }
    }
    rect->top += m_nRowHeight;
    return {0, m_nRowHeight};
}

CSize ListPrintLayout::PrintPageFooter(CDC* dc, CRect* rect, bool measureOnly)
{
    const FontSelection footer(dc, &m_fontFooter);
    CSize result;
    if (!m_strFooter.empty()) {
        CRect box{rect->left, rect->top, rect->right, rect->top};
        MeasureWrapped(dc, m_strFooter, &box, DT_LEFT);
        if (!measureOnly)
            dc->DrawText(m_strFooter, &box, DT_WORDBREAK | DT_LEFT);
        result.cy = box.Height();
    }
    rect->bottom -= result.cy;
    return result;
}
