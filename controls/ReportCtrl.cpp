/*
 * Keeps a list view in report mode and adds cell colours, an in-place editor, row filters, check
 * modes and column sorting. The base list's item data of each row points to a heap-allocated
 * RowRecord, which holds the caller's own data value and the cell colours; inserting rows attaches
 * records and deleting rows frees them. Methods that insert, delete or move rows or columns first
 * end a running edit, because the editor knows its cell only by numbers. Inserting, moving or
 * retyping rows also clears the sort column and its arrow. The parent hears of edits, checks and
 * sorts by message.
 */
#include "controls/ReportCtrl.h"

#include "controls/CellSortKey.h"
#include "platform/draw/DC.h"
#include "platform/draw/SystemColour.h"
#include "platform/list/HeaderCtrl.h"
#include "platform/list/HeadingSortArrow.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace
{

constexpr UINT kForcedStyles = LVS_REPORT | WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
constexpr UINT kForcedExtendedStyles = LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES;
// Not a colour itself: passed to a setter it asks for the system's colour, and returned by a
// getter it says that there is no such cell.
constexpr COLORREF kSystemColour = static_cast<COLORREF>(-1);
constexpr int kHeadingTextLimit = 256; // read as into a buffer of this size: 255 bytes at most
constexpr int kDefaultColumnWidth = 100;
constexpr int kBitmapImageWidth = 16;
constexpr int kBitmapImageGrowth = 4;
// The list reports the label of a column after the first with the cell's image in it; the editor
// starts this much further right.
constexpr int kSmallImageWidth = 16;

// The pieces of `text` between `separator`s, empty pieces dropped.
std::vector<std::string_view> Pieces(std::string_view text, char separator)
{
    // The pieces are views into the caller's text and last no longer than it does.
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        // Without a further separator, find gives npos, which min turns into the end of the text;
        // start then passes the end and the loop stops. "a;;b" gives the ranges 0-1, 2-2 and 3-4,
        // of which the empty middle one is dropped.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The report list's sort: a quicksort around the middle element. What it makes of keys that
// compare inconsistently (a pair read as hexadecimal, another as decimal) is part of the list's
// behaviour, so it stays exactly this partitioning. The smaller part recurses and the larger one
// loops, which sorts the same disjoint ranges with a shallow stack.
template <class Compare>
void QuickSort(std::vector<int>& rows, int lo, int hi, const Compare& compare)
{
    while (lo < hi) {
        // The pivot is kept as a row number, not as a position, because the swaps below may move
        // it.
        const int pivot = rows[static_cast<std::size_t>((lo + hi) / 2)];
        int i = lo;
        int j = hi;
        do {
            // Neither scan checks bounds. In the first round the pivot itself stops both, and
            // later the elements already swapped do. This rests on a row comparing equal to itself
            // and on the same two rows giving the same answer each time.
            while (compare(rows[static_cast<std::size_t>(i)], pivot) < 0)
                ++i;
            while (compare(rows[static_cast<std::size_t>(j)], pivot) > 0)
                --j;
            if (i <= j) {
                // Elements equal to the pivot are swapped too, so equal rows don't keep their
                // order: with two equal rows the first is the pivot, both scans stop at once and
                // the two change places.
                if (i != j)
                    std::swap(rows[static_cast<std::size_t>(i)], rows[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            if (lo < j)
                QuickSort(rows, lo, j, compare);
            lo = i;
        } else {
            if (i < hi)
                QuickSort(rows, i, hi, compare);
            hi = j;
        }
    }
}

} // namespace

// The in-place editor. Its keys reach the list first, as the message loop lets a window see the
// messages of its child windows.
class CReportCtrl::CellEditor : public CEdit
{
public:
    explicit CellEditor(CReportCtrl& list) : m_list(list) {}

protected:
    // A key the list acts on, such as Tab or Escape while a cell is edited, ends here and doesn't
    // reach the edit box.
    bool PreTranslateMessage(MSG* message) override
    {
        return m_list.PreTranslateMessage(message) || CEdit::PreTranslateMessage(message);
    }

private:
    CReportCtrl& m_list;
};

// The editor object lives as long as the list, but its window is made only when BeginCellEdit
// first needs it.
CReportCtrl::CReportCtrl() : m_pCellEditor(std::make_unique<CellEditor>(*this)) {}

CReportCtrl::~CReportCtrl()
{
    FreeRecords();
    // The editor lets go of its window while it is still whole.
    m_pCellEditor->DestroyWindow();
}

// Without a rectangle the list fills the parent's client area; without a parent nothing is
// created.
bool CReportCtrl::Create(CWnd* parent, UINT id, const CRect* rect, UINT style)
{
    if (!parent)
        return false;
    CRect area;
    if (rect)
        area = *rect;
    else
        parent->GetClientRect(&area);
    if (!CListCtrl::Create(style, area, parent, id))
        return false;
    // Looks like a no-op, but the call goes through this class's SetExtendedStyle, which adds the
    // forced flags.
    SetExtendedStyle(GetExtendedStyle());
    return true;
}

bool CReportCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The view type is a number within the mask, not a set of flags, so it must be cleared before
    // LVS_REPORT is added: LVS_LIST is 3, and 3 | 1 would still be 3. Label editing goes because
    // the list has its own cell editor.
    cs.style = (cs.style & ~(LVS_EDITLABELS | LVS_NOSCROLL | LVS_TYPEMASK)) | kForcedStyles;
    return CListCtrl::PreCreateWindow(cs);
}

void CReportCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    CListCtrl::ModifyStyle(LVS_EDITLABELS | LVS_NOSCROLL | LVS_TYPEMASK, kForcedStyles);
    CListCtrl::SetExtendedStyle(kForcedExtendedStyles);
    // Rows the list held before it became a report list get their records now.
    AttachRecords(0, GetItemCount());
}

void CReportCtrl::FitToParent()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect area;
    parent->GetClientRect(&area);
    MoveWindow(area);
    RedrawWindow();
}

UINT CReportCtrl::SetExtendedStyle(UINT style)
{
    // Even a style of 0 keeps whole-row selection and images in the further columns.
    return CListCtrl::SetExtendedStyle(style | kForcedExtendedStyles);
}

bool CReportCtrl::ModifyStyle(UINT remove, UINT add)
{
    // The forced styles are taken out of what may be removed, so a caller can't switch off the
    // report view or the scroll bars.
    return CListCtrl::ModifyStyle(remove & ~kForcedStyles, add);
}

// The flags here are the list view's LVS_EX_ ones, not the window's WS_EX_ ones that CWnd's method
// of this name takes.
bool CReportCtrl::ModifyStyleEx(UINT remove, UINT add)
{
    if (!GetSafeHwnd())
        return false;
    SetExtendedStyle((GetExtendedStyle() & ~remove) | add);
    return true;
}

bool CReportCtrl::ShowGridLines(bool show)
{
    return show ? ModifyStyleEx(0, LVS_EX_GRIDLINES) : ModifyStyleEx(LVS_EX_GRIDLINES, 0);
}

int CReportCtrl::InsertItem(const LVITEM* item)
{
    // The edit is committed while its row still has its old number; a row inserted above would
    // shift it and the text would land in the wrong row.
    EndCellEdit(true);
    const int row = CListCtrl::InsertItem(item);
    if (row >= 0) {
        ResetSortState();
        // Until this call the new row's item data is the caller's plain value, not a record
        // pointer, so RecordOf must not be used on the row before it.
        AttachRecords(row, 1);
    }
    return row;
}

int CReportCtrl::InsertItem(int row, std::string_view text)
{
    return InsertItem(LVIF_TEXT, row, text, 0, 0, 0, 0);
}

int CReportCtrl::InsertItem(int row, std::string_view text, int image)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, row, text, 0, 0, image, 0);
}

