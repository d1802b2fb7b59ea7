#pragma once

// CListCtrl: rows of cells in columns under a header (a list view in report view). Each row holds
// a text and an image index per column, a data value, and its states: selected, focused and,
// with check boxes, checked. The rows live in compact storage inside the window, and the view
// learns of changes in batches, so a list of a hundred thousand rows of a hundred columns fills,
// sorts and scrolls without per-row work in the view.
//
// Operations on rows or columns that do not exist return 0, false or -1 and change nothing.

#include "platform/list/ColumnFormat.h"
#include "platform/list/ListItemStore.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/Wnd.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

class CHeaderCtrl;
class CImageList;
class ListView;

// List styles
inline constexpr UINT LVS_REPORT = 0x0001;
inline constexpr UINT LVS_TYPEMASK = 0x0003;
inline constexpr UINT LVS_SINGLESEL = 0x0004;
inline constexpr UINT LVS_SHOWSELALWAYS = 0x0008;
inline constexpr UINT LVS_EDITLABELS = 0x0200;
inline constexpr UINT LVS_NOSCROLL = 0x2000;
inline constexpr UINT LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr UINT LVS_NOSORTHEADER = 0x8000; // headings are not buttons

// Extended list styles
inline constexpr UINT LVS_EX_GRIDLINES = 0x0001;
inline constexpr UINT LVS_EX_SUBITEMIMAGES = 0x0002; // images in columns other than the first
inline constexpr UINT LVS_EX_CHECKBOXES = 0x0004;
inline constexpr UINT LVS_EX_FULLROWSELECT = 0x0020;

// Fields of LVITEM
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;

// Row states; the check box is state image 1 (unchecked) or 2 (checked).
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index)
{
    return index << 12;
}

// Fields of LVCOLUMN
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr UINT LVCF_IMAGE = 0x0010;

// Image lists of a list
inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL = 1;

// Where a hit test found the point
inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMICON = 0x0002;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;

// Parts of a cell (GetSubItemRect)
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;

// A row (iSubItem 0) or a cell: the fields named by `mask` are read or written.
struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    std::string pszText;
    int iImage = 0;
    LPARAM lParam = 0;
};

// A column: the fields named by `mask` are read or written.
struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    std::string pszText;
    int iSubItem = 0;
    int iImage = 0;
};

struct LVHITTESTINFO {
    CPoint pt; // client coordinates
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = -1;
};

// Custom draw of one cell as it is painted: the handler may change its colours.
struct NMLVCUSTOMDRAW {
    int nItem = 0;
    int iSubItem = 0;
    COLORREF clrText = 0;
    COLORREF clrTextBk = 0;
};

class CListCtrl : public CWnd
{
public:
    CListCtrl();
    ~CListCtrl() override;

    // Creates the list window as a child of `parent`, at `rect` in the parent's client area.
    bool Create(UINT style, const CRect& rect, CWnd* parent, UINT id);

    UINT GetStyle() const;
    bool ModifyStyle(UINT remove, UINT add);
    UINT GetExtendedStyle() const;
    UINT SetExtendedStyle(UINT style); // returns the previous extended style

    int GetItemCount() const;
    // Inserts a row (iSubItem 0) before `iItem`, at the end when `iItem` is the count or more;
    // returns its index or -1.
    int InsertItem(const LVITEM* item);
    // Inserts `count` rows before `row` (at the end when `row` is the count or more) in one step,
    // their cell texts handed over by `fill` in the list's own row format: the rows InsertItem
    // and SetItemText would make, without the work per cell. Returns the first new row or -1.
    int InsertItems(int row, int count, const ListRowFiller& fill);
    bool DeleteItem(int row);
    // Deletes the rows named, in increasing order, in one step: a large list loses any number
    // of rows at the cost of one.
    bool DeleteItems(std::span<const int> rows);
    bool DeleteAllItems();
    bool GetItem(LVITEM* item) const;
    bool SetItem(const LVITEM* item);
    std::string GetItemText(int row, int column) const;
    // The same text as the list keeps it, without a copy, valid until the list changes: for
    // reading many cells at once.
    std::string_view GetItemTextView(int row, int column) const;
    bool SetItemText(int row, int column, std::string_view text);
    LPARAM GetItemData(int row) const;
    bool SetItemData(int row, LPARAM data);
    UINT GetItemState(int row, UINT mask) const;
    bool SetItemState(int row, UINT state, UINT mask);
    bool GetCheck(int row) const;
    bool SetCheck(int row, bool check = true);
    // Reorders the rows first … first + order.size() − 1 as a whole (texts, images, data and
    // states): position first + k takes the row that was at order[k].
    bool ReorderItems(int first, std::span<const int> order);

    bool EnsureVisible(int row, bool partialOK);
    // Fills iItem and iSubItem (-1 when the point is on no cell) and flags; returns iItem.
    int SubItemHitTest(LVHITTESTINFO* info) const;
    // A cell's rectangle in client coordinates. LVIR_LABEL of the first column leaves out its
    // check box and image; of other columns it is the whole cell, as LVIR_BOUNDS.
    bool GetSubItemRect(int row, int column, int area, CRect* rect) const;
    // false stops drawing the list; true draws it again with everything changed meanwhile.
    void SetRedraw(bool redraw);

    // Inserts the columns `descriptions` describes before `column` (at the end when `column` is
    // the count or more) in one step; returns the first new column or -1. A derived list that
    // keeps something per column overrides it, and both forms of InsertColumn arrive there too.
    virtual int InsertColumns(int column, std::span<const LVCOLUMN> descriptions);
    int InsertColumn(int column, const LVCOLUMN* description);
    int InsertColumn(int column, std::string_view heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    // Deletes the columns first … first + count − 1 in one step.
    bool DeleteColumns(int first, int count);
    bool DeleteColumn(int column);
    bool SetColumn(int column, const LVCOLUMN* description);
    int GetColumnWidth(int column) const;
    // The header (window id 0), whose items are the columns.
    CHeaderCtrl* GetHeaderCtrl() const;

    // Sets the list's image list of `kind` (LVSIL_SMALL draws in the cells); returns the previous
    // one. The list does not own it.
    CImageList* SetImageList(CImageList* images, int kind);
    CImageList* GetImageList(int kind) const;

protected:
    // Called by Create with the style it is about to create the window with.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // Binds the header too.
    void PreSubclassWindow() override;

    // Reflected from the parent: a click on column heading `column` (while headings are
    // buttons).
    virtual void OnColumnClick(int column);
    // Reflected custom draw, asked for every cell as it is painted.
    virtual void OnCustomDraw(NMLVCUSTOMDRAW* draw);
    // The window is being destroyed; its rows are still there.
    virtual void OnDestroy();

private:
    friend class ListView;

    ListView* View() const;

    std::unique_ptr<CHeaderCtrl> m_header;
};
