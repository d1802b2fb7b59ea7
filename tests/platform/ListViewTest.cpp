#include "platform/list/ListView.h"

#include "platform/list/ListModel.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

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
    model.InsertColumn(0, {"A"});
    LetTheViewSettle();
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    for (int row = 0; row < 3; ++row)
        model.InsertRow(row);
    EXPECT_EQ(model.rowCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    LetTheViewSettle();

    model.SetText(0, 0, "a");
    model.SetText(2, 0, "c");
    EXPECT_EQ(changed.count(), 0);
    QApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