int CReportCtrl::InsertItem(UINT mask, int row, std::string_view text, UINT state, UINT stateMask,
                            int image, LPARAM data)
{
    LVITEM item;
    item.mask = mask;
    item.iItem = row;
    item.pszText = text;
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = data;
    return InsertItem(&item);
}

// The text goes into column 0 and the further texts into columns 1, 2 and so on; texts beyond the
// last column are ignored. The base class's setter is used because edit and sort state have been
// dealt with already.
int CReportCtrl::InsertItem(int row, std::string_view text,
                            std::initializer_list<std::string_view> further)
{
    EndCellEdit(true);
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = text;
    const int inserted = CListCtrl::InsertItem(&item);
    if (inserted < 0)
        return -1;
    ResetSortState();
    int column = 1;
    for (const std::string_view columnText : further) {
        if (column >= GetColumnCount())
            break;
        CListCtrl::SetItemText(inserted, column++, columnText);
    }
    AttachRecords(inserted, 1);
    return inserted;
}

int CReportCtrl::InsertItems(int row, int count, const ListRowFiller& fill)
{
    EndCellEdit(true);
    const int first = CListCtrl::InsertItems(row, count, fill);
    if (first >= 0) {
        ResetSortState();
        AttachRecords(first, count);
    }
    return first;
}

// The data value must not reach the base list, where it would overwrite the record pointer. It is
// cut from a copy of the item and stored in the record, and only once the base has accepted the
// rest.
bool CReportCtrl::SetItem(const LVITEM* item)
{
    if (!item || !(item->mask & LVIF_PARAM))
        return CListCtrl::SetItem(item);
    RowRecord* record = RecordOf(item->iItem);
    LVITEM rest = *item;
    rest.mask &= ~LVIF_PARAM;
    if (!record || !CListCtrl::SetItem(&rest))
        return false;
    record->SetData(item->lParam);
    return true;
}

bool CReportCtrl::GetItem(LVITEM* item) const
{
    if (!CListCtrl::GetItem(item))
        return false;
    // The base has filled in the record pointer; callers get the value they stored instead.
    if (item->mask & LVIF_PARAM) {
        const RowRecord* record = RecordOf(item->iItem);
        item->lParam = record ? record->Data() : 0;
    }
    return true;
}

LPARAM CReportCtrl::GetItemData(int row) const
{
    const RowRecord* record = RecordOf(row);
    return record ? record->Data() : 0;
}

bool CReportCtrl::SetItemData(int row, LPARAM data)
{
    RowRecord* record = RecordOf(row);
    if (!record)
        return false;
    record->SetData(data);
    return true;
}

bool CReportCtrl::SetItemText(int row, int column, std::string_view text)
{
    if (!IsValidRow(row) || !IsValidColumn(column))
        return false;
    // If this very cell is being edited, the typed text is committed first and then replaced by
    // the new one.
    EndCellEdit(true);
    ResetSortState();
    return CListCtrl::SetItemText(row, column, text);
}

bool CReportCtrl::SetItemText(int row, int column, int value)
{
    return SetItemText(row, column, std::to_string(value));
}

bool CReportCtrl::SetItemText(int row, int column, unsigned value)
{
    return SetItemText(row, column, std::to_string(value));
}

