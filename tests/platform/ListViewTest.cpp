/*
 * Drives a list widget in a shown window and checks two things: that changes made through its
 * model reach Qt in batches once the event loop runs, and that the first column holds the left
 * edge while the others scroll sideways. Most of the tests share a fixture that fills, shows and
 * settles a list before each test. They scroll it to its end, send mouse and key events, and
 * compare the items, the geometry and the heading with what is expected. Since changes arrive
 * late, the view has to settle between a change and a check.
 */
#include "platform/list/ListView.h"

#include "platform/list/ListCtrl.h"
#include "platform/list/ListModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace
{

// Runs the syncs the view has scheduled, then those that their announcements scheduled in turn,
// so that nothing is left pending.
void LetTheViewSettle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

TEST(ListView, CatchesUpWithItsModelWhenTheProgramReturnsToTheEventLoop)
{
    ListView view(nullptr);
    ListModel& model = view.Model();
    model.InsertColumns(0, {{"A"}});
    LetTheViewSettle();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    for (int row = 0; row < 3; ++row)
        model.InsertRow(row);
    // The three rows are still pending here, so Qt sees none of them; the next turn of the event
    // loop announces them together, in one signal.
    EXPECT_EQ(model.rowCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    // What the insertion scheduled has to finish here, as the count below is to show the text
    // changes alone.
    LetTheViewSettle();

    // Rows 0 and 2 are not neighbours, yet a single dataChanged is expected for both.
    model.SetText(0, 0, "a");
    model.SetText(2, 0, "c");
    EXPECT_EQ(changed.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

// The picture of the top rows at a list's left edge, `width` wide.
QImage LeftCellsPicture(ListView& view, int width)
{
    // Five rows tall, taking row 0's height for each, and grabbed from the viewport so that the
    // heading and the frame stay out.
    return view.viewport()->grab(QRect(0, 0, width, 5 * view.rowHeight(0))).toImage();
}

// A shown report list of `columns` columns, each `kColumnWidth` wide, the first naming its row.
void Fill(ListView& view, int columns, int rows, int columnWidth)
{
    ListModel& model = view.Model();
    for (int column = 0; column < columns; ++column) {
        model.InsertColumns(column, {{"Column " + std::to_string(column)}});
        view.horizontalHeader()->resizeSection(column, columnWidth);
    }
    for (int row = 0; row < rows; ++row) {
        model.InsertRow(row);
        // Each cell reads "row.column", such as "3.1", so its text still tells where it came from
        // after columns are removed.
        for (int column = 0; column < columns; ++column)
            model.SetText(row, column, std::to_string(row) + "." + std::to_string(column));
    }
    view.resize(320, 240);
    view.show();
    // A failed ASSERT leaves only this function; when SetUp called it, the failure also keeps the
    // test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    LetTheViewSettle();
}

// A list of more columns than it has room for.
class WideList : public ::testing::Test
{
protected:
    // Twelve columns of 60 pixels are 720 across, in a window 320 wide.
    static constexpr int kColumns = 12;
    static constexpr int kRows = 40;
    static constexpr int kColumnWidth = 60;

    void SetUp() override { Fill(view, kColumns, kRows, kColumnWidth); }

    void ScrollToTheLastColumn()
    {
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
        LetTheViewSettle();
        // More than 120, two column widths, so no test goes on with a list that has hardly
        // scrolled.
        ASSERT_GT(view.horizontalScrollBar()->value(), 2 * kColumnWidth);
    }

    // A point on `row` in the first column's strip, or `x` across the viewport.
    QPoint On(int row, int x = kColumnWidth / 2) const
    {
        // The position depends on how far the list is scrolled, so a row must be in view for its
        // point to be clicked. The default x is 30, the middle of the first column.
        return {x, view.rowViewportPosition(row) + view.rowHeight(row) / 2};
    }

    void Click(QPoint point, Qt::KeyboardModifiers modifiers = {})
    {
        // Item views take mouse input in their viewport, and the points are in its coordinates.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, point);
        LetTheViewSettle();
    }

    std::set<int> SelectedRows() const
    {
        // Read from the model's items, not from Qt's selection model.
        std::set<int> rows;
        for (int row = 0; row < kRows; ++row) {
            if (view.Model().Items().IsSelected(row))
                rows.insert(row);
        }
        return rows;
    }

    QHeaderView* FrozenHeading() const
    {
        return view.findChild<QHeaderView*>(QStringLiteral("frozenHeading"));
    }

    ListView view{nullptr};
};

// A second list of the same size and rows, but with the first column alone, draws what the left
// edge should look like. The scrolled list must match it pixel for pixel.
TEST_F(WideList, ScrolledToItsLastColumnItShowsTheFirstAtTheLeftEdge)
{
    ListView firstColumnAlone(nullptr);
    Fill(firstColumnAlone, 1, kRows, kColumnWidth);
    ScrollToTheLastColumn();

    EXPECT_EQ(LeftCellsPicture(view, kColumnWidth),
              LeftCellsPicture(firstColumnAlone, kColumnWidth));
    const QModelIndex hit = view.indexAt(On(3));
    EXPECT_EQ(hit.row(), 3);
    EXPECT_EQ(hit.column(), 0);
    EXPECT_EQ(hit.data().toString(), "3.0");
    EXPECT_EQ(view.visualRect(hit).left(), 0);
    // The last column is in view beside it.
    const int last = kColumns - 1;
    // The last column ends exactly at the viewport's right edge, so the list can scroll all the
    // way even with the first column held.
    EXPECT_EQ(view.columnViewportPosition(last) + kColumnWidth, view.viewport()->width());
    EXPECT_EQ(view.indexAt(On(3, view.viewport()->width() - 2)).column(), last);
    // The client area keeps its width: the first column lies over it.
    EXPECT_EQ(view.viewport()->width(),
              320 - 2 * view.frameWidth() - view.verticalScrollBar()->width());
}

TEST_F(WideList, ClicksOnTheFirstColumnSelectAsClicksElsewhereInTheRow)
{
    // The plain click comes first so that a second run starts over from row 2 and its result can
    // be compared with the first run's.
    const auto clickRows = [this](int x) {
        Click(On(2, x));
        EXPECT_EQ(view.Model().Items().FocusedRow(), 2);
        Click(On(4, x), Qt::ControlModifier);
        Click(On(6, x), Qt::ShiftModifier);
        return SelectedRows();
    };
    // At x 150, the middle of the third column, while the list is not scrolled yet. Only rows 4
    // and 6 are required; for the others it is enough that both places agree.
    const std::set<int> elsewhere = clickRows(2 * kColumnWidth + kColumnWidth / 2);
    EXPECT_TRUE(elsewhere.contains(4) && elsewhere.contains(6)) << elsewhere.size();
    ScrollToTheLastColumn();
    EXPECT_EQ(clickRows(kColumnWidth / 2), elsewhere);
    // Nothing of it scrolled the other columns back.
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum());
}

TEST_F(WideList, ItsCheckBoxesToggleInTheFirstColumn)
{
    view.SetExtendedStyle(LVS_EX_CHECKBOXES);
    LetTheViewSettle();
    ScrollToTheLastColumn();

    const QRect checkBox = view.CheckBoxRect(5);
    // The box lies within the first 60 pixels although the list is scrolled to its end.
    EXPECT_LT(checkBox.right(), kColumnWidth);
    Click(checkBox.center());
    EXPECT_TRUE(view.Model().Items().IsChecked(5));
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum());
}

TEST_F(WideList, KeysMoveThroughTheRowsAndColumnsWithTheFirstColumnInView)
{
    ScrollToTheLastColumn();
    Click(On(0));
    // From row 0, 39 presses reach row 39, the last one.
    for (int row = 0; row < kRows - 1; ++row)
        QTest::keyClick(&view, Qt::Key_Down);
    LetTheViewSettle();
    EXPECT_EQ(view.Model().Items().FocusedRow(), kRows - 1);
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.horizontalScrollBar()->maximum());
    // The first column's cells scroll down with the others.
    auto* cells = view.findChild<QTableView*>(QStringLiteral("frozenColumn"));
    ASSERT_NE(cells, nullptr);
    // Without this the comparison below would also hold for two lists that never scrolled, both at
    // 0.
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(cells->verticalScrollBar()->value(), view.verticalScrollBar()->value());
    EXPECT_EQ(view.indexAt(On(kRows - 1)).data().toString(), "39.0");

    // Going left from the last column, the second comes out beside the first, not under it.
    QTest::keyClick(&view, Qt::Key_End);
    // Ten presses lead from column 11 to column 1. Column 0 is left alone, as the check is about
    // the column next to it.
    for (int column = kColumns - 1; column > 1; --column)
        QTest::keyClick(&view, Qt::Key_Left);
    LetTheViewSettle();
    EXPECT_EQ(view.currentIndex().column(), 1);
    EXPECT_EQ(view.columnViewportPosition(1), kColumnWidth);
}

TEST_F(WideList, TheFirstHeadingSortsAndSizesItsColumnAsTheListHeadingDoes)
{
    ScrollToTheLastColumn();
    QHeaderView* heading = FrozenHeading();
    ASSERT_NE(heading, nullptr);
    ASSERT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->geometry(), QRect(0, 0, kColumnWidth, view.horizontalHeader()->height()));
    EXPECT_EQ(heading->logicalIndexAt(kColumnWidth / 2), 0);
    // The spy listens to the list's own heading, though the clicks go to the frozen one: a click
    // there has to come out as the list's signal, once and for section 0.
    QSignalSpy clicked(view.horizontalHeader(), &QHeaderView::sectionClicked);
    const int middle = heading->height() / 2;

    // The middle of the section is well away from its edge, where a press would start sizing.
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, {kColumnWidth / 2, middle});
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().toInt(), 0);

    // The program turns heading clicks off on the list's heading.
    view.SetStyle(view.Style() | LVS_NOSORTHEADER);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, {kColumnWidth / 2, middle});
    EXPECT_EQ(clicked.count(), 1);

    // Dragging the heading's right edge sizes the column.
    QTest::mousePress(heading->viewport(), Qt::LeftButton, {}, {kColumnWidth - 1, middle});
    QTest::mouseMove(heading->viewport(), {kColumnWidth + 29, middle});
    QTest::mouseRelease(heading->viewport(), Qt::LeftButton, {}, {kColumnWidth + 29, middle});
    LetTheViewSettle();
    // The drag runs from x 59 to x 89, so 30 pixels are added to the 60.
    EXPECT_EQ(view.columnWidth(0), kColumnWidth + 30);
    EXPECT_EQ(view.visualRect(view.Model().index(0, 0)).width(), kColumnWidth + 30);
    EXPECT_EQ(heading->width(), kColumnWidth + 30);
}

