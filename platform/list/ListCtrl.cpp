/*
 * Carries out list operations by checking their arguments and passing them on to the ListView
 * window and its ListModel, which hold the rows and columns. The control itself keeps just the
 * header wrapper and looks the view up anew for each operation, so one without a window reports
 * failure or an empty result. Cell and row values are read from the model's item store, while
 * changes go through the model or the view. Questions about positions call Sync before asking the
 * view, because the view learns of changes in batches.
 */
#include "platform/list/ListCtrl.h"

#include "platform/list/HeaderCtrl.h"
#include "platform/list/ListModel.h"
#include "platform/list/ListView.h"
#include "platform/window/WindowTree.h"

#include <QHeaderView>
#include <limits>

namespace
{

// QRect::right() is left + width - 1, while the right and bottom edges here lie one past the last
// pixel. They are therefore computed from the size: left 10 and width 5 give right 15, not 14.
CRect RectOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

} // namespace

CListCtrl::CListCtrl() : m_header(std::make_unique<CHeaderCtrl>()) {}

// The view can outlive this object, so its pointer back is cleared. A view that has another owner
// by now is left alone.
CListCtrl::~CListCtrl()
{
    if (ListView* list = View(); list && list->Owner() == this)
        list->SetOwner(nullptr);
}

// The cast gives null both without a window and for a window of another class, so callers need a
// single null check.
ListView* CListCtrl::View() const
{
    return qobject_cast<ListView*>(GetSafeHwnd());
}

bool CListCtrl::Create(UINT style, const CRect& rect, CWnd* parent, UINT id)
{
    if (GetSafeHwnd() || !parent || !parent->GetSafeHwnd())
        return false;
    CREATESTRUCT cs{style, 0, rect.left, rect.top, rect.Width(), rect.Height()};
    // The hook may change the style, position and size, so from here on they are taken from cs and
    // not from the arguments. Returning false stops creation before any window exists.
    if (!PreCreateWindow(cs))
        return false;
    auto* list = new ListView(WindowTree::ClientArea(parent->GetSafeHwnd()));
    list->setProperty(WindowTree::kItemIdProperty, static_cast<int>(id));
    list->setObjectName(QStringLiteral("item%1").arg(id));
    list->SetStyle(cs.style);
    list->setVisible(cs.style & WS_VISIBLE);
    WindowTree::Move(list, {cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy});
    return SubclassWindow(list);
}

bool CListCtrl::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

void CListCtrl::PreSubclassWindow()
{
    if (ListView* list = View()) {
        list->SetOwner(this);
        // The wrapper may still be bound to the header of an earlier window, so it is released
        // before it takes this view's header.
        m_header->UnsubclassWindow();
        m_header->SubclassWindow(list->horizontalHeader());
    }
}

UINT CListCtrl::GetStyle() const
{
    const ListView* list = View();
    return list ? list->Style() : 0;
}

bool CListCtrl::ModifyStyle(UINT remove, UINT add)
{
    ListView* list = View();
    if (!list)
        return false;
    // Bits are removed before others are added, so a bit named in both ends up set: style 0x5 with
    // 0x4 in both stays 0x5.
    list->SetStyle((list->Style() & ~remove) | add);
    return true;
}

UINT CListCtrl::GetExtendedStyle() const
{
    const ListView* list = View();
    return list ? list->ExtendedStyle() : 0;
}

UINT CListCtrl::SetExtendedStyle(UINT style)
{
    ListView* list = View();
    if (!list)
        return 0;
    const UINT previous = list->ExtendedStyle();
    list->SetExtendedStyle(style);
    return previous;
}

int CListCtrl::GetItemCount() const
{
    const ListView* list = View();
    return list ? list->Model().Items().RowCount() : 0;
}