// A negative precision asks for the trimmed format, any other for that many decimals.
bool CReportCtrl::SetItemText(int row, int column, double value, int precision)
{
    return SetItemText(row, column,
                       precision < 0 ? text::FormatFixedTrimmed(value)
                                     : text::FormatFixed(value, precision));
}

bool CReportCtrl::SetItemText(int row, int column, const COleDateTime& date)
{
    return SetItemText(row, column, date.Format());
}

// Deletes one row and frees its record. An edit in another row is committed, one in the row itself
// is dropped with it.
bool CReportCtrl::DeleteRow(int row, bool selectNext)
{
    if (!IsValidRow(row))
        return false;
    EndCellEdit(m_nEditRow != row);
    // Done before the deletion, while the next row is still row + 1. After the last row there is
    // none, and nothing gets selected.
    if (selectNext)
        ApplyRowStates(row + 1, RF_SELECTED);
    // Owns the record from here on and frees it on return, after the row that points to it has
    // gone.
    const std::unique_ptr<RowRecord> record(RecordOf(row));
    return CListCtrl::DeleteItem(row);
}

// Deletes the rows that match and returns how many went; a running edit is dropped, not committed.
// Redrawing is off in between, so the list paints once at the end.
int CReportCtrl::DeleteItems(unsigned filter)
{
    EndCellEdit(false);
    SetRedraw(false);
    int deleted = 0;
    if (filter & RF_ALL) {
        deleted = GetItemCount();
        // The records go first, since the base list knows only the item data and not what it
        // points to.
        FreeRecords();
        CListCtrl::DeleteAllItems();
        m_bCellColours = false;
    } else {
        // Deleting a row changes no other row's selection or check, and takes the focus only
        // with itself: the rows matching now are those that would match one by one, and they
        // go in one step.
        std::vector<int> matching;
        for (int row = 0; row < GetItemCount(); ++row) {
            if (RowMatches(row, filter))
                matching.push_back(row);
        }
        // From here until the base deletes them, these rows hold pointers to freed records, so
        // nothing may look at their records in between.
        for (const int row : matching)
            delete RecordOf(row);
        CListCtrl::DeleteItems(matching);
        deleted = static_cast<int>(matching.size());
    }
    SetRedraw(true);
    return deleted;
}

int CReportCtrl::CountRows(unsigned filter) const
{
    if (filter == RF_ALL)
        return GetItemCount();
    int count = 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        if (RowMatches(row, filter))
            ++count;
    }
    return count;
}

// Searches below `start`, which is itself left out; -1 or less begins at row 0. Passing each find
// back in walks through the matches, and changing the row just found doesn't upset the walk.
int CReportCtrl::FindNextRow(unsigned filter, int start) const
{
    for (int row = std::max(start, -1) + 1; row < GetItemCount(); ++row) {
        if (RowMatches(row, filter))
            return row;
    }
    return -1;
}

// Searches above `start`, itself left out. A negative start or one past the row count begins at
// the last row, while 0 finds nothing, as no row lies above it.
int CReportCtrl::FindPrevRow(unsigned filter, int start) const
{
    if (start < 0 || start > GetItemCount())
        start = GetItemCount();
    for (int row = start - 1; row >= 0; --row) {
        if (RowMatches(row, filter))
            return row;
    }
    return -1;
}

// A row must have all the states named: RF_SELECTED | RF_UNCHECKED finds selected rows without a
// check. RF_ALL matches every valid row whatever else is set, and a filter of 0 matches none.
bool CReportCtrl::RowMatches(int row, unsigned filter) const
{
    return IsValidRow(row) && filter != 0 &&
           ((filter & RF_ALL) || (GetRowStates(row) & filter) == filter);
}

unsigned CReportCtrl::GetRowStates(int row) const
{
    if (!IsValidRow(row))
        return 0;
    const UINT state = GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED);
    // Each pair contributes exactly one flag, so that a filter can ask for the absence of a state
    // as well; a filter with both flags of a pair matches no row.
    return (state & LVIS_SELECTED ? RF_SELECTED : RF_UNSELECTED) |
           (GetCheck(row) ? RF_CHECKED : RF_UNCHECKED) |
           (state & LVIS_FOCUSED ? RF_FOCUSED : RF_UNFOCUSED);
}

bool CReportCtrl::ApplyRowStates(int row, unsigned states)
{
    if (!IsValidRow(row))
        return false;
    const bool applied = SetRowStates(row, states);
    if ((states & RF_CHECKED) && m_nCheckMode == CHECK_SINGLE)
        UncheckAfter(row);
    return applied;
}

int CReportCtrl::ApplyStatesToRows(unsigned filter, unsigned states)
{
    if (filter == 0 || states == 0)
        return 0;
    int changed = 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        // Each row is tested as it stands at its turn, and counts when its states could be set,
        // even if it had them before.
        if (RowMatches(row, filter) && SetRowStates(row, states))
            ++changed;
    }
    // With single checks each row's check would uncheck the rows after it, and the first
    // checked row is all that stays either way: one pass at the end, not one per row.
    if ((states & RF_CHECKED) && m_nCheckMode == CHECK_SINGLE)
        UncheckAllBut(FindNextRow(RF_CHECKED, -1));
    return changed;
}

