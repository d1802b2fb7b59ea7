/*
 * Shows the list model as a table and keeps the selection and focus stored with the rows in step
 * with Qt's selection model. Program changes go to the rows at once and reach the selection model
 * in a later Sync, which publishes the model first and then shows the states. The user's changes
 * come back through selectionChanged and currentChanged, which pass over changes made by the view
 * or the model. Mouse buttons and keys sync first, so that unless drawing is frozen they meet
 * up-to-date rows. A first column that stays put while the others scroll is worked into hit tests,
 * cell rectangles and scrolling.
 */
#include "platform/list/ListView.h"

#include "platform/list/FrozenColumn.h"
#include "platform/list/ImageList.h"
#include "platform/list/ImageSet.h"
#include "platform/list/ListCtrl.h"
#include "platform/list/ListHeaderView.h"
#include "platform/list/ListItemDelegate.h"
#include "platform/list/ListModel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace
{

// The space a row needs around its text, as the list view leaves it.
constexpr int kRowPadding = 4;

// The column whose heading Ctrl+1 … Ctrl+9 stand for: the first … the ninth; -1 for other keys.
int HeadingOfKey(const QKeyEvent& event)
{
    // The keypad flag is masked out so that digits typed there count too; Ctrl together with Shift
    // or Alt does not match.
    const bool control = (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (!control || event.key() < Qt::Key_1 || event.key() > Qt::Key_9)
        return -1;
    return event.key() - Qt::Key_1;
}

} // namespace

// Marks the view's own changes to its selection model, which are not the user's.
class ListView::Mirroring
{
public:
    explicit Mirroring(ListView& view) : m_view(view) { ++m_view.m_mirroring; }
    ~Mirroring() { --m_view.m_mirroring; }
    Mirroring(const Mirroring&) = delete;
    Mirroring& operator=(const Mirroring&) = delete;

private:
    ListView& m_view;
};

ListView::ListView(QWidget* parent)
    : QTableView(parent), m_model(new ListModel(this)), m_delegate(new ListItemDelegate(*this))
{
    connect(m_model, &ListModel::changesPending, this, &ListView::ScheduleSync);
    setHorizontalHeader(new ListHeaderView(this));
    setModel(m_model);
    setItemDelegate(m_delegate);
    // Made before the SetStyle, SetExtendedStyle and UpdateRowHeight calls below, since the last
    // two use it without a check.
    m_frozenColumn = std::make_unique<FrozenColumn>(*this);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The horizontal bar then counts in pixels, which scrollTo relies on when it subtracts a width
    // from its value.
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &ListView::HeadingClicked);
    // After the model's own row and column changes the selection model is shown the rows'
    // states again.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &ListView::MarkStatesChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &ListView::MarkStatesChanged);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &ListView::MarkStatesChanged);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &ListView::MarkStatesChanged);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &ListView::MarkStatesChanged);
    SetStyle(m_style | LVS_REPORT);
    SetExtendedStyle(0);
    UpdateRowHeight();
}

// The owner is told while the view's members and base classes still exist, as they are torn down
// after this body.
ListView::~ListView()
{
    if (m_owner)
        m_owner->OnDestroy();
}

void ListView::SetStyle(UINT style)
{
    // The bits that differ: going from 0110 to 0011 gives 0101. Selection mode, scroll bars and
    // frame are simply set again, but focus policy and visibility are touched only when their bit
    // changes.
    const UINT changed = m_style ^ style;
    m_style = style;
    // The header's own state (HDS_BUTTONS) may differ from the list's style: only a change of
    // the list's style carries over to it.
    if (changed & LVS_NOCOLUMNHEADER)
        horizontalHeader()->setVisible(!(style & LVS_NOCOLUMNHEADER));
    if (changed & LVS_NOSORTHEADER)
        horizontalHeader()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
    setSelectionMode(style & LVS_SINGLESEL ? SingleSelection : ExtendedSelection);
    const Qt::ScrollBarPolicy scrollBars =
        style & LVS_NOSCROLL ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(scrollBars);
    setVerticalScrollBarPolicy(scrollBars);
    setFrameShape(style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
    if (changed & WS_TABSTOP)
        setFocusPolicy(style & WS_TABSTOP ? Qt::StrongFocus : Qt::ClickFocus);
    if (changed & WS_VISIBLE)
        setVisible(style & WS_VISIBLE);
}

void ListView::SetExtendedStyle(UINT style)
{
    m_extendedStyle = style;
    setShowGrid(style & LVS_EX_GRIDLINES);
    m_model->SetCheckBoxes(style & LVS_EX_CHECKBOXES);
    m_model->SetSubItemImages(style & LVS_EX_SUBITEMIMAGES);
    m_frozenColumn->CopyLook();
}

// The row holds the new state at once, while the selection model follows at the next sync.
// Selecting thousands of rows in a loop thus costs one ShowStates.
void ListView::SetRowSelected(int row, bool selected)
{
    m_model->SetSelected(row, selected);
    MarkStatesChanged();
}

void ListView::SetFocusedRow(int row)
{
    m_model->SetFocusedRow(row);
    MarkStatesChanged();
}

void ListView::SetRedraw(bool redraw)
{
    m_model->SetFrozen(!redraw);
    // The rows and their states are brought up to date while updates are still off, so
    // intermediate steps are not painted.
    if (redraw)
        Sync();
    setUpdatesEnabled(redraw);
}

// The order matters: ShowStates can build indexes only for published rows, and publishing rows
// itself marks the states as changed. While frozen, that mark stays set for the thaw.
void ListView::Sync()
{
    m_model->Publish();
    if (m_statesChanged && !m_model->IsFrozen())
        ShowStates();
}

void ListView::ScheduleSync()
{
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the sync, so a change made during it can schedule another. Calls made
            // while one is waiting add nothing to the queue.
            m_syncScheduled = false;
            Sync();
        },
        Qt::QueuedConnection);
}

