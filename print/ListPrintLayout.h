#pragma once

// The pages of a printed list: a ruled table of its columns and rows inside four margins, under a
// header block (free text on the left, the page number on the right) and over a footer. Columns
// keep the proportions of their widths on screen and fill the width between the margins, as long
// as that shows every text whole. When it does not, the columns go into bands of pages, each at
// the columns' natural widths (ColumnBands.h) with the first column repeated; the pages of one
// block of rows come together, left band first, and "Page n of m" counts them all. No cell is
// ever cut. The layout knows no window: it draws through a CDC from column widths, formats,
// titles and cell texts, which a derived class supplies (the report list on screen, a chart
// table on the command line).
//
//   layout.SetColumns(columns); layout.SetRowCount(rows);
//   if (layout.Layout(&dc, drawRect) != PrintLayoutProblem::None) → layout.ProblemMessage()
//   for (int page = 1; page <= layout.PageCount(); ++page)
//       layout.DrawPage(&dc, drawRect, page, layout.PageCount());

#include "platform/draw/DC.h"
#include "platform/list/ColumnFormat.h"
#include "print/ColumnBands.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A column as the list shows it: width in pixels, header format bits (HDF_CENTER, HDF_RIGHT)
// and title.
struct PrintColumn {
    int width = 0;
    int format = 0;
    std::string title;
};

// Why a list's pages cannot be laid out.
enum class PrintLayoutProblem {
    None,
    NoRoom,        // the margins and fonts leave no room for a row, down or across
    ColumnTooWide, // a column does not fit beside the first one between the margins
    TooManyPages,  // more pages than a print job can number
};

// The most pages a print job numbers (its page numbers are 16-bit, and one more means "not
// known").
inline constexpr int kMaxPrintPages = 0xFFFE;

class ListPrintLayout
{
public:
    ListPrintLayout() = default;
    virtual ~ListPrintLayout();
    ListPrintLayout(const ListPrintLayout&) = delete;
    ListPrintLayout& operator=(const ListPrintLayout&) = delete;

    // The columns, as widths (scaled to the page by Layout), formats and titles.
    void SetColumns(std::span<const PrintColumn> columns);
    void SetRowCount(int rows) { m_nRows = rows; }
    int RowCount() const { return m_nRows; }

    // Creates the fonts for `dc` and measures what each column needs to show its heading and
    // every cell whole. It reads every cell: once for a list, fonts and resolution.
    void Measure(CDC* dc);
    // Lays the measured list out on pages of `drawRect` (the printable area of `dc`'s page):
    // margins, columns or bands, rows per page, pages.
    PrintLayoutProblem Arrange(CDC* dc, const CRect& drawRect);
    // Measure, then Arrange.
    PrintLayoutProblem Layout(CDC* dc, const CRect& drawRect);
    // What the user is told of the last Arrange's problem; empty without one.
    std::string ProblemMessage() const;

    // Pages needed for the rows in all bands: 0 when they cannot be laid out.
    int PageCount() const;
    int BandCount() const { return static_cast<int>(m_bands.size()); }
    // Draws page `page` of `pages` (1-based) in `drawRect`.
    void DrawPage(CDC* dc, const CRect& drawRect, int page, int pages);

    // What Layout computed, device units.
    int RowHeight() const { return m_nRowHeight; }
    int RowsPerPage() const { return m_nRowsPerPage; }
    int FooterHeight() const { return m_nFooterHeight; }
    const std::vector<ColumnBand>& Bands() const { return m_bands; }
    // What a column needs to show its texts whole, gaps to its rules included.
    int NaturalWidth(int column) const { return m_naturalWidths[static_cast<std::size_t>(column)]; }
    // The gap kept between a rule and the text beside it.
    int TextGap() const { return m_textGap.cx; }

    // The setup, as the List Print dialog edits it.
    int m_nMarginLeft = 10; // millimetres from the paper's edge
    int m_nMarginTop = 10;
    int m_nMarginRight = 10;
    int m_nMarginBottom = 10;
    std::string m_strHeader; // CR LF starts a new line; long lines wrap at word boundaries
    std::string m_strFooter;
    std::string m_strPageFormat; // "Page %d of %d": the page, then the count; empty: none
    std::string m_strHeaderFont = "Arial";
    std::string m_strFooterFont = "Times New Roman";
    std::string m_strContentFont = "Arial";
    int m_nHeaderFontSize = 12; // points
    int m_nFooterFontSize = 6;
    int m_nContentFontSize = 8;

protected:
    // The text of a cell, row and column counted from 0; it stays valid until the next call.
    virtual std::string_view CellText(int row, int column) const = 0;

private:
    void MeasureColumns(CDC* dc);
    // The margins taken from the paper's edge; a margin inside the printer's unprintable border
    // is moved to the border.
    void ApplyMargins(CDC* dc, CRect* rect) const;
    // The columns across `printableWidth`: in the proportions of their widths on screen when
    // that cuts no text, else in bands. False when a column cannot fit.
    bool ArrangeColumns(int printableWidth);
    std::vector<int> ProportionalEdges(int printableWidth) const;

    // The drawing steps, each in its own font; each moves the edge of `rect` it used past what
    // it took and returns that size. With `measureOnly` they draw nothing.
    CSize PrintPageHeader(CDC* dc, CRect* rect, int page, int pages, bool measureOnly);
    CSize PrintColumnHeadings(CDC* dc, CRect* rect, const ColumnBand& band, bool measureOnly);
    CSize PrintPageFooter(CDC* dc, CRect* rect, bool measureOnly);
    // The page's rows from `rect`'s top, ruled; returns where the table ends.
    int PrintRows(CDC* dc, const CRect& rect, const ColumnBand& band, int firstRow);
    // The box a cell's text is drawn in, and how.
    CRect TextBox(const CRect& cell) const;
    UINT TextFormat(int column) const;

    std::vector<int> m_columnWidths; // as the list shows them
    std::vector<int> m_columnFormats;
    std::vector<std::string> m_columnTitles;
    std::vector<bool> m_rightAligned; // on paper: columns of numbers
    std::vector<int> m_naturalWidths;
    int m_nRows = 0;

    CFont m_fontContent; // cells
    CFont m_fontHeading; // column headings: the content font in bold
    CFont m_fontHeader;  // header text and page number
    CFont m_fontFooter;
    CSize m_textGap; // between a rule and its text, across and down
    int m_nRowHeight = 0;
    std::vector<ColumnBand> m_bands;
    int m_nRowsPerPage = 0;
    int m_nFooterHeight = 0; // device units kept free for the footer
    PrintLayoutProblem m_problem = PrintLayoutProblem::None;
};
