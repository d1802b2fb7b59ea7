#include "platform/list/ListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;
using testing::SizeIs;

// The first and last row of each rowsInserted or rowsRemoved a spy heard.
std::vector<std::pair<int, int>> Ranges(const QSignalSpy& rowSignals)
{
    std::vector<std::pair<int, int>> ranges;
    for (const QList<QVariant>& arguments : rowSignals)
        ranges.emplace_back(arguments.at(1).toInt(), arguments.at(2).toInt());
    return ranges;
}

// A model of columns "A" and "B" under Qt's model checks, which stop the test at anything the
// model tells its views that does not add up. No change may ever reset the model: a reset would
// make the view forget its column widths.
class ListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_model.InsertColumns(0, {{"A"}});
        m_model.InsertColumns(1, {{"B"}});
    }

    void TearDown() override { EXPECT_EQ(m_resets.count(), 0); }

    // Appends `count` rows; each one's first cell holds the row it was appended as.
    void Append(int count)
    {
        for (int k = 0; k < count; ++k) {
            const int row = m_model.Items().RowCount();
            m_model.InsertRow(row);
            m_model.SetText(row, 0, std::to_string(row));
        }
    }

    // The first column as the model shows it to views.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < m_model.rowCount(); ++row)
            texts.push_back(m_model.index(row, 0).data().toString().toStdString());
        return texts;
    }

    // The first column as the rows hold it.
    std::vector<std::string> Held() const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < m_model.Items().RowCount(); ++row)
            texts.emplace_back(m_model.Items().Text(row, 0));
        return texts;
    }

    void ClearSpies()
    {
        for (QSignalSpy* spy : {&m_pending, &m_inserted, &m_removed, &m_changed, &m_layouts})
            spy->clear();
    }

    ListModel m_model;
    QAbstractItemModelTester m_tester{&m_model,
                                      QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy m_resets{&m_model, &QAbstractItemModel::modelAboutToBeReset};
    QSignalSpy m_pending{&m_model, &ListModel::changesPending};
    QSignalSpy m_inserted{&m_model, &QAbstractItemModel::rowsInserted};
    QSignalSpy m_removed{&m_model, &QAbstractItemModel::rowsRemoved};
    QSignalSpy m_changed{&m_model, &QAbstractItemModel::dataChanged};
    QSignalSpy m_layouts{&m_model, &QAbstractItemModel::layoutChanged};
};

TEST_F(ListModelTest, AppendedRowsArePublishedInOneBatch)
{
    Append(100);
    EXPECT_EQ(m_model.rowCount(), 0);
    EXPECT_FALSE(m_pending.isEmpty());

    m_model.Publish();
    EXPECT_THAT(Ranges(m_inserted), ElementsAre(Pair(0, 99)));
    EXPECT_TRUE(m_changed.isEmpty()); // their texts came with them
    EXPECT_THAT(Shown(), ElementsAreArray(Held()));

    Append(50);
    m_model.Publish();
    m_model.Publish();
    EXPECT_THAT(Ranges(m_inserted), ElementsAre(Pair(0, 99), Pair(100, 149)));
    EXPECT_EQ(m_model.rowCount(), 150);
}

