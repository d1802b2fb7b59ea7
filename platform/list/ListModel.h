#pragma once

// Inside the platform: a list control's rows and columns as a Qt table model.
//
// The view learns of changes in batches. Rows appended at the end are published to it together,
// and changed cells announced as one range, at the next Publish; the model signals that it holds
// such changes (changesPending), and its view publishes them when the list next returns to the
// event loop or something needs the view to agree (a hit test, a click). While drawing is frozen,
// other row changes leave the view's picture stale, and the thaw replaces its rows in one step.
// So filling a list of a hundred thousand rows costs the view no work per row, and the model
// never emits a reset, which would forget the column widths.

#include "platform/Types.h"
#include "platform/list/ColumnFormat.h"
#include "platform/list/ListItemStore.h"

#include <QAbstractTableModel>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct ImageSet;

struct ListColumn {
    std::string heading;
    int format = 0; // LVCFMT_* (the same bits as the header's HDF_*)
    int image = -1;
    int subItem = 0;
};

class ListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ListModel(QObject* parent = nullptr);

    const ListItemStore& Items() const { return m_items; }

    // Row changes; rows and cells must exist (the list control checks).
    void InsertRow(int row);
    // `count` (1 or more) rows at `row`, filled by `fill`.
    void InsertRows(int row, int count, const ListRowFiller& fill);
    void RemoveRow(int row);
    // The rows named, in increasing order; the view's rows are replaced at the next sync.
    void RemoveRows(std::span<const int> rows);
    void RemoveAllRows();
    void Reorder(int first, std::span<const int> order);
    bool SetText(int row, int column, std::string_view text);
    void SetImage(int row, int column, int image);
    void SetData(int row, std::intptr_t data) { m_items.SetData(row, data); }
    void SetChecked(int row, bool checked);
    // Selection and focus live with the rows; the view shows them.
    void SetSelected(int row, bool selected) { m_items.SetSelected(row, selected); }
    void SetFocusedRow(int row) { m_items.SetFocusedRow(row); }

    // Each in one step, however many columns (1 or more): the view measures its headings once.
    void InsertColumns(int column, std::vector<ListColumn> descriptions);
    void RemoveColumns(int first, int count);
    const ListColumn& Column(int column) const
    {
        return m_columns[static_cast<std::size_t>(column)];
    }
    void SetColumn(int column, ListColumn description);

    void SetCheckBoxes(bool shown);
    void SetSubItemImages(bool shown);
    void SetSmallImages(std::shared_ptr<const ImageSet> images);
    void SetHeaderImages(std::shared_ptr<const ImageSet> images);

    // Tells the view every change made so far, unless frozen.
    void Publish();
    void SetFrozen(bool frozen);
    bool IsFrozen() const { return m_frozen; }
    // True while the model tells the view of a change it made itself; the view's own selection
    // signals of that moment are not the user's.
    bool IsChanging() const { return m_changing > 0; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // There are changes the views have not been told (rows to publish or replace, changed
    // cells); the next Publish tells them.
    void changesPending();

private:
    class Change;

    bool ViewInStep() const { return !m_frozen && !m_stale; }
    void CellChanged(int row);
    void AllCellsChanged();
    void AnnounceChangedCells();

    ListItemStore m_items;
    std::vector<ListColumn> m_columns;
    std::shared_ptr<const ImageSet> m_smallImages;
    std::shared_ptr<const ImageSet> m_headerImages;
    bool m_checkBoxes = false;
    bool m_subItemImages = false;

    int m_publishedRows = 0; // the rows the view knows
    bool m_stale = false;    // the view's rows no longer match the first m_publishedRows rows
    bool m_frozen = false;
    int m_changedFirst = -1; // rows whose cells changed since the view was last told
    int m_changedLast = -1;
    int m_changing = 0;
};
