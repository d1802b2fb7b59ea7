/*
 * Checks the row and column storage of ListItemStore by reading every cell back after each change.
 * Texts and Images turn a row into a vector that is compared as a whole, so a cell that shifts or
 * leaks into its neighbour shows up. Two parameterised suites apply a list of writes or a row
 * change to a freshly built store. The plain tests chain several changes on one store, and there
 * each expectation depends on the steps before it.
 */
#include "platform/list/ListItemStore.h"

#include <functional>
#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

// Reads as many cells as there are columns, so a cell that was never filled appears as an empty
// string rather than being left out. The strings are copies, so later changes to the store do not
// touch them.
std::vector<std::string> Texts(const ListItemStore& items, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < items.ColumnCount(); ++column)
        texts.emplace_back(items.Text(row, column));
    return texts;
}

// A cell without an image gives -1, and the result has one entry for each column, as in Texts.
std::vector<int> Images(const ListItemStore& items, int row)
{
    std::vector<int> images;
    for (int column = 0; column < items.ColumnCount(); ++column)
        images.push_back(items.Image(row, column));
    return images;
}

// Appends the columns one at a time, each at the index equal to the count so far.
ListItemStore WithColumns(int columns)
{
    ListItemStore items;
    for (int column = 0; column < columns; ++column)
        items.InsertColumns(column, 1);
    return items;
}

// The writes are applied in order and may hit the same column twice; `texts` is the whole row
// afterwards, one entry for each of the three columns.
struct TextCase {
    const char* name;
    std::vector<std::pair<int, std::string>> writes; // column, text
    std::vector<std::string> texts;
};

void PrintTo(const TextCase& textCase, std::ostream* out)
{
    *out << textCase.name;
}

class ListItemStoreTextTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(ListItemStoreTextTest, EachCellReadsBackWhatWasLastWritten)
{
    ListItemStore items = WithColumns(3);
    // Row 1 is filled before row 0 is written, so a write that spills out of its own row changes a
    // "neighbour" cell.
    items.InsertRow(0);
    items.InsertRow(1);
    for (int column = 0; column < 3; ++column)
        ASSERT_TRUE(items.SetText(1, column, "neighbour"));

    for (const auto& [column, text] : GetParam().writes)
        ASSERT_TRUE(items.SetText(0, column, text));

    EXPECT_THAT(Texts(items, 0), ElementsAreArray(GetParam().texts));
    EXPECT_THAT(Texts(items, 1), ElementsAre("neighbour", "neighbour", "neighbour"));
}

// The cases cover cells growing, shrinking and being filled out of order. Joined into one string
// with end offsets, the form InsertRows takes, "aaaa", "b", "c" is "aaaabc" with ends 4, 5, 6;
// emptying the first cell makes it "bc" with ends 0, 1, 2, and the later cells must still read "b"
// and "c".
INSTANTIATE_TEST_SUITE_P(
    Writes, ListItemStoreTextTest,
    testing::Values(
        TextCase{"InColumnOrder", {{0, "a"}, {1, "bb"}, {2, "ccc"}}, {"a", "bb", "ccc"}},
        TextCase{"RightmostFirst", {{2, "c"}, {0, "a"}}, {"a", "", "c"}},
        TextCase{"IntoTheGapBetweenFilledCells", {{0, "a"}, {2, "c"}, {1, "b"}}, {"a", "b", "c"}},
        TextCase{"LongerTextPushesLaterCells",
                 {{0, "a"}, {1, "b"}, {2, "c"}, {1, "bbbbbb"}},
                 {"a", "bbbbbb", "c"}},
        TextCase{"ShorterTextPullsLaterCells",
                 {{0, "aaaa"}, {1, "b"}, {2, "c"}, {0, ""}},
                 {"", "b", "c"}},
        TextCase{"EmptyTextRightOfTheFilledCells", {{0, "a"}, {2, ""}}, {"a", "", ""}}),
    [](const testing::TestParamInfo<TextCase>& test) { return std::string(test.param.name); });