int CListCtrl::InsertItem(const LVITEM* item)
{
    ListView* list = View();
    if (!list || !item || item->iItem < 0 || item->iSubItem != 0)
        return -1;
    const int row = std::min(item->iItem, GetItemCount());
    list->Model().InsertRow(row);
    // The data value is written here in either case, as 0 when the item does not name it.
    // LVIF_PARAM is therefore taken out of the copy, and SetItem handles the text, image and
    // state. The copy also carries the clamped row, since the caller's iItem may lie past the end.
    LVITEM fields = *item;
    fields.iItem = row;
    fields.mask &= ~LVIF_PARAM;
    list->Model().SetData(row, item->mask & LVIF_PARAM ? item->lParam : 0);
    SetItem(&fields);
    return row;
}

int CListCtrl::InsertItems(int row, int count, const ListRowFiller& fill)
{
    ListView* list = View();
    // The new total must fit in an int. Comparing count with the room left avoids a sum that could
    // itself overflow.
    if (!list || row < 0 || count <= 0 ||
        count > std::numeric_limits<int>::max() - GetItemCount() || !fill)
        return -1;
    row = std::min(row, GetItemCount());
    list->Model().InsertRows(row, count, fill);
    return row;
}

bool CListCtrl::DeleteItem(int row)
{
    ListView* list = View();
    if (!list || !list->Model().Items().IsRow(row))
        return false;
    list->Model().RemoveRow(row);
    return true;
}

bool CListCtrl::DeleteItems(std::span<const int> rows)
{
    ListView* list = View();
    if (!list)
        return false;
    // All rows are checked before any is removed, so a bad list changes nothing. The order must be
    // strictly increasing: 2, 5, 5 is refused for its duplicate. An empty list passes and returns
    // true.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (!list->Model().Items().IsRow(rows[k]) || (k > 0 && rows[k] <= rows[k - 1]))
            return false;
    }
    list->Model().RemoveRows(rows);
    return true;
}

bool CListCtrl::DeleteAllItems()
{
    ListView* list = View();
    if (!list)
        return false;
    list->Model().RemoveAllRows();
    return true;
}

bool CListCtrl::GetItem(LVITEM* item) const
{
    const ListView* list = View();
    // Column 0 is accepted even when the list has no columns, because a row still has its data
    // value and states then. IsCell below decides whether there is a text or image to read; if
    // not, the caller gets an empty text and image -1.
    if (!list || !item || !list->Model().Items().IsRow(item->iItem) || item->iSubItem < 0 ||
        (item->iSubItem > 0 && item->iSubItem >= list->Model().columnCount()))
        return false;
    const ListItemStore& items = list->Model().Items();
    const bool isCell = items.IsCell(item->iItem, item->iSubItem);
    if (item->mask & LVIF_TEXT)
        item->pszText = isCell ? items.Text(item->iItem, item->iSubItem) : std::string_view();
    if (item->mask & LVIF_IMAGE)
        item->iImage = isCell ? items.Image(item->iItem, item->iSubItem) : -1;
    if (item->mask & LVIF_PARAM)
        item->lParam = items.Data(item->iItem);
    if (item->mask & LVIF_STATE)
        item->state = GetItemState(item->iItem, item->stateMask);
    return true;
}

bool CListCtrl::SetItem(const LVITEM* item)
{
    ListView* list = View();
    if (!list || !item || !list->Model().Items().IsRow(item->iItem) || item->iSubItem < 0 ||
        (item->iSubItem > 0 && item->iSubItem >= list->Model().columnCount()))
        return false;
    ListModel& model = list->Model();
    const int row = item->iItem;
    // A list without columns keeps no cell texts or images.
    const bool isCell = model.Items().IsCell(row, item->iSubItem);
    bool ok = true;
    if ((item->mask & LVIF_TEXT) && isCell)
        ok = model.SetText(row, item->iSubItem, item->pszText);
    if ((item->mask & LVIF_IMAGE) && isCell)
        model.SetImage(row, item->iSubItem, item->iImage);
    if (item->mask & LVIF_PARAM)
        model.SetData(row, item->lParam);
    // SetItemState stands before ok in the expression so that it runs even when the text could not
    // be set. With the operands swapped, a failed text would skip the state change.
    if (item->mask & LVIF_STATE)
        ok = SetItemState(row, item->state, item->stateMask) && ok;
    return ok;
}