// Applies the states one after the other without enforcing single checks, which is left to the
// callers. Where both flags of a pair are given, the clearing one comes last and wins. Each call
// stands before `&& applied`, so one failure doesn't skip the rest.
bool CReportCtrl::SetRowStates(int row, unsigned states)
{
    bool applied = true;
    if (states & RF_SELECTED)
        applied = SetItemState(row, LVIS_SELECTED, LVIS_SELECTED) && applied;
    if (states & RF_UNSELECTED)
        applied = SetItemState(row, 0, LVIS_SELECTED) && applied;
    if (states & RF_CHECKED)
        applied = SetCheck(row, true) && applied;
    if (states & RF_UNCHECKED)
        applied = SetCheck(row, false) && applied;
    if (states & RF_FOCUSED)
        applied = SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED) && applied;
    if (states & RF_UNFOCUSED)
        applied = SetItemState(row, 0, LVIS_FOCUSED) && applied;
    return applied;
}

// 0 inverts the selection and 1 the checks; any other value changes nothing.
void CReportCtrl::InvertRows(int what)
{
    for (int row = 0; row < GetItemCount(); ++row) {
        if (what == 0)
            SetItemState(row, GetItemState(row, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
        else if (what == 1)
            SetCheck(row, !GetCheck(row));
    }
}

bool CReportCtrl::SetRowCheck(int row, bool checked)
{
    if (!SetCheck(row, checked))
        return false;
    if (checked && m_nCheckMode == CHECK_SINGLE)
        UncheckAfter(row);
    return true;
}

void CReportCtrl::SetCheckMode(CheckMode mode)
{
    EndCellEdit(true);
    m_nCheckMode = mode;
    if (mode == CHECK_NONE) {
        ModifyStyleEx(LVS_EX_CHECKBOXES, 0);
        return;
    }
    ModifyStyleEx(0, LVS_EX_CHECKBOXES);
    // Of several checks already set, the topmost stays. With none set the search gives -1, and no
    // row gets checked.
    if (mode == CHECK_SINGLE)
        UncheckAllBut(FindNextRow(RF_CHECKED, -1));
}

bool CReportCtrl::SwapRows(int row1, int row2)
{
    if (!IsValidRow(row1) || !IsValidRow(row2))
        return false;
    EndCellEdit(true);
    ResetSortState();
    if (row1 == row2)
        return true;
    const int first = std::min(row1, row2);
    const int last = std::max(row1, row2);
    // The order lists the old row numbers in their new sequence. Swapping rows 2 and 5 turns {2,
    // 3, 4, 5} into {5, 3, 4, 2}; rows outside that span aren't touched.
    std::vector<int> order(static_cast<std::size_t>(last - first + 1));
    std::iota(order.begin(), order.end(), first);
    std::swap(order.front(), order.back());
    return ReorderItems(first, order);
}

// Moves a row to `target` and shifts the rows between by one; returns where it ended up, or -1 for
// an invalid row. A target out of range is pulled to the nearest end, and a row already in place
// keeps the sort state.
int CReportCtrl::MoveRow(int row, int target)
{
    if (!IsValidRow(row))
        return -1;
    EndCellEdit(true);
    target = std::clamp(target, 0, GetItemCount() - 1);
    if (target == row)
        return target;
    ResetSortState();
    const int first = std::min(row, target);
    std::vector<int> order(static_cast<std::size_t>(std::abs(target - row) + 1));
    std::iota(order.begin(), order.end(), first);
    // Upwards, the last entry comes to the front: row 5 to 2 gives {5, 2, 3, 4}. Downwards, the
    // first goes to the end: row 2 to 5 gives {3, 4, 5, 2}.
    if (target < row)
        std::rotate(order.begin(), order.end() - 1, order.end());
    else
        std::rotate(order.begin(), order.begin() + 1, order.end());
    ReorderItems(first, order);
    return target;
}

int CReportCtrl::InsertColumns(int column, std::span<const LVCOLUMN> descriptions)
{
    EndCellEdit(true);
    // Read before the insertion, after which the header counts the new columns as well; the
    // records need the old number.
    const int columnsBefore = GetColumnCount();
    const int inserted = CListCtrl::InsertColumns(column, descriptions);
    if (inserted < 0)
        return -1;
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    const auto count = static_cast<int>(descriptions.size());
    for (int row = 0; row < GetItemCount(); ++row) {
        if (RowRecord* record = RecordOf(row)) {
            record->InsertColumns(inserted, count, text, background, columnsBefore);
            // Once true the flag stays so until all rows are deleted; while it is false,
            // DeleteColumns saves itself the walk over the rows.
            m_bCellColours = m_bCellColours || record->HasCellColours();
        }
    }
    return inserted;
}

bool CReportCtrl::DeleteColumns(int first, int count)
{
    EndCellEdit(true);
    // The sort column goes or moves: its number would name another column.
    if (m_nSortColumn >= first)
        ResetSortState();
    if (!CListCtrl::DeleteColumns(first, count))
        return false;
    // Runs only after the base list has removed the columns, so a refused deletion leaves the
    // records as they were.
    for (int row = 0; m_bCellColours && row < GetItemCount(); ++row) {
        if (RowRecord* record = RecordOf(row))
            record->DeleteColumns(first, count);
    }
    return true;
}

bool CReportCtrl::DeleteColumn(int column)
{
    return DeleteColumns(column, 1);
}

void CReportCtrl::DeleteAllColumns()
{
    DeleteColumns(0, GetColumnCount());
}

// Replaces all rows and columns by those of a text such as "Name,80;Size,60,1": columns are parted
// by semicolons, and each gives heading, width and alignment. Returns whether at least one column
// was added.
bool CReportCtrl::DefineColumns(std::string_view definition)
{
    DeleteItems(RF_ALL);
    DeleteAllColumns();
    EndCellEdit(false);
    bool added = false;
    for (const std::string_view entry : Pieces(definition, ';')) {
        const std::vector<std::string_view> fields = Pieces(entry, ',');
        if (fields.empty())
            continue;
        // Empty fields are dropped by Pieces, so the later ones move up: in "Name,,2" the 2 is
        // read as the width. To give an alignment, the width must be given too.
        const int width = fields.size() > 1 ? text::ReadInt(fields[1]) : kDefaultColumnWidth;
        const int alignment = fields.size() > 2 ? text::ReadInt(fields[2]) : ALIGN_LEFT;
        const int format = alignment == ALIGN_CENTER  ? LVCFMT_CENTER
                           : alignment == ALIGN_RIGHT ? LVCFMT_RIGHT
                                                      : LVCFMT_LEFT;
        added = InsertColumn(GetColumnCount(), fields[0], format, width) >= 0 || added;
    }
    return added;
}

int CReportCtrl::GetColumnCount() const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    // The header holds the count of columns; without a header the list counts as having none.
    return header ? header->GetItemCount() : 0;
}

bool CReportCtrl::HasHeader() const
{
    return GetSafeHwnd() && !(GetStyle() & LVS_NOCOLUMNHEADER);
}

std::string CReportCtrl::GetHeadingText(int column) const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_TEXT;
    item.cchTextMax = kHeadingTextLimit;
    if (!HasHeader() || !header || !header->GetItem(column, &item))
        return {};
    return item.pszText;
}

