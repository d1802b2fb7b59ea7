/*
 * Stands between the row store, which changes at once, and the view, which knows just the
 * published rows. A row change takes one of three paths: past the published rows it goes to the
 * store alone, while the view is frozen or stale it also marks the view's rows stale, and
 * otherwise it is announced directly. Cell changes widen a single range of rows instead. Publish
 * then sends that range, replaces the rows if they are stale and adds those not yet published.
 * Column changes skip these paths and are announced at once.
 */
#include "platform/list/ListModel.h"

#include "platform/QtText.h"
#include "platform/list/ImageSet.h"

namespace
{

QVariant QtAlignmentOf(int format)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    switch (AlignmentOf(format)) {
    case ColumnAlignment::Centre:
        alignment = Qt::AlignHCenter;
        break;
    case ColumnAlignment::Right:
        alignment = Qt::AlignRight;
        break;
    case ColumnAlignment::Left:
        break;
    }
    return QVariant::fromValue(alignment | Qt::AlignVCenter);
}

// Gives an empty QVariant for a missing image rather than one holding a null pixmap, because
// ListView::ImageRect takes a valid decoration to mean that the cell has an image.
QVariant ImageOf(const std::shared_ptr<const ImageSet>& images, int index)
{
    if (!images || index < 0)
        return {};
    const QPixmap image = images->At(index);
    return image.isNull() ? QVariant() : QVariant(image);
}

} // namespace

// Marks the model's own announcements, so the view can tell them from the user's actions.
class ListModel::Change
{
public:
    // A count rather than a flag, so that an inner guard's end does not clear the mark of an outer
    // one.
    explicit Change(ListModel& model) : m_model(model) { ++m_model.m_changing; }
    ~Change() { --m_model.m_changing; }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

private:
    ListModel& m_model;
};

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListModel::InsertRow(int row)
{
    InsertRows(row, 1, {});
}

void ListModel::InsertRows(int row, int count, const ListRowFiller& fill)
{
    // Rows past the published ones reach the view at the next publish.
    if (row >= m_publishedRows) {
        m_items.InsertRows(row, count, fill);
        emit changesPending();
        return;
    }
    // No signal is needed here. The view is either frozen, and the thaw publishes, or already
    // stale, and whatever made it so has a publish coming.
    if (!ViewInStep()) {
        m_items.InsertRows(row, count, fill);
        m_stale = true;
        return;
    }
    // The changed range holds row numbers from before the insertion, so it has to go out first: a
    // change noted for row 7 would be in row 8 once a row is inserted at 3.
    AnnounceChangedCells();
    const Change change(*this);
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_items.InsertRows(row, count, fill);
    m_publishedRows += count;
    endInsertRows();
}

void ListModel::RemoveRow(int row)
{
    if (row >= m_publishedRows) {
        m_items.RemoveRow(row);
        return;
    }
    if (!ViewInStep()) {
        m_items.RemoveRow(row);
        m_stale = true;
        return;
    }
    AnnounceChangedCells();
    const Change change(*this);
    beginRemoveRows(QModelIndex(), row, row);
    m_items.RemoveRow(row);
    --m_publishedRows;
    endRemoveRows();
}

// Scattered rows are not announced one by one; the view's rows are marked stale and replaced
// together. As `rows` increases, a first row past the published ones means that the view knows
// none of them.
void ListModel::RemoveRows(std::span<const int> rows)
{
    if (rows.empty())
        return;
    m_items.RemoveRows(rows);
    if (rows.front() < m_publishedRows) {
        m_stale = true;
        emit changesPending();
    }
}

// Works while frozen or stale too: with no rows left there is nothing to mismatch, so both pending
// marks are dropped. The range announced comes from m_publishedRows, because the store may hold
// more rows than the view knows, or fewer.
void ListModel::RemoveAllRows()
{
    m_changedFirst = m_changedLast = -1;
    m_stale = false;
    if (m_publishedRows == 0) {
        m_items.RemoveAllRows();
        return;
    }
    const Change change(*this);
    beginRemoveRows(QModelIndex(), 0, m_publishedRows - 1);
    m_items.RemoveAllRows();
    m_publishedRows = 0;
    endRemoveRows();
}

void ListModel::Reorder(int first, std::span<const int> order)
{
    if (first >= m_publishedRows) {
        m_items.Reorder(first, order);
        return;
    }
    if (!ViewInStep()) {
        m_items.Reorder(first, order);
        m_stale = true;
        return;
    }
    // The range may reach past the published rows, and noted changes still carry the old row
    // numbers; publishing first settles both before rows move.
    Publish();
    const Change change(*this);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_items.Reorder(first, order);
    // Indexes the view keeps (current cell, pressed cell) follow their rows.
    const int count = static_cast<int>(order.size());
    // The inverse of `order`, from old row to new. With `first` 2 and `order` 4, 2, 3 it holds 3,
    // 4, 2, so an index on row 2 moves to row 3.
    std::vector<int> newPosition(order.size());
    for (int k = 0; k < count; ++k)
        newPosition[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] - first)] =
            first + k;
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        const int row = index.row();
        to.push_back(
            row >= first && row < first + count
                ? this->index(newPosition[static_cast<std::size_t>(row - first)], index.column())
                : index);
    }
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

bool ListModel::SetText(int row, int column, std::string_view text)
{
    if (!m_items.SetText(row, column, text))
        return false;
    CellChanged(row);
    return true;
}

void ListModel::SetImage(int row, int column, int image)
{
    m_items.SetImage(row, column, image);
    CellChanged(row);
}