std::string CListCtrl::GetItemText(int row, int column) const
{
    return std::string(GetItemTextView(row, column));
}

std::string_view CListCtrl::GetItemTextView(int row, int column) const
{
    const ListView* list = View();
    return list && list->Model().Items().IsCell(row, column)
               ? list->Model().Items().Text(row, column)
               : std::string_view();
}

bool CListCtrl::SetItemText(int row, int column, std::string_view text)
{
    ListView* list = View();
    return list && list->Model().Items().IsCell(row, column) &&
           list->Model().SetText(row, column, text);
}

LPARAM CListCtrl::GetItemData(int row) const
{
    const ListView* list = View();
    return list && list->Model().Items().IsRow(row) ? list->Model().Items().Data(row) : 0;
}

bool CListCtrl::SetItemData(int row, LPARAM data)
{
    ListView* list = View();
    if (!list || !list->Model().Items().IsRow(row))
        return false;
    list->Model().SetData(row, data);
    return true;
}

UINT CListCtrl::GetItemState(int row, UINT mask) const
{
    const ListView* list = View();
    if (!list || !list->Model().Items().IsRow(row))
        return 0;
    const ListItemStore& items = list->Model().Items();
    UINT state = 0;
    if (items.IsSelected(row))
        state |= LVIS_SELECTED;
    if (items.FocusedRow() == row)
        state |= LVIS_FOCUSED;
    // The state image is reported only while the list shows check boxes: 0x2000 for a checked row,
    // 0x1000 for an unchecked one. Without the style these bits stay 0.
    if (list->ExtendedStyle() & LVS_EX_CHECKBOXES)
        state |= INDEXTOSTATEIMAGEMASK(items.IsChecked(row) ? 2 : 1);
    return state & mask;
}

bool CListCtrl::SetItemState(int row, UINT state, UINT mask)
{
    ListView* list = View();
    if (!list || !list->Model().Items().IsRow(row))
        return false;
    const ListItemStore& items = list->Model().Items();
    if (mask & LVIS_SELECTED) {
        const bool select = state & LVIS_SELECTED;
        // In a single-selection list the other rows are deselected before this one is selected, so
        // two are not selected at once. Deselecting needs no such pass.
        if (select && (list->Style() & LVS_SINGLESEL)) {
            for (int other = 0; other < items.RowCount(); ++other) {
                if (other != row && items.IsSelected(other))
                    list->SetRowSelected(other, false);
            }
        }
        list->SetRowSelected(row, select);
    }
    if (mask & LVIS_FOCUSED) {
        // Clearing the focus matters only when this row has it; otherwise the focus of another row
        // would be lost. Row -1 stands for no focused row.
        if (state & LVIS_FOCUSED)
            list->SetFocusedRow(row);
        else if (items.FocusedRow() == row)
            list->SetFocusedRow(-1);
    }
    if (mask & LVIS_STATEIMAGEMASK) {
        // The image number sits in bits 12 to 15: state 0x2000 gives 2 and checks the row, 0x1000
        // gives 1 and unchecks it. Other numbers, 0 included, leave the mark as it is.
        const UINT image = (state & LVIS_STATEIMAGEMASK) >> 12;
        if (image == 1 || image == 2)
            list->Model().SetChecked(row, image == 2);
    }
    return true;
}

// Reads the stored mark whether or not LVS_EX_CHECKBOXES is on, unlike GetItemState, which needs
// that style to report it.
bool CListCtrl::GetCheck(int row) const
{
    const ListView* list = View();
    return list && list->Model().Items().IsRow(row) && list->Model().Items().IsChecked(row);
}

bool CListCtrl::SetCheck(int row, bool check)
{
    ListView* list = View();
    if (!list || !list->Model().Items().IsRow(row))
        return false;
    list->Model().SetChecked(row, check);
    return true;
}