bool CReportCtrl::SetHeadingText(int column, std::string_view text)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_TEXT;
    item.pszText = text;
    return HasHeader() && header && header->SetItem(column, &item);
}

int CReportCtrl::GetColumnAlign(int column) const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_FORMAT;
    if (!HasHeader() || !header || !header->GetItem(column, &item))
        return ALIGN_LEFT;
    switch (item.fmt & HDF_JUSTIFYMASK) {
    case HDF_CENTER:
        return ALIGN_CENTER;
    case HDF_RIGHT:
        return ALIGN_RIGHT;
    default:
        return ALIGN_LEFT;
    }
}

// The current format is read first and only the image bits are changed, so the heading keeps its
// alignment and its other flags.
bool CReportCtrl::SetHeadingImage(int column, int image, bool onLeft)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_FORMAT;
    if (!HasHeader() || !header || !header->GetItem(column, &item))
        return false;
    // A header without images of its own borrows the rows' small image list, and `image` is then
    // an index into that.
    if (!header->GetImageList())
        header->SetImageList(GetImageList(LVSIL_SMALL));
    item.mask = HDI_FORMAT | HDI_IMAGE;
    item.fmt = onLeft ? (item.fmt | HDF_IMAGE) & ~HDF_BITMAP_ON_RIGHT
                      : item.fmt | HDF_IMAGE | HDF_BITMAP_ON_RIGHT;
    item.iImage = image;
    return header->SetItem(column, &item);
}

int CReportCtrl::GetHeadingImage(int column) const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_IMAGE;
    return header && header->GetItem(column, &item) ? item.iImage : -1;
}

CImageList* CReportCtrl::SetHeadingImageList(CImageList* images)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    return header ? header->SetImageList(images) : nullptr;
}

// The list made from the bitmap belongs to this control and is deleted in OnDestroy; one passed in
// by pointer stays outside its care.
CImageList* CReportCtrl::SetHeadingImageList(int bitmapId, COLORREF mask)
{
    m_headImages.DeleteImageList();
    m_headImages.Create(bitmapId, kBitmapImageWidth, kBitmapImageGrowth, mask);
    return SetHeadingImageList(&m_headImages);
}

CImageList* CReportCtrl::SetRowImageList(CImageList* images)
{
    return SetImageList(images, LVSIL_SMALL);
}

CImageList* CReportCtrl::SetRowImageList(int bitmapId, COLORREF mask)
{
    m_rowImages.DeleteImageList();
    m_rowImages.Create(bitmapId, kBitmapImageWidth, kBitmapImageGrowth, mask);
    return SetImageList(&m_rowImages, LVSIL_SMALL);
}

int CReportCtrl::GetCellImage(int row, int column) const
{
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = column;
    return IsValidColumn(column) && CListCtrl::GetItem(&item) ? item.iImage : -1;
}

bool CReportCtrl::SetCellImage(int row, int column, int image)
{
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iSubItem = column;
    item.iImage = image;
    return IsValidColumn(column) && CListCtrl::SetItem(&item);
}

// Calls `setColour` for the cells named. A row that isn't valid means all rows and an invalid
// column all columns, so (-1, 2) covers the whole of column 2 and (-1, -1) the whole list.
template <class SetColour> void CReportCtrl::ForEachCell(int row, int column, SetColour setColour)
{
    const int columns = GetColumnCount();
    const int firstRow = IsValidRow(row) ? row : 0;
    const int lastRow = IsValidRow(row) ? row : GetItemCount() - 1;
    const int firstColumn = IsValidColumn(column) ? column : 0;
    const int lastColumn = IsValidColumn(column) ? column : columns - 1;
    // Set before any colour is stored, because DeleteColumns relies on it to know that the records
    // need adjusting.
    m_bCellColours = true;
    for (int r = firstRow; r <= lastRow; ++r) {
        if (RowRecord* record = RecordOf(r)) {
            for (int c = firstColumn; c <= lastColumn; ++c)
                setColour(*record, c, columns);
        }
    }
}

// The system colour is looked up now and stored as a plain colour. With `redraw` off, many cells
// can be coloured before a single repaint.
void CReportCtrl::SetCellTextColor(int row, int column, COLORREF colour, bool redraw)
{
    if (colour == kSystemColour)
        colour = GetSysColor(COLOR_WINDOWTEXT);
    ForEachCell(row, column, [colour](RowRecord& record, int cell, int columns) {
        record.SetTextColor(cell, colour, columns);
    });
    if (redraw)
        RedrawWindow();
}

