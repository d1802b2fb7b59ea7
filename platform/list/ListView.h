#pragma once

// Inside the platform: the Qt widget of a list control, a table view over a ListModel. Row
// selection and focus are kept with the rows (the model's store); the view's selection model
// shows them, and what the user selects with mouse and keyboard goes back to the rows. The view
// catches up with all changes in one step (Sync): when the program returns to the event loop,
// before the view handles the user's input, and whenever the list control needs it to agree.
// Ctrl+1 … Ctrl+9 click the headings of the first nine columns from the keyboard: the owner hears
// them as clicks (sorting by that column, then reversing).

#include "platform/window/WindowStyles.h"

#include <QStyle>
#include <QTableView>
#include <memory>

class CImageList;
class CListCtrl;
class FrozenColumn;
class ListItemDelegate;
class ListModel;
struct ImageSet;

class ListView : public QTableView
{
    Q_OBJECT

public:
    explicit ListView(QWidget* parent);
    ~ListView() override;

    ListModel& Model() const { return *m_model; }

    // The control object bound to the window: it draws the cells' colours, hears heading clicks
    // and the window's destruction.
    CListCtrl* Owner() const { return m_owner; }
    void SetOwner(CListCtrl* owner) { m_owner = owner; }

    UINT Style() const { return m_style; }
    void SetStyle(UINT style);
    UINT ExtendedStyle() const { return m_extendedStyle; }
    void SetExtendedStyle(UINT style);

    void SetRowSelected(int row, bool selected);
    void SetFocusedRow(int row);
    void SetRedraw(bool redraw);
    // Brings the view up to date with every change now.
    void Sync();

    CImageList* SmallImageList() const { return m_smallImageList; }
    void SetSmallImageList(CImageList* images);
    CImageList* HeaderImageList() const { return m_headerImageList; }
    void SetHeaderImageList(CImageList* images);

    // Rectangles of a row's cell in viewport coordinates: the check box of the first column and
    // a cell's image (empty when it shows none).
    QRect CheckBoxRect(int row) const;
    QRect ImageRect(int row, int column) const;

    // The colours the owner's custom draw gives a cell; unchanged without an owner or for a cell
    // the rows no longer hold (while the view's picture is stale).
    void CellColours(int row, int column, COLORREF* text, COLORREF* background) const;

    // The first column stays at the left edge while the others scroll sideways (FrozenColumn):
    // there a point is in the first column, and the first column's cells lie there.
    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Mirroring;

    // One sync when the program next returns to the event loop, however often asked.
    void ScheduleSync();
    // The user clicked a column's heading, with the mouse or the keyboard.
    void HeadingClicked(int column);
    QRect SubRect(int row, int column, QStyle::SubElement element) const;
    bool ToggleCheckBoxAt(const QMouseEvent& event);
    void MarkStatesChanged();
    void ShowStates();
    void UpdateRowHeight();
    int FrozenWidth() const;

    ListModel* m_model;
    ListItemDelegate* m_delegate;
    std::unique_ptr<FrozenColumn> m_frozenColumn;
    CListCtrl* m_owner = nullptr;
    UINT m_style = WS_CHILD | WS_VISIBLE; // a new child widget shows with its parent
    UINT m_extendedStyle = 0;
    CImageList* m_smallImageList = nullptr;
    CImageList* m_headerImageList = nullptr;
    int m_smallImageHeight = 0;
    bool m_statesChanged = false;
    bool m_syncScheduled = false;
    bool m_checkBoxClick = false; // the release of a click that toggled a check box
    int m_mirroring = 0;
};