bool CListCtrl::ReorderItems(int first, std::span<const int> order)
{
    ListView* list = View();
    const auto count = static_cast<int>(order.size());
    if (!list || first < 0 || count > GetItemCount() - first)
        return false;
    // With as many entries as rows in the range, none outside it and none repeated, the order
    // names each row exactly once, so no row is lost or doubled. For first 3, the order 5, 3, 4
    // puts old row 5 at 3, old row 3 at 4 and old row 4 at 5.
    std::vector<bool> named(order.size(), false);
    for (const int row : order) {
        if (row < first || row >= first + count || named[static_cast<std::size_t>(row - first)])
            return false;
        named[static_cast<std::size_t>(row - first)] = true;
    }
    list->Model().Reorder(first, order);
    return true;
}

// Scrolls to the row's first cell. The second argument has no effect.
bool CListCtrl::EnsureVisible(int row, bool)
{
    ListView* list = View();
    if (!list)
        return false;
    list->Sync();
    const QModelIndex index = list->Model().index(row, 0);
    if (!index.isValid())
        return false;
    list->scrollTo(index, QAbstractItemView::EnsureVisible);
    return true;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    ListView* list = View();
    if (!info)
        return -1;
    // The results are reset before the window is looked at, so a caller never reads values left
    // from an earlier test.
    info->iItem = info->iSubItem = -1;
    info->flags = LVHT_NOWHERE;
    if (!list)
        return -1;
    list->Sync();
    const QPoint point(info->pt.x, info->pt.y);
    const QModelIndex index = list->indexAt(point);
    if (!index.isValid())
        return -1;
    info->iItem = index.row();
    info->iSubItem = index.column();
    // The check box rectangle is found by row alone, hence the extra test for column 0. Any part
    // of the cell outside the check box and image counts as label, even where no text is drawn.
    if (list->CheckBoxRect(index.row()).contains(point) && index.column() == 0)
        info->flags = LVHT_ONITEMSTATEICON;
    else if (list->ImageRect(index.row(), index.column()).contains(point))
        info->flags = LVHT_ONITEMICON;
    else
        info->flags = LVHT_ONITEMLABEL;
    return info->iItem;
}

bool CListCtrl::GetSubItemRect(int row, int column, int area, CRect* rect) const
{
    ListView* list = View();
    if (!list || !rect)
        return false;
    list->Sync();
    const QModelIndex index = list->Model().index(row, column);
    if (!index.isValid())
        return false;
    QRect cell = list->visualRect(index);
    if (area == LVIR_ICON) {
        cell = list->ImageRect(row, column);
    } else if (area == LVIR_LABEL && column == 0) {
        // The label starts after whichever part reaches further right. QRect::right() is the last
        // pixel inside, so a check box ending at 15 and an image ending at 33 give a left edge of
        // 34. An empty rectangle means the part is absent and is skipped.
        const QRect checkBox = list->CheckBoxRect(row);
        const QRect image = list->ImageRect(row, column);
        if (!checkBox.isEmpty())
            cell.setLeft(std::max(cell.left(), checkBox.right() + 1));
        if (!image.isEmpty())
            cell.setLeft(std::max(cell.left(), image.right() + 1));
    }
    *rect = RectOf(cell);
    return true;
}

void CListCtrl::SetRedraw(bool redraw)
{
    if (ListView* list = View())
        list->SetRedraw(redraw);
}

int CListCtrl::InsertColumns(int column, std::span<const LVCOLUMN> descriptions)
{
    ListView* list = View();
    if (!list || column < 0 || descriptions.empty())
        return -1;
    column = std::min(column, list->Model().columnCount());
    std::vector<ListColumn> inserted;
    inserted.reserve(descriptions.size());
    for (const LVCOLUMN& description : descriptions) {
        // Fields the mask does not name keep the defaults of ListColumn.
        ListColumn& added = inserted.emplace_back();
        if (description.mask & LVCF_TEXT)
            added.heading = description.pszText;
        if (description.mask & LVCF_FMT)
            added.format = description.fmt;
        if (description.mask & LVCF_IMAGE)
            added.image = description.iImage;
        if (description.mask & LVCF_SUBITEM)
            added.subItem = description.iSubItem;
    }
    list->Model().InsertColumns(column, std::move(inserted));
    // Widths belong to the header's sections, which exist only once the model has the columns, so
    // they are set last. Three columns inserted at 2 are sections 2, 3 and 4. A negative width
    // becomes 0.
    int section = column;
    for (const LVCOLUMN& description : descriptions) {
        if (description.mask & LVCF_WIDTH)
            list->horizontalHeader()->resizeSection(section, std::max(0, description.cx));
        ++section;
    }
    return column;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* description)
{
    // The virtual InsertColumns does the work, so an override sees single columns as a span of
    // one.
    return description ? InsertColumns(column, std::span(description, 1)) : -1;
}