void CReportCtrl::SetCellBackColor(int row, int column, COLORREF colour, bool redraw)
{
    if (colour == kSystemColour)
        colour = GetSysColor(COLOR_WINDOW);
    ForEachCell(row, column, [colour](RowRecord& record, int cell, int columns) {
        record.SetBackColor(cell, colour, columns);
    });
    if (redraw)
        RedrawWindow();
}

COLORREF CReportCtrl::GetCellTextColor(int row, int column) const
{
    const RowRecord* record = IsValidColumn(column) ? RecordOf(row) : nullptr;
    return record ? record->TextColor(column) : kSystemColour;
}

COLORREF CReportCtrl::GetCellBackColor(int row, int column) const
{
    const RowRecord* record = IsValidColumn(column) ? RecordOf(row) : nullptr;
    return record ? record->BackColor(column) : kSystemColour;
}

// Sorts by one column, provided that sorting is enabled, and tells the parent once the rows are in
// their new places. Rows whose text in that column equals the barrier stay where they are, and the
// blocks between them are sorted separately: with a barrier in row 3 of 7, rows 0-2 and 4-6 are
// sorted.
void CReportCtrl::SortRows(int column, bool ascending)
{
    EndCellEdit(true);
    if (!IsValidColumn(column) || !IsSortEnabled())
        return;
    // Clears the arrow of the old column, and so must come before m_nSortColumn changes.
    ShowSortArrow(0);
    m_nSortColumn = column;
    m_bAscending = ascending;
    ShowSortArrow(ascending ? HDF_SORTUP : HDF_SORTDOWN);
    int blockStart = 0;
    if (m_pszSortBarrier) {
        for (int row = 0; row < GetItemCount(); ++row) {
            if (GetItemText(row, column) == *m_pszSortBarrier) {
                SortRange(blockStart, row - 1);
                blockStart = row + 1;
            }
        }
    }
    // The block after the last barrier, or all rows when there is none.
    SortRange(blockStart, GetItemCount() - 1);
    SendToParent(WM_REPORT_SORTED, static_cast<WPARAM>(column), ascending ? 1 : 0);
}

void CReportCtrl::SortRange(int first, int last)
{
    // Blocks of no or one row end here, such as 0 to -1 when the barrier stands in the first row.
    if (first >= last || !IsValidRow(first) || !IsValidRow(last))
        return;
    // Each text is read once; the sort compares the readings.
    std::vector<CellSortKey> keys;
    keys.reserve(static_cast<std::size_t>(last - first + 1));
    for (int row = first; row <= last; ++row)
        keys.emplace_back(GetItemText(row, m_nSortColumn));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), first);
    const int direction = m_bAscending ? 1 : -1;
    // Positions count from 0 while the entries are row numbers from `first` on, hence the
    // subtraction to find a row's key. The keys stay put; only the row numbers are moved.
    QuickSort(order, 0, last - first, [&](int rowA, int rowB) {
        return direction * CompareCells(keys[static_cast<std::size_t>(rowA - first)],
                                        keys[static_cast<std::size_t>(rowB - first)]);
    });
    ReorderItems(first, order);
}

bool CReportCtrl::SetSortEnabled(bool enabled)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    if (!HasHeader() || !header)
        return false;
    // The header's button style is itself the record of whether sorting is enabled; IsSortEnabled
    // reads it back.
    header->ModifyStyle(enabled ? 0 : HDS_BUTTONS, enabled ? HDS_BUTTONS : 0);
    if (!enabled)
        ResetSortState();
    header->Invalidate();
    return true;
}

bool CReportCtrl::IsSortEnabled() const
{
    const CHeaderCtrl* header = GetHeaderCtrl();
    return HasHeader() && header && (header->GetStyle() & HDS_BUTTONS);
}

void CReportCtrl::SetSortBarrier(std::optional<std::string_view> barrier)
{
    m_pszSortBarrier = barrier ? std::optional<std::string>(*barrier) : std::nullopt;
}

// The view points into the stored barrier and is good only until the barrier is next set.
std::optional<std::string_view> CReportCtrl::GetSortBarrier() const
{
    return m_pszSortBarrier ? std::optional<std::string_view>(*m_pszSortBarrier) : std::nullopt;
}

void CReportCtrl::SetEditable(bool editable)
{
    // The edit has to end while m_bEditable is still true: EndCellEdit asks IsCellEditing, which
    // says no once the flag is off, and the editor would stay on screen.
    if (!editable)
        EndCellEdit(true);
    m_bEditable = editable;
}

