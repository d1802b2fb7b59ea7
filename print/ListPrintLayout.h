#pragma once

// The pages of a printed list: a ruled table of its columns and rows inside four margins, under a
// header block (free text on the left, the page number on the right) and over a footer. Columns
// keep the proportions of their widths on screen and fill the width between the margins. The
// layout knows no window: it draws through a CDC from column widths, formats, titles and cell
// texts, which a derived class supplies (the report list on screen, a chart table on the
// command line).
//
//   layout.SetColumns(columns); layout.m_nRows = rows;
//   layout.Layout(&dc, drawRect);            // fonts, row height, columns, rows per page
//   for (int page = 1; page <= layout.PageCount(); ++page)
//       layout.DrawPage(&dc, drawRect, page, layout.PageCount());

#include "platform/draw/DC.h"

#include <span>
#include <string>
#include <vector>

// A column as the list shows it: width in pixels, header format bits (HDF_CENTER, HDF_RIGHT)
// and title.
struct PrintColumn {
    int width = 0;
    int format = 0;
    std::string title;
};

class ListPrintLayout
{
public:
    ListPrintLayout() = default;
    virtual ~ListPrintLayout();
    ListPrintLayout(const ListPrintLayout&) = delete;
    ListPrintLayout& operator=(const ListPrintLayout&) = delete;

    // The columns, as widths (scaled to the page by Layout), formats and titles.
    void SetColumns(std::span<const PrintColumn> columns);

    // Creates the fonts for `dc`, measures the rows and scales the columns to the width of
    // `drawRect` between the margins; then PageCount() pages hold m_nRows rows. A page with no
    // room for a single row gives no pages.
    void Layout(CDC* dc, const CRect& drawRect);
    // Pages needed for m_nRows rows: 0 when a page holds no row.
    int PageCount() const;
    // Draws page `page` of `pages` (1-based) in `drawRect`.
    void DrawPage(CDC* dc, const CRect& drawRect, int page, int pages);

    // The drawing steps, each in its own font; each moves the edge of `rect` it used past what
    // it took and returns that size. With `measureOnly` they draw nothing.
    void ApplyMargins(CDC* dc, CRect* rect) const;
    CSize PrintPageHeader(CDC* dc, CRect* rect, int page, int pages, bool measureOnly);
    CSize PrintColumnHeadings(CDC* dc, CRect* rect, bool measureOnly);
    CSize PrintPageFooter(CDC* dc, CRect* rect, bool measureOnly);

    int m_nMarginLeft = 10; // millimetres
    int m_nMarginTop = 10;
    int m_nMarginRight = 10;
    int m_nMarginBottom = 10;
    CFont m_fontContent; // column headings and cells
    CFont m_fontHeader;  // header text and page number
    CFont m_fontFooter;
    int m_nRowHeight = 0;             // device units
    std::vector<int> m_pColumnPos;    // column edges, from 0 to the table's width
    std::vector<int> m_pColumnFormat; // each column's header format bits
    std::vector<std::string> m_pColumnTitle;
    int m_nRowsPerPage = 1;
    int m_nColumns = 0;
    int m_nRows = 0;
    std::string m_strHeader; // CR LF starts a new line; long lines wrap at word boundaries
    std::string m_strFooter;
    std::string m_strPageFormat; // "Page %d of %d": the page, then the count; empty: none
    std::string m_strHeaderFont = "Arial";
    std::string m_strFooterFont = "Times New Roman";
    std::string m_strContentFont = "Arial";
    int m_nHeaderFontSize = 12; // points
    int m_nFooterFontSize = 6;
    int m_nContentFontSize = 8;
    int m_nFooterHeight = 0; // device units kept free for the footer

protected:
    // The text of a cell, row and column counted from 0.
    virtual std::string CellText(int row, int column) const = 0;

private:
    void ScaleColumns(int printableWidth);
    // The page's rows from `rect`'s top, ruled; returns where the table ends.
    int PrintRows(CDC* dc, const CRect& rect, int page);

    std::vector<int> m_columnWidths; // as the list shows them
};