int CListCtrl::InsertColumn(int column, std::string_view heading, int format, int width,
                            int subItem)
{
    LVCOLUMN description;
    description.mask = LVCF_TEXT | LVCF_FMT;
    description.pszText = heading;
    description.fmt = format;
    // -1 for width or subItem means not given: the field stays out of the mask, and the new column
    // keeps its default.
    if (width != -1) {
        description.mask |= LVCF_WIDTH;
        description.cx = width;
    }
    if (subItem != -1) {
        description.mask |= LVCF_SUBITEM;
        description.iSubItem = subItem;
    }
    return InsertColumn(column, &description);
}

bool CListCtrl::DeleteColumns(int first, int count)
{
    ListView* list = View();
    // Count is compared with the columns left from first on, so first + count is never computed
    // and cannot overflow. A first past the end leaves a negative number and fails too.
    if (!list || first < 0 || count <= 0 || count > list->Model().columnCount() - first)
        return false;
    list->Model().RemoveColumns(first, count);
    return true;
}

bool CListCtrl::DeleteColumn(int column)
{
    return DeleteColumns(column, 1);
}

bool CListCtrl::SetColumn(int column, const LVCOLUMN* description)
{
    ListView* list = View();
    if (!list || !description || column < 0 || column >= list->Model().columnCount())
        return false;
    // Starting from a copy of the present column keeps the fields the mask does not name. The
    // width is not among them, as the header holds it.
    ListColumn changed = list->Model().Column(column);
    if (description->mask & LVCF_TEXT)
        changed.heading = description->pszText;
    if (description->mask & LVCF_FMT)
        changed.format = description->fmt;
    if (description->mask & LVCF_IMAGE)
        changed.image = description->iImage;
    if (description->mask & LVCF_SUBITEM)
        changed.subItem = description->iSubItem;
    list->Model().SetColumn(column, std::move(changed));
    if (description->mask & LVCF_WIDTH)
        list->horizontalHeader()->resizeSection(column, std::max(0, description->cx));
    return true;
}

int CListCtrl::GetColumnWidth(int column) const
{
    const ListView* list = View();
    return list && column >= 0 && column < list->Model().columnCount()
               ? list->horizontalHeader()->sectionSize(column)
               : 0;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    // The wrapper exists from construction on, but callers get it only while it is bound to a
    // window.
    return m_header->GetSafeHwnd() ? m_header.get() : nullptr;
}

CImageList* CListCtrl::SetImageList(CImageList* images, int kind)
{
    ListView* list = View();
    // Only the small images are kept; another kind changes nothing. Null can thus mean a refusal
    // or that no list was set before.
    if (!list || kind != LVSIL_SMALL)
        return nullptr;
    CImageList* previous = list->SmallImageList();
    list->SetSmallImageList(images);
    return previous;
}

CImageList* CListCtrl::GetImageList(int kind) const
{
    const ListView* list = View();
    return list && kind == LVSIL_SMALL ? list->SmallImageList() : nullptr;
}

// The defaults do nothing, so a derived list overrides just the ones it needs, and cells keep the
// colours they were offered.
void CListCtrl::OnColumnClick(int) {}
void CListCtrl::OnCustomDraw(NMLVCUSTOMDRAW*) {}
void CListCtrl::OnDestroy() {}
