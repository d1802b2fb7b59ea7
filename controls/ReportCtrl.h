#pragma once

// CReportCtrl: the report list of the charts. A list control whose rows each carry a RowRecord
// (the caller's data value and a text and background colour for every cell); a click on a column
// heading, or Ctrl+1 … Ctrl+9 for the first nine, sorts the rows by that column (as hexadecimal
// numbers, decimal numbers, dates or text; a barrier text splits the sort into blocks), and the
// heading shows the sort arrow; optional check boxes in three behaviours;
// optional in-place editing of cells; row moving and swapping; row selection by state filters.
//
// It tells its parent window, by sending it a message:
//   WM_REPORT_CHECKED  row, mouse message  a click changed a row's check box (CHECK_NORMAL and
//                                          CHECK_SINGLE)
//   WM_REPORT_SORTED   column, 1 ascending after every sort that passed its checks
//   WM_REPORT_EDITED   row, column         an in-place edit ended with a changed text
// A parent handles them with ON_MESSAGE entries in its message map.
//
// Any operation that inserts rows or changes a cell text (InsertItem(s), SetItemText, SwapRows,
// MoveRow, an edit that changed a text) ends the sorted state: the arrow goes, and the next click
// on the same heading sorts ascending again. So does deleting the sort column or one before it.

#include "controls/RowRecord.h"
#include "platform/controls/Edit.h"
#include "platform/list/ImageList.h"
#include "platform/list/ListCtrl.h"
#include "platform/system/OleDateTime.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

inline constexpr UINT WM_REPORT_CHECKED = WM_APP + 10000;
inline constexpr UINT WM_REPORT_SORTED = WM_APP + 10001;
inline constexpr UINT WM_REPORT_EDITED = WM_APP + 10002;

// Row states, and filters of rows by state. A row's state holds one of each pair; a row matches a
// filter that is not 0 and holds RF_ALL or only bits of the row's state.
enum RowFilter : unsigned {
    RF_ALL = 1,
    RF_SELECTED = 2,
    RF_UNSELECTED = 4,
    RF_CHECKED = 8,
    RF_UNCHECKED = 16,
    RF_FOCUSED = 32,
    RF_UNFOCUSED = 64,
};

enum CheckMode : int {
    CHECK_NONE = 0,   // no check boxes
    CHECK_NORMAL = 1, // the user checks any rows
    CHECK_SINGLE = 2, // at most one row is checked
    CHECK_LOCKED = 3, // check boxes shown; the user cannot change them
};

// Column and editor alignment (the same values as ES_LEFT, ES_CENTER and ES_RIGHT).
enum Alignment : int { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

class CReportCtrl : public CListCtrl
{
public:
    CReportCtrl();
    ~CReportCtrl() override;

    // Creates the list as a child of `parent`; a null `rect` means the parent's whole client
    // area.
    virtual bool Create(CWnd* parent, UINT id, const CRect* rect = nullptr,
                        UINT style = WS_BORDER | WS_TABSTOP);
    void FitToParent();

    // The styles can never lose what the report list needs: report view, child, visible, both
    // scroll bars; full-row selection and images in every column.
    UINT SetExtendedStyle(UINT style);
    bool ModifyStyle(UINT remove, UINT add);
    bool ModifyStyleEx(UINT remove, UINT add);
    bool ShowGridLines(bool show);

    // Rows. Every form ends an open edit (committing), ends the sorted state and gives the new
    // row its RowRecord; returns the new row or -1.
    int InsertItem(const LVITEM* item);
    int InsertItem(int row, std::string_view text);
    int InsertItem(int row, std::string_view text, int image);
    int InsertItem(UINT mask, int row, std::string_view text, UINT state, UINT stateMask, int image,
                   LPARAM data);
    // The texts of columns 1, 2 … from `further`, as far as there are columns.
    int InsertItem(int row, std::string_view text, std::initializer_list<std::string_view> further);
    // `count` rows in one step, their texts handed over by `fill` (CListCtrl::InsertItems): the
    // rows InsertItem and SetItemText would make, each with its RowRecord. Returns the first new
    // row or -1.
    int InsertItems(int row, int count, const ListRowFiller& fill);
    // Passes the description on; item data goes into the row's record. The sorted state stays.
    bool SetItem(const LVITEM* item);
    bool GetItem(LVITEM* item) const;
    LPARAM GetItemData(int row) const;
    bool SetItemData(int row, LPARAM data);