void ListModel::SetChecked(int row, bool checked)
{
    m_items.SetChecked(row, checked);
    CellChanged(row);
}

// The headings and the store's column count both change between begin and end, so the view finds
// them in agreement when it reads cells again. `descriptions` must not be empty, or the announced
// range would end before it starts.
void ListModel::InsertColumns(int column, std::vector<ListColumn> descriptions)
{
    const auto count = static_cast<int>(descriptions.size());
    AnnounceChangedCells();
    const Change change(*this);
    beginInsertColumns(QModelIndex(), column, column + count - 1);
    m_columns.insert(m_columns.begin() + column, std::make_move_iterator(descriptions.begin()),
                     std::make_move_iterator(descriptions.end()));
    m_items.InsertColumns(column, count);
    endInsertColumns();
}

void ListModel::RemoveColumns(int first, int count)
{
    AnnounceChangedCells();
    const Change change(*this);
    beginRemoveColumns(QModelIndex(), first, first + count - 1);
    m_columns.erase(m_columns.begin() + first, m_columns.begin() + first + count);
    m_items.RemoveColumns(first, count);
    endRemoveColumns();
}

void ListModel::SetColumn(int column, ListColumn description)
{
    m_columns[static_cast<std::size_t>(column)] = std::move(description);
    emit headerDataChanged(Qt::Horizontal, column, column);
    AllCellsChanged(); // the column's cells follow its alignment
}

void ListModel::SetCheckBoxes(bool shown)
{
    m_checkBoxes = shown;
    AllCellsChanged();
}

void ListModel::SetSubItemImages(bool shown)
{
    m_subItemImages = shown;
    AllCellsChanged();
}

void ListModel::SetSmallImages(std::shared_ptr<const ImageSet> images)
{
    m_smallImages = std::move(images);
    AllCellsChanged();
}

void ListModel::SetHeaderImages(std::shared_ptr<const ImageSet> images)
{
    m_headerImages = std::move(images);
    if (!m_columns.empty())
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_columns.size()) - 1);
}

void ListModel::Publish()
{
    if (m_frozen)
        return;
    AnnounceChangedCells();
    const Change change(*this);
    // Setting the published count to 0 makes the block below insert the whole list again. With 100
    // rows published, 3 of them removed and 50 appended, the view is told that rows 0 to 99 go and
    // rows 0 to 146 come.
    if (m_stale) {
        if (m_publishedRows > 0) {
            beginRemoveRows(QModelIndex(), 0, m_publishedRows - 1);
            m_publishedRows = 0;
            endRemoveRows();
        }
        m_stale = false;
    }
    if (m_publishedRows < m_items.RowCount()) {
        beginInsertRows(QModelIndex(), m_publishedRows, m_items.RowCount() - 1);
        m_publishedRows = m_items.RowCount();
        endInsertRows();
    }
}

void ListModel::SetFrozen(bool frozen)
{
    m_frozen = frozen;
    if (!frozen)
        Publish();
}

// Keeps one range that covers the changed rows: changes to rows 3 and 90 announce 3 to 90. Rows
// that are stale or not yet published need no note, since the view reads them afresh when they are
// published.
void ListModel::CellChanged(int row)
{
    if (m_stale || row >= m_publishedRows)
        return;
    m_changedFirst = m_changedFirst < 0 ? row : std::min(m_changedFirst, row);
    m_changedLast = std::max(m_changedLast, row);
    emit changesPending();
}

// Noting the first and the last published row is enough to stretch the range over the rows
// between.
void ListModel::AllCellsChanged()
{
    if (m_publishedRows > 0) {
        CellChanged(0);
        CellChanged(m_publishedRows - 1);
    }
}

void ListModel::AnnounceChangedCells()
{
    const int first = m_changedFirst;
    const int last = std::min(m_changedLast, m_publishedRows - 1);
    // Cleared before the signal goes out, so that a change made in answer to it is kept for the
    // next announcement.
    m_changedFirst = m_changedLast = -1;
    if (first < 0 || first > last || m_columns.empty())
        return;
    const Change change(*this);
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

// Counts the published rows and not the store's: Qt requires the count to change only between the
// begin and end calls.
int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_publishedRows;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    // While the view's picture is stale it may ask for rows that are gone.
    if (!m_items.IsCell(row, column))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string_view text = m_items.Text(row, column);
        return QStringOf(text);
    }
    case Qt::DecorationRole:
        return column == 0 || m_subItemImages ? ImageOf(m_smallImages, m_items.Image(row, column))
                                              : QVariant();
    case Qt::CheckStateRole:
        if (column != 0 || !m_checkBoxes)
            return {};
        return m_items.IsChecked(row) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // The first column's text is always left-aligned, as the list view draws it.
        return QtAlignmentOf(column == 0 ? LVCFMT_LEFT : Column(column).format);
    default:
        return {};
    }
}

// Takes the path of a program's change, so the view hears of it at the next publish. A partially
// checked value counts as unchecked.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != 0 || !m_items.IsRow(index.row()))
        return false;
    SetChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0 && m_checkBoxes)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ListColumn& column = Column(section);
    switch (role) {
    case Qt::DisplayRole:
        return QStringOf(column.heading);
    case Qt::TextAlignmentRole:
        // Unlike the cells below it, the first column's heading follows the column's own format.
        return QtAlignmentOf(column.format);
    case Qt::DecorationRole:
        return column.format & LVCFMT_IMAGE ? ImageOf(m_headerImages, column.image) : QVariant();
    default:
        return {};
    }
}