TEST_F(WideList, TheFirstColumnFollowsTheColumnsInsertedAndRemovedBeforeIt)
{
    ScrollToTheLastColumn();
    // The second column gets a width of its own, 80, so that its taking over the first place can
    // be told from the old first column staying.
    view.horizontalHeader()->resizeSection(1, kColumnWidth + 20);
    view.Model().RemoveColumns(0, 1);
    LetTheViewSettle();
    EXPECT_EQ(FrozenHeading()->sectionSize(0), kColumnWidth + 20);
    EXPECT_EQ(FrozenHeading()->width(), kColumnWidth + 20);
    // At x 70, beyond the old width of 60 but within the new 80. The old second column is now the
    // first, so row 3 reads "3.1".
    EXPECT_EQ(view.indexAt(On(3, kColumnWidth + 10)).data().toString(), "3.1");

    view.Model().InsertColumns(0, {{"New"}});
    view.horizontalHeader()->resizeSection(0, kColumnWidth - 20);
    LetTheViewSettle();
    EXPECT_EQ(FrozenHeading()->sectionSize(0), kColumnWidth - 20);
    EXPECT_EQ(FrozenHeading()->width(), kColumnWidth - 20);
    // At x 30, inside the new column of 40.
    EXPECT_EQ(view.indexAt(On(3, kColumnWidth - 30)).column(), 0);
}

// The first column scrolls with the others where holding it would leave them too little room.
TEST_F(WideList, AFirstColumnOverHalfTheViewScrollsAway)
{
    // One pixel past the limit: in a viewport 300 wide, 151 scrolls away and the 150 set further
    // down is still held.
    view.horizontalHeader()->resizeSection(0, view.viewport()->width() / 2 + 1);
    LetTheViewSettle();
    // Scrolled only after the view has settled, as the wider column moves the end of the scroll
    // range.
    ScrollToTheLastColumn();
    EXPECT_NE(view.indexAt(On(3)).column(), 0);
    EXPECT_FALSE(FrozenHeading()->isVisible());

    view.horizontalHeader()->resizeSection(0, view.viewport()->width() / 2);
    LetTheViewSettle();
    EXPECT_EQ(view.indexAt(On(3)).column(), 0);
    EXPECT_TRUE(FrozenHeading()->isVisible());
}

} // namespace