    // Each form ends an open edit (committing) and ends the sorted state.
    bool SetItemText(int row, int column, std::string_view text);
    bool SetItemText(int row, int column, int value);      // "%d"
    bool SetItemText(int row, int column, unsigned value); // "%u"
    // With `precision` decimals; with a negative precision "%f" without trailing zeros and point
    // (2.5 gives "2.5", 10.0 gives "10").
    bool SetItemText(int row, int column, double value, int precision = -1);
    // The user's locale's date text; an invalid date gives an empty text.
    bool SetItemText(int row, int column, const COleDateTime& date);

    // Ends an open edit (discarding it when it is on this row); selects the following row when
    // asked; frees the record and deletes the row.
    bool DeleteRow(int row, bool selectNext = false);
    // Deletes the rows matching `filter` (RF_ALL: every row); returns how many.
    int DeleteItems(unsigned filter);
    bool DeleteItem(int row) { return DeleteRow(row); }
    bool DeleteAllItems()
    {
        DeleteItems(RF_ALL);
        return true;
    }

    int CountRows(unsigned filter) const;
    // The first matching row after `start` (below -1 counts as -1); -1 when none.
    int FindNextRow(unsigned filter, int start) const;
    // The last matching row before `start` (negative, or beyond the last row: from the last
    // row); -1 when none.
    int FindPrevRow(unsigned filter, int start) const;
    bool RowMatches(int row, unsigned filter) const;
    unsigned GetRowStates(int row) const;
    // Applies each RowFilter bit present (select, deselect, check, uncheck, focus, unfocus);
    // true when all succeeded.
    bool ApplyRowStates(int row, unsigned states);
    // ApplyRowStates on every matching row; returns how many.
    int ApplyStatesToRows(unsigned filter, unsigned states);
    // 0 inverts every row's selection, 1 every row's check.
    void InvertRows(int what);
    bool SetRowCheck(int row, bool checked);
    void SetCheckMode(CheckMode mode);
    CheckMode GetCheckMode() const { return m_nCheckMode; }

    // Both end an open edit (committing) and the sorted state.
    bool SwapRows(int row1, int row2);
    // Moves a row to `target` (clamped to the rows); returns where it went, -1 when the row does
    // not exist.
    int MoveRow(int row, int target);
    int MoveRowUp(int row, int count = 1) { return MoveRow(row, row - count); }
    int MoveRowDown(int row, int count = 1) { return MoveRow(row, row + count); }
    int MoveRowToTop(int row) { return MoveRow(row, 0); }
    int MoveRowToBottom(int row) { return MoveRow(row, GetItemCount() - 1); }

    // Columns. Inserting or deleting columns ends an open edit (committing) and gives or takes
    // their colour entries in every row's record; each form works in one step.
    int InsertColumns(int column, std::span<const LVCOLUMN> descriptions) override;
    bool DeleteColumns(int first, int count);
    bool DeleteColumn(int column);
    void DeleteAllColumns();
    // Replaces all rows and columns by the columns of `definition`: entries separated by ";",
    // each "heading,width,alignment" (width 100 when absent; alignment 1 centre, 2 right, else
    // left). True when at least one column was added.
    bool DefineColumns(std::string_view definition);
    int GetColumnCount() const;
    bool HasHeader() const;
    std::string GetHeadingText(int column) const; // at most 255 bytes
    bool SetHeadingText(int column, std::string_view text);
    int GetColumnAlign(int column) const; // an Alignment

