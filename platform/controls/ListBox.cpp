#include "platform/controls/ListBox.h"

#include "platform/controls/ListBoxModel.h"

#include <QListView>
#include <algorithm>
#include <iterator>

namespace
{

QListView* ViewOf(HWND window)
{
    return qobject_cast<QListView*>(window);
}

ListBoxModel* ModelOf(HWND window)
{
    QListView* view = ViewOf(window);
    return view ? qobject_cast<ListBoxModel*>(view->model()) : nullptr;
}

// Puts `rows` in order, once each. Rows most often come in order already: a list's selection is
// seldom more than a few runs.
void SortedUnique(std::vector<int>& rows)
{
    if (!std::is_sorted(rows.begin(), rows.end()))
        std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

} // namespace

// The entries that come next are seen from the first, not from where the old ones were scrolled.
void CListBox::ResetContent()
{
    if (ListBoxModel* model = ModelOf(GetSafeHwnd())) {
        model->Clear();
        ViewOf(GetSafeHwnd())->scrollToTop();
    }
}

int CListBox::AddString(std::string_view text)
{
    ListBoxModel* model = ModelOf(GetSafeHwnd());
    return model ? model->Append(std::string(text)) : LB_ERR;
}

int CListBox::GetCount() const
{
    const ListBoxModel* model = ModelOf(GetSafeHwnd());
    return model ? model->rowCount() : 0;
}

std::string CListBox::GetText(int index) const
{
    const ListBoxModel* model = ModelOf(GetSafeHwnd());
    return model && model->Contains(index) ? model->Text(index) : std::string();
}

bool CListBox::SetItemDataText(int index, std::string_view data)
{
    ListBoxModel* model = ModelOf(GetSafeHwnd());
    if (!model || !model->Contains(index))
        return false;
    model->SetData(index, std::string(data));
    return true;
}

bool CListBox::SetSel(int index, bool select)
{
    QListView* view = ViewOf(GetSafeHwnd());
    ListBoxModel* model = ModelOf(GetSafeHwnd());
    if (!view || !model || (index != -1 && !model->Contains(index)))
        return false;
    const QItemSelectionModel::SelectionFlags command =
        select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
    if (index == -1) {
        if (model->rowCount() > 0)
            view->selectionModel()->select(
                QItemSelection(model->index(0), model->index(model->rowCount() - 1)), command);
    } else {
        view->selectionModel()->select(model->index(index), command);
    }
    return true;
}

// Qt keeps a selection as ranges and compares the old ranges with the new at every change: one
// change an entry would cost time in proportion to the selection at each. The selection is
// given anew instead, as one range for each run of neighbouring entries.
void CListBox::SelectItems(std::vector<int> indexes)
{
    QListView* view = ViewOf(GetSafeHwnd());
    ListBoxModel* model = ModelOf(GetSafeHwnd());
    if (!view || !model)
        return;
    std::erase_if(indexes, [model](int index) { return !model->Contains(index); });
    if (indexes.empty())
        return;
    SortedUnique(indexes);
    const std::vector<int> selected = GetSelItems();
    std::vector<int> rows;
    rows.reserve(indexes.size() + selected.size());
    std::set_union(indexes.begin(), indexes.end(), selected.begin(), selected.end(),
                   std::back_inserter(rows));
    QItemSelection selection;
    for (auto run = rows.begin(); run != rows.end();) {
        auto last = run;
        while (std::next(last) != rows.end() && *std::next(last) == *last + 1)
            ++last;
        selection.append(QItemSelectionRange(model->index(*run), model->index(*last)));
        run = std::next(last);
    }
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

int CListBox::GetSelCount() const
{
    const QListView* view = ViewOf(GetSafeHwnd());
    if (!view)
        return 0;
    int count = 0;
    for (const QItemSelectionRange& range : view->selectionModel()->selection())
        count += range.height();
    return count;
}

std::vector<int> CListBox::GetSelItems() const
{
    std::vector<int> rows;
    const QListView* view = ViewOf(GetSafeHwnd());
    if (!view)
        return rows;
    // Ranges come in the order they were selected; the entries go in list order.
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    SortedUnique(rows);
    return rows;
}

int CListBox::SetCaretIndex(int index)
{
    QListView* view = ViewOf(GetSafeHwnd());
    const ListBoxModel* model = ModelOf(GetSafeHwnd());
    if (!view || !model || !model->Contains(index))
        return LB_ERR;
    const QModelIndex entry = model->index(index);
    view->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::NoUpdate);
    view->scrollTo(entry);
    return 0;
}