// Opens the editor over a cell, with the cell's row as the only one selected. Returns true if the
// cell is being edited afterwards.
bool CReportCtrl::BeginCellEdit(int row, int column)
{
    if (!m_bEditable || !IsValidRow(row) || !IsValidColumn(column))
        return false;
    // Already open here: what has been typed so far is kept.
    if (row == m_nEditRow && column == m_nEditColumn)
        return true;
    // Must come before the new numbers are stored, since it commits to the cell that m_nEditRow
    // and m_nEditColumn name.
    EndCellEdit(true);
    m_nEditRow = row;
    m_nEditColumn = column;
    for (int selected = FindNextRow(RF_SELECTED, -1); selected >= 0;
         selected = FindNextRow(RF_SELECTED, selected))
        SetItemState(selected, 0, LVIS_SELECTED);
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The editor's alignment is fixed when its window is made.
    const int alignment = GetColumnAlign(column);
    // The window is kept from one edit to the next and made anew only for a column aligned
    // differently.
    if (m_pCellEditor->GetSafeHwnd() && alignment != m_nEditorAlign)
        m_pCellEditor->DestroyWindow();
    if (!m_pCellEditor->GetSafeHwnd()) {
        const UINT style =
            WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_NOHIDESEL | static_cast<UINT>(alignment);
        // Created empty and placed further down. If it fails, the edit cell is cleared again, or
        // IsCellEditing would report an edit without an editor.
        if (!m_pCellEditor->Create(style, CRect{}, this, 0)) {
            m_nEditRow = m_nEditColumn = -1;
            return false;
        }
        m_nEditorAlign = alignment;
        if (CFont* font = GetFont())
            m_pCellEditor->SetFont(font);
    }
    CRect cell;
    GetSubItemRect(row, column, LVIR_LABEL, &cell);
    // With an image in the cell, a label starting at x = 100 gets its editor at 116, and the image
    // stays visible.
    if (column > 0 && GetImageList(LVSIL_SMALL) && GetCellImage(row, column) >= 0)
        cell.left += kSmallImageWidth;
    m_pCellEditor->MoveWindow(cell);
    m_pCellEditor->SetWindowText(GetItemText(row, column));
    m_pCellEditor->ShowWindow(SW_SHOW);
    // Selects the whole text, so that typing replaces it.
    m_pCellEditor->SetSel(0, -1);
    m_pCellEditor->SetFocus();
    return true;
}

// Closes the editor, storing its text if `commit` is set. Returns true only if the cell's text
// changed; committing an unchanged text neither clears the sort state nor tells the parent.
bool CReportCtrl::EndCellEdit(bool commit)
{
    if (!IsCellEditing())
        return false;
    const int row = m_nEditRow;
    const int column = m_nEditColumn;
    // Cleared before anything else happens: calls made from here on, by the parent's handler too,
    // then find no edit running and can't end this one twice.
    m_nEditRow = m_nEditColumn = -1;
    bool changed = false;
    if (commit) {
        const std::string text = m_pCellEditor->GetWindowText();
        if (text != GetItemText(row, column)) {
            CListCtrl::SetItemText(row, column, text);
            ResetSortState();
            changed = true;
        }
    }
    // The list takes the keyboard back, rather than whichever window would follow the hidden
    // editor.
    if (GetFocus() == m_pCellEditor.get())
        SetFocus();
    m_pCellEditor->ShowWindow(SW_HIDE);
    // Comes last, when the editor is hidden and the cell has its new text, so the parent may start
    // another edit in its handler.
    if (changed)
        SendToParent(WM_REPORT_EDITED, static_cast<WPARAM>(row), column);
    return changed;
}

bool CReportCtrl::IsCellEditing() const
{
    return m_bEditable && IsValidRow(m_nEditRow) && IsValidColumn(m_nEditColumn);
}

// Sees the keys of both the list and its editor. Returning true uses a key up; the others go on to
// the base class.
bool CReportCtrl::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN)
        return CListCtrl::PreTranslateMessage(message);
    if (!IsCellEditing()) {
        // Outside an edit the space bar is swallowed, so the list view doesn't act on it.
        if (message->wParam == VK_SPACE)
            return true;
        return CListCtrl::PreTranslateMessage(message);
    }
    // Copied because EndCellEdit sets both to -1, and the next cell is worked out from them.
    const int row = m_nEditRow;
    const int column = m_nEditColumn;
    switch (message->wParam) {
    case VK_TAB:
        EndCellEdit(true);
        // Past the last column Tab goes back to the first in the same row: with 4 columns, from 3
        // to 0.
        BeginCellEdit(row, column + 1 < GetColumnCount() ? column + 1 : 0);
        return true;
    case VK_RETURN:
        EndCellEdit(true);
        return true;
    case VK_ESCAPE:
        EndCellEdit(false);
        return true;
    case VK_UP:
    case VK_DOWN: {
        const int target = message->wParam == VK_UP ? row - 1 : row + 1;
        // On the first or last row there is nowhere to go: the key is used up and the editor stays
        // open with its text.
        if (IsValidRow(target)) {
            EndCellEdit(true);
            // Scrolls first, as BeginCellEdit places the editor where the cell is at that moment.
            EnsureVisible(target, false);
            BeginCellEdit(target, column);
        }
        return true;
    }
    default:
        return CListCtrl::PreTranslateMessage(message);
    }
}

void CReportCtrl::OnColumnClick(int column)
{
    // A first click sorts ascending and a further one on the same column reverses it. After a
    // change that reset the sort state, the column no longer matches and the next click sorts
    // ascending again.
    SortRows(column, column == m_nSortColumn ? !m_bAscending : true);
}

void CReportCtrl::OnCustomDraw(NMLVCUSTOMDRAW* draw)
{
    // A cell without a record, or outside the columns, keeps the colours the list view has chosen.
    if (const RowRecord* record = IsValidColumn(draw->iSubItem) ? RecordOf(draw->nItem) : nullptr) {
        draw->clrText = record->TextColor(draw->iSubItem);
        draw->clrTextBk = record->BackColor(draw->iSubItem);
    }
}

void CReportCtrl::OnDestroy()
{
    // Done while the rows still exist, since they hold the only pointers to the records.
    FreeRecords();
    m_nEditRow = m_nEditColumn = -1;
    m_rowImages.DeleteImageList();
    m_headImages.DeleteImageList();
}