TEST(ListItemStore, ColumnsInsertedAndRemovedTakeTheirCellsAlong)
{
    ListItemStore items = WithColumns(3);
    items.InsertRow(0);
    items.InsertRow(1);
    items.SetText(0, 0, "a");
    items.SetText(0, 1, "b");
    items.SetText(0, 2, "c");
    items.SetImage(0, 2, 7);
    items.SetText(1, 0, "x"); // the cells right of it were never filled

    // The new column 1 pushes "b" and "c" one to the right, and image 7 goes from column 2 to
    // column 3 with its text.
    items.InsertColumns(1, 1);
    EXPECT_THAT(Texts(items, 0), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(Images(items, 0), ElementsAre(-1, -1, -1, 7));
    EXPECT_THAT(Texts(items, 1), ElementsAre("x", "", "", ""));
    EXPECT_THAT(Images(items, 1), ElementsAre(-1, -1, -1, -1));
    items.SetText(0, 1, "new");
    // Column 3 lies well past the one cell filled in this row, so the cells between must read as
    // empty.
    items.SetText(1, 3, "far");
    EXPECT_THAT(Texts(items, 0), ElementsAre("a", "new", "b", "c"));
    EXPECT_THAT(Texts(items, 1), ElementsAre("x", "", "", "far"));

    items.RemoveColumns(0, 1);
    EXPECT_THAT(Texts(items, 0), ElementsAre("new", "b", "c"));
    EXPECT_THAT(Images(items, 0), ElementsAre(-1, -1, 7));
    EXPECT_THAT(Texts(items, 1), ElementsAre("", "", "far"));

    // This is the last column, holding "c" and image 7 in row 0 and "far" in row 1.
    items.RemoveColumns(2, 1);
    EXPECT_EQ(items.ColumnCount(), 2);
    EXPECT_THAT(Texts(items, 0), ElementsAre("new", "b"));
    EXPECT_THAT(Images(items, 0), ElementsAre(-1, -1));
    EXPECT_THAT(Texts(items, 1), ElementsAre("", ""));
    items.SetText(1, 1, "y");
    EXPECT_THAT(Texts(items, 1), ElementsAre("", "y"));

    // What the last columns held never comes back in columns inserted later.
    items.SetImage(0, 1, 3);
    // Column 1 holds "b" and image 3 in row 0 and "y" in row 1. The two columns inserted next
    // start at the same index, so anything left behind would reappear there.
    items.RemoveColumns(1, 1);
    items.InsertColumns(1, 2);
    EXPECT_THAT(Texts(items, 0), ElementsAre("new", "", ""));
    EXPECT_THAT(Images(items, 0), ElementsAre(-1, -1, -1));
    EXPECT_THAT(Texts(items, 1), ElementsAre("", "", ""));
}

TEST(ListItemStore, RowsHandedOverInItsOwnFormatReadAsTheirCells)
{
    ListItemStore items = WithColumns(3);
    items.InsertRow(0);
    items.SetText(0, 0, "kept");
    items.SetFocusedRow(0);
    const std::vector<std::vector<std::string>> rows = {
        {"a", "", "ccc"}, {"x"}, {"p", "q", "r", "past the columns"}};
    // The callback is given the index of the new row, appends its cells to `text` and records the
    // size after each one as that cell's end. Starting from empty text, the first row gives "accc"
    // with ends 1, 1, 4, the repeated 1 being the empty cell. A row may give fewer ends than there
    // are columns, or more.
    items.InsertRows(0, 3, [&rows](int index, std::string& text, std::vector<std::uint32_t>& ends) {
        for (const std::string& cell : rows[static_cast<std::size_t>(index)]) {
            text += cell;
            ends.push_back(static_cast<std::uint32_t>(text.size()));
        }
    });

    ASSERT_EQ(items.RowCount(), 4);
    EXPECT_THAT(Texts(items, 0), ElementsAre("a", "", "ccc"));
    EXPECT_THAT(Texts(items, 1), ElementsAre("x", "", ""));
    EXPECT_THAT(Texts(items, 2), ElementsAre("p", "q", "r"));
    EXPECT_THAT(Texts(items, 3), ElementsAre("kept", "", ""));
    // Three rows went in ahead of the focused row 0, so the focus moves with "kept" to row 3.
    EXPECT_EQ(items.FocusedRow(), 3);
    EXPECT_THAT(Images(items, 0), ElementsAre(-1, -1, -1));
    EXPECT_EQ(items.Data(0), 0);
    EXPECT_FALSE(items.IsSelected(0));

    // They change as any row does; a cell past the columns stays out of a new column.
    items.SetText(1, 2, "z");
    // Fills the empty cell between "a" and "ccc", so the text after it has to move.
    items.SetText(0, 1, "bb");
    items.InsertColumns(3, 1);
    EXPECT_THAT(Texts(items, 0), ElementsAre("a", "bb", "ccc", ""));
    EXPECT_THAT(Texts(items, 1), ElementsAre("x", "", "z", ""));
    EXPECT_THAT(Texts(items, 2), ElementsAre("p", "q", "r", ""));
}

TEST(ListItemStore, ImagesAreNoneUntilSetAndCanBeClearedAgain)
{
    ListItemStore items = WithColumns(3);
    items.InsertRow(0);
    // Clearing an image that was never set is allowed and changes nothing.
    items.SetImage(0, 1, -1);
    EXPECT_THAT(Images(items, 0), ElementsAre(-1, -1, -1));

    items.SetImage(0, 2, 4);
    // Image 0 is a real image, distinct from the -1 that means none.
    items.SetImage(0, 0, 0);
    EXPECT_THAT(Images(items, 0), ElementsAre(0, -1, 4));
    items.SetImage(0, 2, -1);
    EXPECT_THAT(Images(items, 0), ElementsAre(0, -1, -1));
}

// Six rows, each marked with its number k in every part: text "rk", image k, data 100 + k,
// selected when k is odd, checked when k is a multiple of three; row 2 has the focus.
ListItemStore MarkedRows()
{
    ListItemStore items = WithColumns(2);
    for (int k = 0; k < 6; ++k) {
        items.InsertRow(k);
        items.SetText(k, 0, "r" + std::to_string(k));
        items.SetImage(k, 1, k);
        items.SetData(k, 100 + k);
        // The two flags meet in every combination: row 0 is only checked, row 1 only selected, row
        // 3 both and row 2 neither. Mixing them up therefore shows.
        items.SetSelected(k, k % 2 == 1);
        items.SetChecked(k, k % 3 == 0);
    }
    items.SetFocusedRow(2);
    return items;
}

// Cannot clash with a mark, since those run from 0 to 5.
constexpr int kNewRow = -1;

struct RowCase {
    const char* name;
    std::function<void(ListItemStore&)> change;
    std::vector<int> rows; // the marks of the rows after the change, kNewRow for an empty row
    // The focused row's index after the change, or -1 when no row has the focus.
    int focused;
};

void PrintTo(const RowCase& rowCase, std::ostream* out)
{
    *out << rowCase.name;
}

class ListItemStoreRowTest : public testing::TestWithParam<RowCase>
{
};

TEST_P(ListItemStoreRowTest, EveryPartOfARowMovesWithItAndTheFocusFollows)
{
    ListItemStore items = MarkedRows();
    GetParam().change(items);

    // Must stop the test on a mismatch, because the loop uses each row number as an index into the
    // expected marks.
    ASSERT_EQ(items.RowCount(), static_cast<int>(GetParam().rows.size()));
    for (int row = 0; row < items.RowCount(); ++row) {
        SCOPED_TRACE(row);
        const int k = GetParam().rows[static_cast<std::size_t>(row)];
        if (k == kNewRow) {
            EXPECT_THAT(Texts(items, row), ElementsAre("", ""));
            EXPECT_THAT(Images(items, row), ElementsAre(-1, -1));
            EXPECT_EQ(items.Data(row), 0);
            EXPECT_FALSE(items.IsSelected(row));
            EXPECT_FALSE(items.IsChecked(row));
            continue;
        }
        EXPECT_THAT(Texts(items, row), ElementsAre("r" + std::to_string(k), ""));
        EXPECT_THAT(Images(items, row), ElementsAre(-1, k));
        EXPECT_EQ(items.Data(row), 100 + k);
        EXPECT_EQ(items.IsSelected(row), k % 2 == 1);
        EXPECT_EQ(items.IsChecked(row), k % 3 == 0);
    }
    EXPECT_EQ(items.FocusedRow(), GetParam().focused);
}

// Row numbers are those before the change, in ascending order. Removing 0, 1, 3 and 5 leaves 2 and
// 4, and the focus on row 2 drops to 0 because two rows before it went.
const int kRemovedAround[] = {0, 1, 3, 5};
const int kRemovedWithTheFocus[] = {2, 3};
const int kRemovedAfter[] = {4, 5};
// Each entry is the old number of the row that takes the next place, counted from the first row
// given to Reorder. Starting at 1, old row 3 lands at 1, old row 1 at 2 and old row 2 at 3, taking
// the focus along.
const int kReorderedWithTheFocus[] = {3, 1, 2};
const int kReorderedAfter[] = {5, 4, 3};

// The focus belongs to the row, not to its position: inserting at row 2 pushes it to 3, and
// removing the focused row leaves -1 instead of passing it to a neighbour. Focusing row 6 of six
// rows also gives -1, dropping the earlier focus on row 2.
INSTANTIATE_TEST_SUITE_P(
    Changes, ListItemStoreRowTest,
    testing::Values(RowCase{"InsertedBeforeTheFocus",
                            [](ListItemStore& items) { items.InsertRow(1); },
                            {0, kNewRow, 1, 2, 3, 4, 5},
                            3},
                    RowCase{"InsertedAtTheFocus",
                            [](ListItemStore& items) { items.InsertRow(2); },
                            {0, 1, kNewRow, 2, 3, 4, 5},
                            3},
                    RowCase{"Appended",
                            [](ListItemStore& items) { items.InsertRow(6); },
                            {0, 1, 2, 3, 4, 5, kNewRow},
                            2},
                    RowCase{"RemovedBeforeTheFocus",
                            [](ListItemStore& items) { items.RemoveRow(0); },
                            {1, 2, 3, 4, 5},
                            1},
                    RowCase{"FocusedRowRemoved",
                            [](ListItemStore& items) { items.RemoveRow(2); },
                            {0, 1, 3, 4, 5},
                            -1},
                    RowCase{"RemovedAfterTheFocus",
                            [](ListItemStore& items) { items.RemoveRow(5); },
                            {0, 1, 2, 3, 4},
                            2},
                    RowCase{"ListRemovedAroundTheFocus",
                            [](ListItemStore& items) { items.RemoveRows(kRemovedAround); },
                            {2, 4},
                            0},
                    RowCase{"ListRemovedWithTheFocus",
                            [](ListItemStore& items) { items.RemoveRows(kRemovedWithTheFocus); },
                            {0, 1, 4, 5},
                            -1},
                    RowCase{"ListRemovedAfterTheFocus",
                            [](ListItemStore& items) { items.RemoveRows(kRemovedAfter); },
                            {0, 1, 2, 3},
                            2},
                    RowCase{
                        "AllRemoved", [](ListItemStore& items) { items.RemoveAllRows(); }, {}, -1},
                    RowCase{"ReorderedWithTheFocus",
                            [](ListItemStore& items) { items.Reorder(1, kReorderedWithTheFocus); },
                            {0, 3, 1, 2, 4, 5},
                            3},
                    RowCase{"ReorderedAfterTheFocus",
                            [](ListItemStore& items) { items.Reorder(3, kReorderedAfter); },
                            {0, 1, 2, 5, 4, 3},
                            2},
                    RowCase{"FocusOnARowThatIsNot",
                            [](ListItemStore& items) { items.SetFocusedRow(6); },
                            {0, 1, 2, 3, 4, 5},
                            -1}),
    [](const testing::TestParamInfo<RowCase>& test) { return std::string(test.param.name); });

} // namespace