    // Heading images: an index into the header's image list (the cell image list when it has
    // none), on the heading's left or right.
    bool SetHeadingImage(int column, int image, bool onLeft = true);
    int GetHeadingImage(int column) const;
    CImageList* SetHeadingImageList(CImageList* images);
    // The bitmap resource's 16-pixel images, kept by the control.
    CImageList* SetHeadingImageList(int bitmapId, COLORREF mask);
    CImageList* SetRowImageList(CImageList* images);
    CImageList* SetRowImageList(int bitmapId, COLORREF mask);
    int GetCellImage(int row, int column) const;
    bool SetCellImage(int row, int column, int image);

    // A colour for the cell; an invalid column means the whole row, an invalid row the whole
    // column, both invalid every cell. -1 is the system colour (window text, window).
    void SetCellTextColor(int row, int column, COLORREF colour, bool redraw = true);
    void SetCellBackColor(int row, int column, COLORREF colour, bool redraw = true);
    // -1 for a row or column that does not exist.
    COLORREF GetCellTextColor(int row, int column) const;
    COLORREF GetCellBackColor(int row, int column) const;

    // Sorts the rows by `column`, unless sorting is disabled or the column does not exist; a
    // barrier text splits the rows into blocks sorted one by one, the barrier rows staying.
    void SortRows(int column, bool ascending);
    // Sorting needs a header with button headings; disabling it ends the sorted state.
    bool SetSortEnabled(bool enabled);
    bool IsSortEnabled() const;
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return m_bAscending; }
    void SetSortBarrier(std::optional<std::string_view> barrier);
    std::optional<std::string_view> GetSortBarrier() const;

    // Forbidding editing ends an open edit, committing it.
    void SetEditable(bool editable = true);
    bool IsEditable() const { return m_bEditable; }
    // Opens the editor on a cell: the row becomes the only selected one.
    bool BeginCellEdit(int row, int column);
    // Closes the editor, writing its text to the cell when committing; true when the text
    // changed.
    bool EndCellEdit(bool commit = true);
    bool IsCellEditing() const;
    CEdit* GetCellEditor() const { return m_pCellEditor.get(); }

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;
    // Tab, Enter, Escape, Up and Down while editing; Space does nothing otherwise.
    bool PreTranslateMessage(MSG* message) override;
    void OnColumnClick(int column) override;
    void OnCustomDraw(NMLVCUSTOMDRAW* draw) override;
    void OnDestroy() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDblClk(UINT flags, CPoint point) override;
    void OnMButtonDown(UINT flags, CPoint point) override;
    void OnMButtonDblClk(UINT flags, CPoint point) override;

private:
    class CellEditor;

    bool IsValidRow(int row) const { return row >= 0 && row < GetItemCount(); }
    bool IsValidColumn(int column) const { return column >= 0 && column < GetColumnCount(); }
    RowRecord* RecordOf(int row) const;
    // Gives the rows first … first + count − 1 their records, in the system colours of now.
    void AttachRecords(int first, int count);
    void FreeRecords();
    void ResetSortState();
    // The sort column's heading shows `arrow`: HDF_SORTUP, HDF_SORTDOWN or none (0).
    void ShowSortArrow(int arrow);
    // The RowFilter bits present, without the single-check rule.
    bool SetRowStates(int row, unsigned states);
    void SortRange(int first, int last);
    void HandleClick(UINT message, CPoint point);
    void UncheckAllBut(int keptRow);
    void UncheckAfter(int row);
    void SendToParent(UINT message, WPARAM wParam, LPARAM lParam);
    template <class SetColour> void ForEachCell(int row, int column, SetColour setColour);

    std::unique_ptr<CEdit> m_pCellEditor;
    std::optional<std::string> m_pszSortBarrier;
    bool m_bEditable = false;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    CheckMode m_nCheckMode = CHECK_NORMAL;
    int m_nEditorAlign = ALIGN_LEFT;
    CImageList m_rowImages;
    CImageList m_headImages;
    int m_nSortColumn = -1;
    bool m_bAscending = true;
    // Whether any record may hold colours per cell; while none does, a column deletion has no
    // record to change.
    bool m_bCellColours = false;
};