void CReportCtrl::OnLButtonDown(UINT, CPoint point)
{
    HandleClick(WM_LBUTTONDOWN, point);
}

void CReportCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    HandleClick(WM_LBUTTONDBLCLK, point);
}

void CReportCtrl::OnRButtonDown(UINT, CPoint point)
{
    HandleClick(WM_RBUTTONDOWN, point);
}

void CReportCtrl::OnRButtonDblClk(UINT, CPoint point)
{
    HandleClick(WM_RBUTTONDBLCLK, point);
}

void CReportCtrl::OnMButtonDown(UINT, CPoint point)
{
    HandleClick(WM_MBUTTONDOWN, point);
}

void CReportCtrl::OnMButtonDblClk(UINT, CPoint point)
{
    HandleClick(WM_MBUTTONDBLCLK, point);
}

// Lets the list view handle the click and then compares the state before and after, to enforce the
// check mode, report a changed check or open the editor.
void CReportCtrl::HandleClick(UINT message, CPoint point)
{
    LVHITTESTINFO hit;
    hit.pt = point;
    const int row = SubItemHitTest(&hit);
    const bool leftButton = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    // These must be read before Default, which changes check, selection and focus.
    const bool wasChecked = GetCheck(row);
    const bool wasEditing = IsCellEditing();
    const bool wasSelectedAndFocused =
        leftButton && row >= 0 &&
        GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED) == (LVIS_SELECTED | LVIS_FOCUSED);
    EndCellEdit(true);

    Default(); // selection, focus and check box as the list view does them

    bool checkHandled = false;
    // A click on the check box is recognised by its effect: the row's check differs from what it
    // was.
    if (IsValidRow(row) && m_nCheckMode != CHECK_NONE && GetCheck(row) != wasChecked) {
        checkHandled = true;
        if (m_nCheckMode == CHECK_LOCKED) {
            // Locked boxes can be seen but not clicked: the old state is put back and the parent
            // hears nothing.
            SetCheck(row, wasChecked);
        } else {
            if (m_nCheckMode == CHECK_SINGLE && GetCheck(row))
                UncheckAllBut(row);
            for (int selected = FindNextRow(RF_SELECTED, -1); selected >= 0;
                 selected = FindNextRow(RF_SELECTED, selected))
                SetItemState(selected, 0, LVIS_SELECTED);
            SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            // The mouse message goes along, so the parent can tell which button was used and
            // whether it was a double click.
            SendToParent(WM_REPORT_CHECKED, static_cast<WPARAM>(row), message);
        }
    }
    // A first click on a row selects it; a click on the selected, focused row edits the cell.
    if (leftButton && !checkHandled && m_bEditable && !wasEditing && wasSelectedAndFocused)
        BeginCellEdit(row, hit.iSubItem);
}

RowRecord* CReportCtrl::RecordOf(int row) const
{
    // Asks the base class on purpose: this class's own GetItemData returns the caller's value and
    // itself calls RecordOf.
    return reinterpret_cast<RowRecord*>(CListCtrl::GetItemData(row));
}

// Wraps each row's item data in a record and puts the record's pointer in its place. Must run just
// once for a row, as a second run would take the pointer for the caller's data. The row owns the
// record from then on; DeleteRow, DeleteItems and FreeRecords free it.
void CReportCtrl::AttachRecords(int first, int count)
{
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    for (int row = first; row < first + count; ++row) {
        auto record = std::make_unique<RowRecord>(CListCtrl::GetItemData(row), text, background);
        CListCtrl::SetItemData(row, reinterpret_cast<LPARAM>(record.release()));
    }
}

void CReportCtrl::FreeRecords()
{
    for (int row = 0; row < GetItemCount(); ++row) {
        delete RecordOf(row);
        // The zero lets this run again over the same rows: deleting a null pointer does nothing.
        CListCtrl::SetItemData(row, 0);
    }
}

void CReportCtrl::ResetSortState()
{
    // Needs the old m_nSortColumn to find the heading, so the arrow goes before the number.
    ShowSortArrow(0);
    m_nSortColumn = -1;
    m_bAscending = true;
}

// Sets the arrow of the current sort column, or removes it for 0; without a sort column it does
// nothing.
void CReportCtrl::ShowSortArrow(int arrow)
{
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM heading;
    heading.mask = HDI_FORMAT;
    if (m_nSortColumn < 0 || !header || !header->GetItem(m_nSortColumn, &heading))
        return;
    // Both arrow bits are cleared first, so up and down are never set together; the heading's
    // other format bits stay.
    heading.fmt = (heading.fmt & ~(HDF_SORTUP | HDF_SORTDOWN)) | arrow;
    header->SetItem(m_nSortColumn, &heading);
}

// Leaves `keptRow` as the only checked row and checks it if it wasn't; -1 leaves none checked.
void CReportCtrl::UncheckAllBut(int keptRow)
{
    for (int checked = FindNextRow(RF_CHECKED, -1); checked >= 0;
         checked = FindNextRow(RF_CHECKED, checked)) {
        if (checked != keptRow)
            SetCheck(checked, false);
    }
    if (keptRow >= 0)
        SetCheck(keptRow, true);
}

void CReportCtrl::UncheckAfter(int row)
{
    for (int checked = FindNextRow(RF_CHECKED, row); checked >= 0;
         checked = FindNextRow(RF_CHECKED, checked))
        SetCheck(checked, false);
}

void CReportCtrl::SendToParent(UINT message, WPARAM wParam, LPARAM lParam)
{
    // SendMessage returns only when the parent has handled the message, so its handler runs in the
    // middle of the calling method.
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, wParam, lParam);
}