void ListView::SetSmallImageList(CImageList* images)
{
    m_smallImageList = images && images->IsCreated() ? images : nullptr;
    const std::shared_ptr<const ImageSet> set = m_smallImageList ? images->Images() : nullptr;
    // Without images the icon size stays as it was, but the height of 0 below lets the text alone
    // decide the row height.
    if (set)
        setIconSize(set->size);
    m_smallImageHeight = set ? set->size.height() : 0;
    m_model->SetSmallImages(set);
    UpdateRowHeight();
}

void ListView::SetHeaderImageList(CImageList* images)
{
    m_headerImageList = images && images->IsCreated() ? images : nullptr;
    m_model->SetHeaderImages(m_headerImageList ? images->Images() : nullptr);
}

// The rectangle is in viewport coordinates and starts from visualRect, so it follows the first
// column where that is held in place. A row not yet published has no valid index and gives an
// empty rectangle.
QRect ListView::SubRect(int row, int column, QStyle::SubElement element) const
{
    const QModelIndex index = m_model->index(row, column);
    if (!index.isValid())
        return {};
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return m_delegate->SubElementRect(element, option, index, this);
}

QRect ListView::CheckBoxRect(int row) const
{
    return m_extendedStyle & LVS_EX_CHECKBOXES
               ? SubRect(row, 0, QStyle::SE_ItemViewItemCheckIndicator)
               : QRect();
}

QRect ListView::ImageRect(int row, int column) const
{
    const QModelIndex index = m_model->index(row, column);
    return index.isValid() && index.data(Qt::DecorationRole).isValid()
               ? SubRect(row, column, QStyle::SE_ItemViewItemDecoration)
               : QRect();
}

// `text` and `background` come in holding the default colours and go out with the owner's. Without
// an owner, or for a cell the store no longer has, they stay as they are.
void ListView::CellColours(int row, int column, COLORREF* text, COLORREF* background) const
{
    if (!m_owner || !m_model->Items().IsCell(row, column))
        return;
    NMLVCUSTOMDRAW draw{row, column, *text, *background};
    m_owner->OnCustomDraw(&draw);
    *text = draw.clrText;
    *background = draw.clrTextBk;
}

bool ListView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Must come before the base class hands the event on to the mouse handlers, whose hit
        // tests would otherwise use outdated rows.
        Sync();
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

void ListView::HeadingClicked(int column)
{
    if (m_owner)
        m_owner->OnColumnClick(column);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    Sync();
    // Only a heading the mouse could click: shown, a button, and of a column the list has.
    const QHeaderView* header = horizontalHeader();
    const int heading = HeadingOfKey(*event);
    if (heading >= 0 && heading < header->count() && !header->isHidden() &&
        header->sectionsClickable()) {
        HeadingClicked(heading);
        event->accept();
        return;
    }
    const int focused = m_model->Items().FocusedRow();
    if (event->key() == Qt::Key_Space && (m_extendedStyle & LVS_EX_CHECKBOXES) && focused >= 0) {
        // The key stops here, so the table does not also treat Space as a selection key.
        m_model->SetChecked(focused, !m_model->Items().IsChecked(focused));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A click on a check box is kept from the table, so it changes neither selection nor focus. The
// flag lets mouseReleaseEvent hold back the matching release, whose press the table did not see.
void ListView::mousePressEvent(QMouseEvent* event)
{
    m_checkBoxClick = ToggleCheckBoxAt(*event);
    if (m_checkBoxClick)
        event->accept();
    else
        QTableView::mousePressEvent(event);
}

void ListView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_checkBoxClick && event->button() == Qt::LeftButton) {
        m_checkBoxClick = false;
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Each click of a double click toggles a check box, as two single clicks would.
    m_checkBoxClick = ToggleCheckBoxAt(*event);
    if (m_checkBoxClick)
        event->accept();
    else
        QTableView::mouseDoubleClickEvent(event);
}

// Leaves the event alone and returns false unless the left button hit the box itself; the rest of
// the first column selects as usual.
bool ListView::ToggleCheckBoxAt(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !(m_extendedStyle & LVS_EX_CHECKBOXES))
        return false;
    const QPoint position = event.position().toPoint();
    const QModelIndex index = indexAt(position);
    if (!index.isValid() || index.column() != 0 || !CheckBoxRect(index.row()).contains(position))
        return false;
    m_model->SetChecked(index.row(), !m_model->Items().IsChecked(index.row()));
    return true;
}

