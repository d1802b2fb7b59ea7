/*
 * Reads and changes a list's headings through HDITEM, by way of the Qt header view behind the
 * window handle and the ListView that is its parent. Heading text, format and image are kept in
 * the list model's columns, while widths and clickability belong to the header view. With no such
 * header or list behind the handle, calls return false, 0 or nullptr.
 */
#include "platform/list/HeaderCtrl.h"

#include "platform/list/ListModel.h"
#include "platform/list/ListView.h"

#include <QHeaderView>

namespace
{

QHeaderView* HeaderOf(HWND window)
{
    return qobject_cast<QHeaderView*>(window);
}

ListView* ListOf(HWND window)
{
    QHeaderView* header = HeaderOf(window);
    return header ? qobject_cast<ListView*>(header->parentWidget()) : nullptr;
}

// At most `maxBytes` bytes of `text`, ending on a whole UTF-8 character.
std::string_view Truncated(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // text[end] is the first byte cut off; if it continues a character, the cut moves back to that
    // character's start. "aé" is three bytes, so with maxBytes 2 the cut falls inside "é" and "a"
    // is left.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

} // namespace

int CHeaderCtrl::GetItemCount() const
{
    const QHeaderView* header = HeaderOf(GetSafeHwnd());
    return header ? header->count() : 0;
}

bool CHeaderCtrl::GetItem(int index, HDITEM* item) const
{
    const ListView* list = ListOf(GetSafeHwnd());
    if (!list || !item || index < 0 || index >= GetItemCount())
        return false;
    const ListColumn& column = list->Model().Column(index);
    if (item->mask & HDI_WIDTH)
        item->cxy = HeaderOf(GetSafeHwnd())->sectionSize(index);
    if (item->mask & HDI_TEXT) {
        item->pszText.clear();
        // One of cchTextMax is kept for a terminating zero, so 1 gives an empty text; the check
        // keeps 0 from becoming a huge size after the subtraction.
        if (item->cchTextMax > 0)
            item->pszText =
                Truncated(column.heading, static_cast<std::size_t>(item->cchTextMax - 1));
    }
    // HDF_STRING is added on reading and removed in SetItem, so the model holds the column's
    // format without it.
    if (item->mask & HDI_FORMAT)
        item->fmt = column.format | HDF_STRING;
    if (item->mask & HDI_IMAGE)
        item->iImage = column.image;
    return true;
}

bool CHeaderCtrl::SetItem(int index, const HDITEM* item)
{
    ListView* list = ListOf(GetSafeHwnd());
    if (!list || !item || index < 0 || index >= GetItemCount())
        return false;
    // Works on a copy of the whole column, so that fields the mask leaves out keep their values
    // when it is stored.
    ListColumn column = list->Model().Column(index);
    if (item->mask & HDI_TEXT)
        column.heading = item->pszText;
    if (item->mask & HDI_FORMAT)
        column.format = item->fmt & ~HDF_STRING;
    if (item->mask & HDI_IMAGE)
        column.image = item->iImage;
    list->Model().SetColumn(index, std::move(column));
    if (item->mask & HDI_WIDTH)
        HeaderOf(GetSafeHwnd())->resizeSection(index, std::max(0, item->cxy));
    return true;
}

UINT CHeaderCtrl::GetStyle() const
{
    const QHeaderView* header = HeaderOf(GetSafeHwnd());
    return header && header->sectionsClickable() ? HDS_BUTTONS : 0;
}

bool CHeaderCtrl::ModifyStyle(UINT remove, UINT add)
{
    QHeaderView* header = HeaderOf(GetSafeHwnd());
    if (!header)
        return false;
    // A bit in both `remove` and `add` ends up set. Of the result, HDS_BUTTONS alone has an
    // effect.
    const UINT style = (GetStyle() & ~remove) | add;
    header->setSectionsClickable(style & HDS_BUTTONS);
    return true;
}

CImageList* CHeaderCtrl::GetImageList() const
{
    const ListView* list = ListOf(GetSafeHwnd());
    return list ? list->HeaderImageList() : nullptr;
}

CImageList* CHeaderCtrl::SetImageList(CImageList* images)
{
    ListView* list = ListOf(GetSafeHwnd());
    if (!list)
        return nullptr;
    CImageList* previous = list->HeaderImageList();
    list->SetHeaderImageList(images);
    return previous;
}