TEST_F(ListModelTest, ChangedCellsAreAnnouncedAsOneRangeAtTheNextPublish)
{
    m_model.SetCheckBoxes(true);
    Append(10);
    m_model.Publish();
    ClearSpies();

    m_model.SetText(7, 1, "x");
    m_model.SetImage(2, 1, 3);
    ASSERT_TRUE(m_model.setData(m_model.index(4, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(m_model.Items().IsChecked(4));
    EXPECT_FALSE(m_pending.isEmpty());
    EXPECT_TRUE(m_changed.isEmpty());

    m_model.Publish();
    ASSERT_EQ(m_changed.count(), 1);
    EXPECT_EQ(m_changed.at(0).at(0).value<QModelIndex>(), m_model.index(2, 0));
    EXPECT_EQ(m_changed.at(0).at(1).value<QModelIndex>(), m_model.index(7, 1));
    EXPECT_EQ(m_model.index(7, 1).data().toString(), "x");

    // Rows removed all at once take their changes not yet announced along.
    m_model.SetText(9, 0, "gone");
    m_model.RemoveAllRows();
    m_model.Publish();
    EXPECT_EQ(m_changed.count(), 1);
    EXPECT_THAT(Ranges(m_removed), ElementsAre(Pair(0, 9)));
}

struct PendingCase {
    const char* name;
    std::function<void(ListModel&)> change;
    bool pending;
};

void PrintTo(const PendingCase& pendingCase, std::ostream* out)
{
    *out << pendingCase.name;
}

class ListModelPendingTest : public ListModelTest, public testing::WithParamInterface<PendingCase>
{
};

// Three rows shown and two appended since: the view is told when it has something to catch up
// with, and not for what it is told at once or never shows.
TEST_P(ListModelPendingTest, TheViewIsToldWhenItHasChangesToCatchUpWith)
{
    Append(3);
    m_model.Publish();
    Append(2);
    ClearSpies();

    GetParam().change(m_model);
    EXPECT_EQ(!m_pending.isEmpty(), GetParam().pending);

    m_model.Publish();
    EXPECT_THAT(Shown(), ElementsAreArray(Held()));
}

const int kShownAndUnpublishedRows[] = {1, 4};
const int kUnpublishedRows[] = {3, 4};

INSTANTIATE_TEST_SUITE_P(
    Changes, ListModelPendingTest,
    testing::Values(
        PendingCase{"TextOfAShownRow", [](ListModel& model) { model.SetText(1, 1, "x"); }, true},
        PendingCase{"TextOfARowNotYetPublished", [](ListModel& model) { model.SetText(4, 1, "x"); },
                    false},
        PendingCase{"CheckOfAShownRow", [](ListModel& model) { model.SetChecked(0, true); }, true},
        PendingCase{"ColumnRealigned",
                    [](ListModel& model) {
                        model.SetColumn(1, {"B", LVCFMT_RIGHT});
                    },
                    true},
        PendingCase{"RowAppended", [](ListModel& model) { model.InsertRow(5); }, true},
        PendingCase{"RowInsertedAmongTheShown", [](ListModel& model) { model.InsertRow(1); },
                    false},
        PendingCase{"ShownRowRemoved", [](ListModel& model) { model.RemoveRow(1); }, false},
        PendingCase{"RowsRemovedAmongTheShown",
                    [](ListModel& model) { model.RemoveRows(kShownAndUnpublishedRows); }, true},
        PendingCase{"RowsRemovedNotYetPublished",
                    [](ListModel& model) { model.RemoveRows(kUnpublishedRows); }, false},
        PendingCase{"DataValue", [](ListModel& model) { model.SetData(0, 5); }, false},
        PendingCase{"Selection", [](ListModel& model) { model.SetSelected(0, true); }, false}),
    [](const testing::TestParamInfo<PendingCase>& test) { return std::string(test.param.name); });

TEST_F(ListModelTest, FrozenChangesReachTheViewOnlyWhenThawed)
{
    Append(5);
    m_model.Publish();
    ClearSpies();

    m_model.SetFrozen(true);
    m_model.SetText(2, 1, "x");
    m_model.Publish();
    EXPECT_TRUE(m_changed.isEmpty());
    m_model.SetFrozen(false);
    EXPECT_EQ(m_changed.count(), 1);

    // Rows changed among the shown ones leave the view's picture stale until the thaw, which
    // replaces its rows in one step.
    m_model.SetFrozen(true);
    m_model.InsertRow(1);
    m_model.SetText(1, 0, "new");
    m_model.RemoveRow(3);
    static constexpr int kSwapped[] = {1, 0};
    m_model.Reorder(0, kSwapped);
    m_model.SetText(4, 0, "four");
    Append(1);
    m_model.Publish();
    EXPECT_EQ(m_model.rowCount(), 5);
    EXPECT_TRUE(m_inserted.isEmpty());
    EXPECT_TRUE(m_removed.isEmpty());
    EXPECT_TRUE(m_layouts.isEmpty());

    m_model.SetFrozen(false);
    EXPECT_THAT(Shown(), ElementsAre("new", "0", "1", "3", "four", "5"));
    EXPECT_THAT(Ranges(m_removed), ElementsAre(Pair(0, 4)));
    EXPECT_THAT(Ranges(m_inserted), ElementsAre(Pair(0, 5)));
}

TEST_F(ListModelTest, RowsRemovedFromAListAreReplacedInTheViewAtTheNextPublish)
{
    Append(6);
    m_model.Publish();
    ClearSpies();

    static constexpr int kRemoved[] = {1, 3};
    m_model.RemoveRows(kRemoved);
    EXPECT_EQ(m_model.rowCount(), 6);                   // the view keeps its picture until told
    EXPECT_FALSE(m_model.index(5, 0).data().isValid()); // and finds nothing for rows gone
    EXPECT_TRUE(m_removed.isEmpty());

    m_model.Publish();
    EXPECT_THAT(Shown(), ElementsAre("0", "2", "4", "5"));

    // A single row goes from the view at once.
    m_model.RemoveRow(0);
    EXPECT_THAT(Ranges(m_removed), ElementsAre(Pair(0, 5), Pair(0, 0)));
    EXPECT_THAT(Shown(), ElementsAre("2", "4", "5"));
}

TEST_F(ListModelTest, ReorderedRowsTakeTheViewsIndexesAlong)
{
    Append(4);
    m_model.Publish();
    Append(1); // published before the reorder
    ClearSpies();
    const QPersistentModelIndex unmoved(m_model.index(0, 1));
    const QPersistentModelIndex current(m_model.index(1, 1));
    const QPersistentModelIndex pressed(m_model.index(3, 0));

    static constexpr int kOrder[] = {3, 1, 2};
    m_model.Reorder(1, kOrder);

    EXPECT_THAT(Shown(), ElementsAre("0", "3", "1", "2", "4"));
    EXPECT_THAT(Ranges(m_inserted), ElementsAre(Pair(4, 4)));
    EXPECT_TRUE(m_removed.isEmpty());
    EXPECT_EQ(m_layouts.count(), 1);
    EXPECT_THAT(std::pair(unmoved.row(), unmoved.column()), Pair(0, 1));
    EXPECT_THAT(std::pair(current.row(), current.column()), Pair(2, 1));
    EXPECT_THAT(std::pair(pressed.row(), pressed.column()), Pair(1, 0));
}

// The view tells the model's own changes from the user's by this mark.
TEST_F(ListModelTest, EveryAnnouncementOfItsOwnIsMarkedAsChanging)
{
    std::vector<bool> marks;
    const auto mark = [&] { marks.push_back(m_model.IsChanging()); };
    QObject::connect(&m_model, &QAbstractItemModel::rowsInserted, &m_model, mark);
    QObject::connect(&m_model, &QAbstractItemModel::rowsRemoved, &m_model, mark);
    QObject::connect(&m_model, &QAbstractItemModel::dataChanged, &m_model, mark);
    QObject::connect(&m_model, &QAbstractItemModel::layoutChanged, &m_model, mark);
    QObject::connect(&m_model, &QAbstractItemModel::columnsInserted, &m_model, mark);
    QObject::connect(&m_model, &QAbstractItemModel::columnsRemoved, &m_model, mark);

    Append(3);
    m_model.Publish();
    m_model.SetText(0, 1, "x");
    m_model.Publish();
    m_model.InsertRow(1);
    m_model.RemoveRow(1);
    static constexpr int kSwapped[] = {1, 0};
    m_model.Reorder(0, kSwapped);
    m_model.InsertColumns(2, {{"C"}});
    m_model.RemoveColumns(2, 1);
    m_model.RemoveAllRows();

    EXPECT_THAT(marks, AllOf(SizeIs(8), Each(true)));
    EXPECT_FALSE(m_model.IsChanging());
}

} // namespace