void ListView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateRowHeight();
}

// Deselected ranges are written first, so a row in both lists ends up selected. The states go
// directly to the model and not through SetRowSelected, which would schedule a sync to show the
// selection model what it already holds.
void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    if (m_mirroring > 0 || m_model->IsChanging())
        return;
    // The user's selection goes to the rows.
    const ListItemStore& items = m_model->Items();
    for (const auto& [ranges, state] :
         {std::pair{&deselected, false}, std::pair{&selected, true}}) {
        for (const QItemSelectionRange& range : *ranges) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                if (items.IsRow(row))
                    m_model->SetSelected(row, state);
            }
        }
    }
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (m_mirroring == 0 && !m_model->IsChanging())
        m_model->SetFocusedRow(current.isValid() ? current.row() : -1);
}

void ListView::MarkStatesChanged()
{
    m_statesChanged = true;
    ScheduleSync();
}

// Rebuilds the selection from the rows' states, joining neighbours into one range: selected rows
// 2, 3, 4 and 7 become 2 to 4 and 7. This keeps the number of ranges small when long runs are
// selected. Without columns there are no indexes to select, and the selection is left empty.
void ListView::ShowStates()
{
    m_statesChanged = false;
    const ListItemStore& items = m_model->Items();
    const int rows = std::min(m_model->rowCount(), items.RowCount());
    const int lastColumn = m_model->columnCount() - 1;
    QItemSelection selection;
    if (lastColumn >= 0) {
        for (int row = 0; row < rows; ++row) {
            if (!items.IsSelected(row))
                continue;
            const int first = row;
            while (row + 1 < rows && items.IsSelected(row + 1))
                ++row;
            selection.append(
                QItemSelectionRange(m_model->index(first, 0), m_model->index(row, lastColumn)));
        }
    }
    // Without this guard the calls below would come back through selectionChanged and
    // currentChanged as the user's doing; clearing the current index, for one, would erase the
    // focus stored for a row not yet published.
    const Mirroring mirroring(*this);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    const int focused = items.FocusedRow();
    if (focused < 0 || focused >= rows || lastColumn < 0) {
        selectionModel()->clearCurrentIndex();
    } else if (currentIndex().row() != focused || currentIndex().column() > lastColumn) {
        // Keeps the current column where it can. No current index has column -1, which becomes 0;
        // a column past the last becomes the last.
        const int column = std::clamp(currentIndex().column(), 0, lastColumn);
        selectionModel()->setCurrentIndex(m_model->index(focused, column),
                                          QItemSelectionModel::NoUpdate);
    }
}

void ListView::UpdateRowHeight()
{
    // The taller of text and image decides: a font height of 15 gives 19 beside a 16-pixel image,
    // whose own need is 18, while a 32-pixel image gives 34.
    verticalHeader()->setDefaultSectionSize(
        std::max(fontMetrics().height() + kRowPadding, m_smallImageHeight + 2));
    m_frozenColumn->CopyLook();
}

int ListView::FrozenWidth() const
{
    // The view's own set-up asks before the frozen column is made.
    return m_frozenColumn ? m_frozenColumn->Width() : 0;
}

// Points over the frozen column belong to column 0, whatever has scrolled beneath it: at a width
// of 80, x 79 is column 0 and x 80 goes to the table's own lookup. Below the last row the index is
// invalid.
QModelIndex ListView::indexAt(const QPoint& point) const
{
    if (point.x() < 0 || point.x() >= FrozenWidth())
        return QTableView::indexAt(point);
    const int row = rowAt(point.y());
    return row < 0 ? QModelIndex() : m_model->index(row, 0);
}

// The counterpart of indexAt: the first column's rectangle is put back at the left edge, so check
// box and image rectangles agree with the hit test.
QRect ListView::visualRect(const QModelIndex& index) const
{
    QRect rect = QTableView::visualRect(index);
    if (index.column() == 0 && FrozenWidth() > 0 && rect.isValid())
        rect.moveLeft(0);
    return rect;
}

// The first column is always in view; another column is shown beside it, not under it.
void ListView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int frozenWidth = FrozenWidth();
    QScrollBar* sideways = horizontalScrollBar();
    const int offset = sideways->value();
    QTableView::scrollTo(index, hint);
    if (frozenWidth == 0 || !index.isValid())
        return;
    // For the first column the sideways scroll made by the base class is undone. For another, a
    // frozen width of 80 and a column that lands at 30 leave 50 pixels covered, and taking 50 off
    // the bar puts the column at 80.
    if (index.column() == 0)
        sideways->setValue(offset);
    else if (const int covered = frozenWidth - columnViewportPosition(index.column()); covered > 0)
        sideways->setValue(sideways->value() - covered);
}

void ListView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // The base class may scroll during set-up, before the frozen column exists.
    if (m_frozenColumn)
        m_frozenColumn->Update();
}
