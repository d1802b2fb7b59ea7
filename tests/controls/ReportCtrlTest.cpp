/*
 * Drives a report list control inside a real, shown dialog and checks both sides of it: what the
 * control's own calls return and what the Qt table view beneath it shows. The fixture creates the
 * dialog, which binds the list and records the messages it sends to its parent. Tests fill the
 * list, act through calls or simulated clicks and keys, then compare texts, states and recorded
 * messages. The control hands new rows to the view only when events are processed, so a test has
 * to run the event loop before it looks at the view's model, selection or pixels.
 */
#include "controls/ReportCtrl.h"

#include "platform/dialog/Dialog.h"
#include "platform/draw/DC.h"
#include "platform/draw/SystemColour.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>

namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

// Ties the template's item to the member bound in DoDataExchange; both have to use the same number
// or the list is not attached.
constexpr int kListId = 1000;

const DialogItem kItems[] = {
    {kListId, ItemKind::ListView, "", 4, 4, 300, 160,
     ItemStyle::ReportView | ItemStyle::Border | ItemStyle::TabStop},
};
const DialogTemplate kTemplate{900,   "Report", 310, 170, "MS Sans Serif", 8, DialogStyle::Caption,
                               kItems};

// One notification as the parent received it. The defaulted equality lets ElementsAre compare
// whole messages, parameters included.
struct ParentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const ParentMessage&, const ParentMessage&) = default;
};

// A dialog holding one report list, recording what the list tells it.
class ReportDialog : public CDialog
{
public:
    ReportDialog() : CDialog(kTemplate) {}
    // A modeless dialog's window goes before the controls bound to it.
    ~ReportDialog() override { DestroyWindow(); }

    // Members outlive the destructor's body, so the list object still exists while DestroyWindow
    // takes its window down.
    CReportCtrl m_list;
    // Messages in order of arrival. Tests clear it when earlier steps would blur what they check.
    std::vector<ParentMessage> m_messages;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kListId, m_list); }

    // Adds the three report notifications to the base dialog's map. Both tables are static because
    // the caller gets a pointer that must stay valid after the return.
    const MessageMap* GetMessageMap() const override
    {
        static const MessageHandlerEntry handlers[] = {
            ON_MESSAGE(WM_REPORT_CHECKED, &ReportDialog::Record<WM_REPORT_CHECKED>),
            ON_MESSAGE(WM_REPORT_SORTED, &ReportDialog::Record<WM_REPORT_SORTED>),
            ON_MESSAGE(WM_REPORT_EDITED, &ReportDialog::Record<WM_REPORT_EDITED>),
        };
        static const MessageMap map{CDialog::GetMessageMap(), {}, handlers};
        return &map;
    }

    // A handler receives only the two parameters, not the message number, so the number is a
    // template argument and each map entry gets its own instance.
    template <UINT Message> LRESULT Record(WPARAM wParam, LPARAM lParam)
    {
        m_messages.push_back({Message, wParam, lParam});
        return 0;
    }
};

class ReportCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test's body, so no test runs
        // against a dialog without a window.
        ASSERT_TRUE(m_dialog.Create());
        m_dialog.ShowWindow(SW_SHOW);
        // Clicks, cell rectangles and grabbed pixels depend on a window that is laid out and on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetSafeHwnd()));
    }

    // Columns "A", "B", "C" and one row per entry of `rows`, its cells from left to right.
    void Fill(const std::vector<std::vector<std::string>>& rows, int columns = 3)
    {
        // Columns go in before rows, since the cells set below need a column to belong to. With
        // three columns the headings are 'A' + 0, 1 and 2.
        for (int column = 0; column < columns; ++column)
            list().InsertColumn(column, std::string(1, static_cast<char>('A' + column)),
                                LVCFMT_LEFT, 60);
        for (const std::vector<std::string>& cells : rows) {
            // Inserting at the current count appends, so rows keep the order of `rows`. Each entry
            // needs at least its first cell, which is read without a check.
            const int row = list().InsertItem(list().GetItemCount(), cells[0]);
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = row;
            // Starts at 1 because InsertItem already set the first cell. A row shorter than the
            // column count leaves its remaining cells unset.
            for (std::size_t column = 1; column < cells.size(); ++column) {
                item.iSubItem = static_cast<int>(column);
                item.pszText = cells[column];
                list().SetItem(&item);
            }
        }
        // Lets the view take over the new rows and lay them out; without it a following click
        // would meet a view that has none.
        QApplication::processEvents();
    }

    // Reads the control's own texts rather than the view's model, so the result is current even
    // before events are processed.
    std::vector<std::string> Column(int column)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < list().GetItemCount(); ++row)
            texts.push_back(list().GetItemText(row, column));
        return texts;
    }

    CReportCtrl& list() { return m_dialog.m_list; }
    // The control's window handle is the Qt widget itself. The cast gives null if that widget is
    // not a table view.
    QTableView* View() { return qobject_cast<QTableView*>(list().GetSafeHwnd()); }
    QWidget* Viewport() { return View()->viewport(); }

    // The point is in viewport coordinates, fit both for mouse events and for picking pixels. It
    // uses the label rectangle, which leaves out the check box in the first column.
    QPoint CellCentre(int row, int column)
    {
        CRect cell;
        list().GetSubItemRect(row, column, LVIR_LABEL, &cell);
        return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }

    // The check box lies between the row's left edge and the start of its label. With bounds
    // starting at 0 and the label at 20, the point is at x = 10.
    QPoint CheckBoxCentre(int row)
    {
        CRect bounds;
        CRect label;
        list().GetSubItemRect(row, 0, LVIR_BOUNDS, &bounds);
        list().GetSubItemRect(row, 0, LVIR_LABEL, &label);
        return {(bounds.left + label.left) / 2, (bounds.top + bounds.bottom) / 2};
    }

    // Clicks 10 pixels inside the heading's left edge, clear of the border between two headings
    // and well within the 60 pixels Fill gives a column.
    void ClickHeading(int column)
    {
        QHeaderView* header = View()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    }

    // The heading showing the sort arrow and which way it points, as "B ascending", or "none".
    static std::string SortArrow(const QHeaderView& header)
    {
        // The section can be outside the model's columns when nothing is sorted, so it is checked
        // before its heading is looked up.
        const int column = header.sortIndicatorSection();
        if (!header.isSortIndicatorShown() || column < 0 || column >= header.count())
            return "none";
        return header.model()->headerData(column, Qt::Horizontal).toString().toStdString() +
               (header.sortIndicatorOrder() == Qt::AscendingOrder ? " ascending" : " descending");
    }
    // Reads the view's own header; the overload above also serves the separate heading over the
    // frozen first column.
    std::string SortArrow() { return SortArrow(*View()->horizontalHeader()); }

    void PressControlAnd(Qt::Key key) { QTest::keyClick(View(), key, Qt::ControlModifier); }

    std::vector<ParentMessage>& Messages() { return m_dialog.m_messages; }

    ReportDialog m_dialog;
};

// A list made from a template item has to start out as a report with full-row selection, subitem
// images, a header and sorting, with no set-up call by the program.
TEST_F(ReportCtrlTest, DialogItemBecomesAReportListWithItsViewportAsClientArea)
{
    // The mask isolates the bits for the kind of list, so border and tab stop flags do not disturb
    // the comparison.
    EXPECT_EQ(list().GetStyle() & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_EQ(list().GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES),
              LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    EXPECT_TRUE(list().HasHeader());
    EXPECT_TRUE(list().IsSortEnabled());
    EXPECT_TRUE(list().ShowGridLines(true));
    EXPECT_TRUE(View()->showGrid());

    CRect client;
    list().GetClientRect(&client);
    EXPECT_EQ(client.Width(), Viewport()->width());
    EXPECT_LT(client.Width(), View()->width()); // the border is not the client's
}

// Follows two coloured cells through an insertion and two deletions of columns: colours belong to
// a column's entry in each row's record, so they have to shift along with the texts.
TEST_F(ReportCtrlTest, RowRecordsHoldAColourPerColumnThroughColumnChanges)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}});
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(list().GetCellTextColor(0, column), text);
        EXPECT_EQ(list().GetCellBackColor(0, column), window);
    }
    // Valid cells are rows 0 to 1 and columns 0 to 2. Column 3 and row 2 are each one past the
    // end, and COLORREF(-1) reports that there is no such cell.
    EXPECT_EQ(list().GetCellTextColor(0, 3), COLORREF(-1));
    EXPECT_EQ(list().GetCellBackColor(2, 0), COLORREF(-1));

    // Item data goes into the record, which stays the row's.
    LVITEM item;
    item.mask = LVIF_PARAM | LVIF_TEXT;
    item.iItem = 1;
    item.pszText = "g";
    item.lParam = 77;
    ASSERT_TRUE(list().SetItem(&item));
    EXPECT_EQ(list().GetItemData(1), 77);
    // Writing text and data to the row must leave the colours in its record alone.
    EXPECT_EQ(list().GetCellBackColor(1, 0), window);

    const COLORREF red = RGB(255, 0, 0);
    list().SetCellTextColor(0, 1, red);
    list().SetCellBackColor(-1, 2, RGB(0, 0, 255)); // the whole column
    // The old columns 1 and 2 become 2 and 3, so the red text is now looked for in column 2 and
    // the blue background in column 3.
    ASSERT_EQ(list().InsertColumn(1, "New", LVCFMT_LEFT, 40), 1);

    EXPECT_EQ(list().GetColumnCount(), 4);
    EXPECT_EQ(list().GetCellTextColor(0, 1), text); // the new column's entry
    EXPECT_EQ(list().GetCellBackColor(1, 1), window);
    EXPECT_EQ(list().GetCellTextColor(0, 2), red); // moved right with its column
    EXPECT_EQ(list().GetCellBackColor(1, 3), RGB(0, 0, 255));
    EXPECT_EQ(list().GetItemText(0, 2), "b");

    // Takes away the column with the red text. The blue one slides from 3 to 2, and column 3 is
    // past the end again.
    ASSERT_TRUE(list().DeleteColumn(2));
    EXPECT_EQ(list().GetCellTextColor(0, 2), text);
    EXPECT_EQ(list().GetCellBackColor(0, 2), RGB(0, 0, 255));
    EXPECT_EQ(list().GetItemText(0, 2), "c");
    EXPECT_EQ(list().GetCellTextColor(0, 3), COLORREF(-1));

    // The view draws the cells in the records' colours.
    QApplication::processEvents();
    // Grabbed after the events above, so the picture contains the changed columns and colours.
    const QImage drawn = Viewport()->grab().toImage();
    const auto colourAt = [&drawn](QPoint point) {
        return drawn.pixelColor(point).name().toStdString();
    };
    // The texts are one left-aligned letter in a wide cell, so the pixel at the centre shows
    // background and not glyph.
    EXPECT_EQ(colourAt(CellCentre(0, 2)), "#0000ff");
    EXPECT_EQ(colourAt(CellCentre(0, 1)),
              Viewport()->palette().color(QPalette::Base).name().toStdString());

    // Several columns go in one step, their colour entries with them.
    ASSERT_TRUE(list().DeleteColumns(0, 2));
    EXPECT_EQ(list().GetColumnCount(), 1);
    EXPECT_EQ(list().GetItemText(0, 0), "c");
    EXPECT_EQ(list().GetCellBackColor(0, 0), RGB(0, 0, 255));
    // Only one column is left, so a request for two fails.
    EXPECT_FALSE(list().DeleteColumns(0, 2));
}

// Everything a caller reads of a row, in every column.
struct RowContents {
    std::vector<std::string> texts;
    std::vector<COLORREF> textColours;
    std::vector<COLORREF> backColours;
    LPARAM data = 0;
    friend bool operator==(const RowContents&, const RowContents&) = default;
};

// Fills the list twice with the same rows, first cell by cell and then through InsertItems, and
// expects equal contents. The second time the list is sorted and has an open cell edit, which the
// bulk insertion has to settle first.
TEST_F(ReportCtrlTest, RowsInsertedInOneStepAreTheRowsInsertedCellByCell)
{
    // An empty cell between filled ones, and a row of its label alone.
    const std::vector<std::vector<std::string>> rows = {
        {"5.00", "b", "c"}, {"2.00", "", "f"}, {"9.00"}};
    // Takes a snapshot by value on each call, so the first one survives the rows being deleted.
    const auto contents = [this] {
        std::vector<RowContents> all(static_cast<std::size_t>(list().GetItemCount()));
        for (int row = 0; row < list().GetItemCount(); ++row) {
            RowContents& cells = all[static_cast<std::size_t>(row)];
            for (int column = 0; column < list().GetColumnCount(); ++column) {
                cells.texts.push_back(list().GetItemText(row, column));
                cells.textColours.push_back(list().GetCellTextColor(row, column));
                cells.backColours.push_back(list().GetCellBackColor(row, column));
            }
            cells.data = list().GetItemData(row);
        }
        return all;
    };
    Fill(rows);
    const std::vector<RowContents> cellByCell = contents();
    // Removes the rows but keeps the three columns, so both fillings meet the same columns.
    list().DeleteItems(RF_ALL);

    // A sorted list with a cell being edited.
    list().InsertItem(0, "last");
    // Gives the list a sort order, so that its loss after the insertion can be seen.
    list().SortRows(0, true);
    list().SetEditable();
    ASSERT_TRUE(list().BeginCellEdit(0, 1));
    // Changes only the editor's text; the cell gets it when the edit ends.
    list().GetCellEditor()->SetWindowText("edited");

    // Supplies one row as its cells run together, with the offset at which each cell ends.
    // Starting from an empty text, the second row gives "2.00f" with ends 4, 4 and 5; the repeated
    // 4 marks the empty cell. The last row gives a single end, leaving its other columns empty.
    const ListRowFiller fill = [&rows](int index, std::string& text,
                                       std::vector<std::uint32_t>& ends) {
        for (const std::string& cell : rows[static_cast<std::size_t>(index)]) {
            text += cell;
            ends.push_back(static_cast<std::uint32_t>(text.size()));
        }
    };
    // A negative position or a count of zero inserts nothing and returns -1; otherwise the result
    // is the index of the first new row.
    EXPECT_EQ(list().InsertItems(-1, 3, fill), -1);
    EXPECT_EQ(list().InsertItems(0, 0, fill), -1);
    ASSERT_EQ(list().InsertItems(0, 3, fill), 0);

    EXPECT_FALSE(list().IsCellEditing());
    // The open edit was kept, not dropped, and its text stayed with its row, which the three rows
    // inserted before it pushed from 0 to 3.
    EXPECT_EQ(list().GetItemText(3, 1), "edited");
    EXPECT_EQ(list().GetSortColumn(), -1);
    // Drops the extra row so that only the rows under comparison are left.
    ASSERT_TRUE(list().DeleteRow(3));
    EXPECT_EQ(contents(), cellByCell);
    QApplication::processEvents();
    EXPECT_EQ(View()->model()->rowCount(), 3);
    list().SortRows(0, true);
    EXPECT_THAT(Column(0), ElementsAre("2.00", "5.00", "9.00"));
}

// One sort example: cell texts in the order they are inserted and the order expected after an
// ascending sort. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits.
struct SortCase {
    const char* name;
    std::vector<std::string> texts;
    std::vector<std::string> ascending;
};

// The test framework finds this by argument lookup and uses it to show a parameter in its
// messages, so it has to stay in the type's namespace.
void PrintTo(const SortCase& sortCase, std::ostream* out)
{
    *out << sortCase.name;
}

class ReportSortTest : public ReportCtrlTest, public testing::WithParamInterface<SortCase>
{
};

// Sorts by the second column while the first column and the item data record where each row came
// from, which shows that rows move as a whole.
TEST_P(ReportSortTest, SortsEachColumnByTheFirstReadingBothTextsHave)
{
    std::vector<std::vector<std::string>> rows;
    for (std::size_t row = 0; row < GetParam().texts.size(); ++row)
        rows.push_back({"row" + std::to_string(row), GetParam().texts[row]});
    Fill(rows, 2);
    for (int row = 0; row < list().GetItemCount(); ++row)
        list().SetItemData(row, 100 + row);

    list().SortRows(1, true);
    EXPECT_THAT(Column(1), ElementsAreArray(GetParam().ascending));
    // Whole rows move: the first column and the data go with the sorted cell.
    for (int row = 0; row < list().GetItemCount(); ++row) {
        // The data was set to 100 plus the starting index, so 102 means the row began as row 2 and
        // must still read "row2" with the third text.
        const int original = static_cast<int>(list().GetItemData(row)) - 100;
        EXPECT_EQ(list().GetItemText(row, 0), "row" + std::to_string(original));
        EXPECT_EQ(list().GetItemText(row, 1), GetParam().texts[static_cast<std::size_t>(original)]);
    }

    // Descending has to be the exact reverse. This works because no two texts within a case rank
    // as equal.
    list().SortRows(1, false);
    EXPECT_THAT(Column(1),
                ElementsAreArray(GetParam().ascending.rbegin(), GetParam().ascending.rend()));
}

// The cases tell the readings apart. As text "100%" would precede "3%", and "9" would follow "20";
// as hexadecimal 1A is 26, between 16 and 32. "50.0 mm" is not read as a number, so "100.0 mm"
// comes first by its characters. In a mixed column the numbers still compare as numbers with each
// other, while a word such as "Hyperfocal" lands after them.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReportSortTest,
    testing::Values(SortCase{"NumbersAgainstInfinity",
                             {"9.5000", "10.0000", "Infinity", "2.2500"},
                             {"2.2500", "9.5000", "10.0000", "Infinity"}},
                    SortCase{"FocalLengthsAsText",
                             {"50.0 mm", "100.0 mm", "85.0 mm"},
                             {"100.0 mm", "50.0 mm", "85.0 mm"}},
                    SortCase{"Hexadecimal", {"10", "1A", "9", "20"}, {"9", "10", "1A", "20"}},
                    SortCase{"Percentages", {"12.5%", "100%", "3%"}, {"3%", "12.5%", "100%"}},
                    SortCase{"DistancesAndHyperfocalRow",
                             {"5.00", "Hyperfocal", "2.50", "10.00"},
                             {"2.50", "5.00", "10.00", "Hyperfocal"}},
                    SortCase{"IsoDates",
                             {"2024-05-01", "1999-12-31", "2001-01-01T10:00"},
                             {"1999-12-31", "2001-01-01T10:00", "2024-05-01"}}),
    [](const testing::TestParamInfo<SortCase>& test) { return std::string(test.param.name); });

TEST_F(ReportCtrlTest, BarrierRowsSplitTheSortIntoBlocks)
{
    // The "--" at index 3 separates 5, 3, 1 from 9, 7, 8. Each block is sorted by itself and the
    // barrier row keeps its place, so 5 stays ahead of 7 only because of its block.
    Fill({{"5"}, {"3"}, {"1"}, {"--"}, {"9"}, {"7"}, {"8"}}, 1);
    list().SetSortBarrier("--");
    ASSERT_EQ(list().GetSortBarrier(), std::optional<std::string_view>("--"));

    list().SortRows(0, true);
    EXPECT_THAT(Column(0), ElementsAre("1", "3", "5", "--", "7", "8", "9"));

    // With no barrier "--" is an ordinary text and all seven rows sort together. It ranks below
    // the digits, so descending order puts it last.
    list().SetSortBarrier(std::nullopt);
    list().SortRows(0, false);
    EXPECT_THAT(Column(0), ElementsAre("9", "8", "7", "5", "3", "1", "--"));
}

// A click on the current sort column flips the direction; a click on another heading starts
// ascending.
TEST_F(ReportCtrlTest, HeadingClicksSortAscendingThenDescendingAndAnInsertStartsOver)
{
    Fill({{"b", "2"}, {"c", "1"}, {"a", "3"}});

    ClickHeading(1);
    EXPECT_THAT(Column(1), ElementsAre("1", "2", "3"));
    ClickHeading(1);
    EXPECT_THAT(Column(1), ElementsAre("3", "2", "1"));
    EXPECT_EQ(list().GetSortColumn(), 1);
    EXPECT_FALSE(list().IsSortAscending());
    ClickHeading(0);
    EXPECT_THAT(Column(0), ElementsAre("a", "b", "c"));
    // The first parameter is the column and the second is 1 for ascending, 0 for descending.
    EXPECT_THAT(Messages(), ElementsAre(ParentMessage{WM_REPORT_SORTED, 1, 1},
                                        ParentMessage{WM_REPORT_SORTED, 1, 0},
                                        ParentMessage{WM_REPORT_SORTED, 0, 1}));

    // A new row ends the sorted order: the same heading sorts ascending again.
    ClickHeading(0);
    // Column 0 was already ascending, so this click turned it round. The order is descending when
    // the new row arrives, which makes the later ascending result proof of a fresh start.
    EXPECT_FALSE(list().IsSortAscending());
    list().InsertItem(0, "d");
    EXPECT_EQ(list().GetSortColumn(), -1);
    ClickHeading(0);
    EXPECT_TRUE(list().IsSortAscending());
    EXPECT_THAT(Column(0), ElementsAre("a", "b", "c", "d"));

    // Without button headings a click sorts nothing.
    ASSERT_TRUE(list().SetSortEnabled(false));
    // Turning sorting off forgets the sort column as well, though the rows stay where they are.
    EXPECT_EQ(list().GetSortColumn(), -1);
    Messages().clear();
    ClickHeading(1);
    EXPECT_THAT(Column(0), ElementsAre("a", "b", "c", "d"));
    EXPECT_TRUE(Messages().empty());
}

// The arrow has to follow every change of the sort state, whether it comes from a click, a call,
// an insertion, a deleted column or sorting being switched off.
TEST_F(ReportCtrlTest, TheSortColumnsHeadingShowsTheSortArrowWhileTheRowsStaySorted)
{
    Fill({{"b", "2"}, {"c", "1"}, {"a", "3"}});
    EXPECT_EQ(SortArrow(), "none");
    ClickHeading(1);
    EXPECT_EQ(SortArrow(), "B ascending");
    ClickHeading(1);
    EXPECT_EQ(SortArrow(), "B descending");
    ClickHeading(0);
    EXPECT_EQ(SortArrow(), "A ascending");
    // The first column's heading stays in view over the list's own, arrow and all.
    auto* frozenHeading = View()->findChild<QHeaderView*>("frozenHeading");
    // Fatal on failure, because the pointer is dereferenced below.
    ASSERT_NE(frozenHeading, nullptr);
    EXPECT_EQ(SortArrow(*frozenHeading), "A ascending");

    list().InsertItem(0, "d");
    EXPECT_EQ(SortArrow(), "none");
    EXPECT_EQ(SortArrow(*frozenHeading), "none");
    // A sort by call shows the arrow just as a click does, even on column C, whose cells Fill left
    // empty.
    list().SortRows(2, false);
    EXPECT_EQ(SortArrow(), "C descending");
    // With a column before it gone, the sort column's number names another: the order ends.
    ASSERT_TRUE(list().DeleteColumn(0));
    EXPECT_EQ(SortArrow(), "none");
    EXPECT_EQ(list().GetSortColumn(), -1);
    list().SortRows(0, true);
    ASSERT_TRUE(list().SetSortEnabled(false));
    EXPECT_EQ(SortArrow(), "none");
}

// Ctrl+1 … Ctrl+9 stand for clicks on the first nine headings.
TEST_F(ReportCtrlTest, ControlAndAColumnsNumberSortsAsAClickOnItsHeading)
{
    Fill({{"b", "2"}, {"c", "1"}, {"a", "3"}});
    // The keys count headings from 1 and the control counts columns from 0, so Ctrl+2 sorts column
    // 1.
    PressControlAnd(Qt::Key_2);
    EXPECT_THAT(Column(1), ElementsAre("1", "2", "3"));
    PressControlAnd(Qt::Key_2);
    EXPECT_THAT(Column(1), ElementsAre("3", "2", "1"));
    EXPECT_EQ(SortArrow(), "B descending");
    PressControlAnd(Qt::Key_1);
    EXPECT_THAT(Column(0), ElementsAre("a", "b", "c"));
    EXPECT_EQ(SortArrow(), "A ascending");
    EXPECT_THAT(Messages(), ElementsAre(ParentMessage{WM_REPORT_SORTED, 1, 1},
                                        ParentMessage{WM_REPORT_SORTED, 1, 0},
                                        ParentMessage{WM_REPORT_SORTED, 0, 1}));

    // A heading that is not there, or not a button, sorts nothing.
    Messages().clear();
    // There are three columns, so the fourth heading does not exist.
    PressControlAnd(Qt::Key_4);
    ASSERT_TRUE(list().SetSortEnabled(false));
    PressControlAnd(Qt::Key_2);
    EXPECT_THAT(Column(0), ElementsAre("a", "b", "c"));
    EXPECT_TRUE(Messages().empty());
}

// Deletes many scattered rows at once and checks that data, focus and the view's selection still
// belong to the right rows afterwards.
TEST_F(ReportCtrlTest, DeleteItemsRemovesTheMatchingRowsWithTheirRecords)
{
    Fill({}, 2);
    for (int row = 0; row < 1000; ++row) {
        list().InsertItem(row, std::to_string(row), {"x"});
        list().SetItemData(row, row);
    }
    // Selects rows 0, 4, 8 up to 996, which makes 250 of the 1000.
    for (int row = 0; row < 1000; row += 4)
        list().ApplyRowStates(row, RF_SELECTED);
    list().ApplyRowStates(5, RF_FOCUSED);

    EXPECT_EQ(list().DeleteItems(RF_SELECTED), 250);
    EXPECT_EQ(list().GetItemCount(), 750);
    EXPECT_EQ(list().GetItemData(0), 1);
    // Rows 0 and 4 went from before the focused row 5, so it is now row 3. Searching from -1
    // starts at the first row.
    EXPECT_EQ(list().FindNextRow(RF_FOCUSED, -1), 3);
    EXPECT_EQ(list().GetItemData(3), 5);
    EXPECT_EQ(list().CountRows(RF_SELECTED), 0);
    QApplication::processEvents();
    EXPECT_EQ(View()->model()->rowCount(), 750);
    EXPECT_TRUE(View()->selectionModel()->selectedRows().empty());

    EXPECT_EQ(list().DeleteItems(RF_ALL), 750);
    EXPECT_EQ(list().GetItemCount(), 0);
    QApplication::processEvents();
    EXPECT_EQ(View()->model()->rowCount(), 0);
    EXPECT_EQ(list().DeleteItems(0), 0);
}

TEST_F(ReportCtrlTest, AFullListReachesTheViewInOneStep)
{
    Fill({}, 2);
    // The spies are attached before the first row goes in, so they count all signals the filling
    // causes.
    QSignalSpy inserted(View()->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(View()->model(), &QAbstractItemModel::dataChanged);
    for (int row = 0; row < 5000; ++row)
        list().InsertItem(row, std::to_string(row), {"x"});
    // Sets states on a row the view has not heard of yet; they have to be held and applied once
    // the rows arrive.
    list().ApplyRowStates(4999, RF_SELECTED | RF_FOCUSED);
    EXPECT_EQ(View()->model()->rowCount(), 0); // nothing yet: the program is still filling

    QApplication::processEvents();
    // All 5000 rows came in a single insertion, with no separate change signals for their texts or
    // states.
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(View()->model()->rowCount(), 5000);
    EXPECT_TRUE(View()->selectionModel()->isRowSelected(4999, {}));
    EXPECT_EQ(View()->currentIndex().row(), 4999);
}

TEST_F(ReportCtrlTest, AFirstClickSelectsARowAndASecondEditsTheCell)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}});
    list().SetEditable();
    // Sorted so that the edit can be seen to end the order; the messages are then cleared to leave
    // only those from the clicks and keys.
    list().SortRows(0, true);
    Messages().clear();

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    // RF_UNCHECKED is part of the result because an unchecked row reports that state with a flag
    // of its own.
    EXPECT_EQ(list().GetRowStates(1), RF_SELECTED | RF_FOCUSED | RF_UNCHECKED);
    EXPECT_FALSE(list().IsCellEditing());

    // The row already has the focus from the first click, so the same click now opens the editor.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    ASSERT_TRUE(list().IsCellEditing());
    CEdit* editor = list().GetCellEditor();
    EXPECT_TRUE(editor->IsWindowVisible());
    EXPECT_EQ(editor->GetWindowText(), "e");
    EXPECT_EQ(CWnd::GetFocus(), editor);

    editor->SetWindowText("edited");
    QTest::keyClick(editor->GetSafeHwnd(), Qt::Key_Return);
    EXPECT_FALSE(list().IsCellEditing());
    // Ending an edit hides the editor but does not destroy it, so the pointer taken earlier is
    // still used here.
    EXPECT_FALSE(editor->IsWindowVisible());
    EXPECT_EQ(list().GetItemText(1, 1), "edited");
    // The order is dropped even though the changed cell is in column 1 and the sort was by column
    // 0.
    EXPECT_EQ(list().GetSortColumn(), -1);
    EXPECT_EQ(CWnd::GetFocus(), &list());
    // The parameters are the row and the column of the edited cell, both 1 here.
    EXPECT_THAT(Messages(), ElementsAre(ParentMessage{WM_REPORT_EDITED, 1, 1}));
}

TEST_F(ReportCtrlTest, EditorKeysMoveBetweenCellsOrDiscard)
{
    Fill({{"a", "b", "c"}, {"d", "e", "f"}});
    list().SetEditable();
    ASSERT_TRUE(list().BeginCellEdit(0, 2));
    // The same editor window serves cell after cell, so this pointer stays in use while the edit
    // moves.
    QWidget* editor = list().GetCellEditor()->GetSafeHwnd();

    QTest::keyClick(editor, Qt::Key_Tab); // from the last column back to the first
    EXPECT_TRUE(list().IsCellEditing());
    EXPECT_EQ(list().GetCellEditor()->GetWindowText(), "a");
    // Up leaves the edit on row 0. Down then goes to row 1 in the same column, which is why "d"
    // comes next.
    QTest::keyClick(editor, Qt::Key_Up); // the first row: nothing to go to
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(list().GetCellEditor()->GetWindowText(), "d");
    // Moving the edit to another row takes the selection and focus along and deselects the row it
    // left.
    EXPECT_EQ(list().GetRowStates(1) & (RF_SELECTED | RF_FOCUSED), RF_SELECTED | RF_FOCUSED);
    EXPECT_EQ(list().GetRowStates(0) & RF_SELECTED, 0u);
    // Characters whose key codes look like Up, Down and Delete are typed, not obeyed.
    QTest::keyClicks(editor, "(&.");
    EXPECT_TRUE(list().GetCellEditor()->GetWindowText().ends_with("(&."));
    EXPECT_EQ(list().GetRowStates(1) & RF_FOCUSED, RF_FOCUSED);

    list().GetCellEditor()->SetWindowText("discarded");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(list().IsCellEditing());
    EXPECT_EQ(list().GetItemText(1, 0), "d");
    // Escape reports nothing, and neither did the moves between cells whose texts were unchanged.
    EXPECT_TRUE(Messages().empty());
}

// What a click on row 2's check box should do in one mode: whether that row ends up checked,
// whether row 0 keeps its earlier check, and whether the parent is told.
struct CheckCase {
    const char* name;
    CheckMode mode;
    bool checkedAfterClick;
    bool rowZeroStaysChecked;
    bool told;
};

void PrintTo(const CheckCase& checkCase, std::ostream* out)
{
    *out << checkCase.name;
}

class ReportCheckTest : public ReportCtrlTest, public testing::WithParamInterface<CheckCase>
{
};

// Row 0 starts checked and row 1 selected, then row 2's box is clicked, so a change to any of the
// three can be told from the others.
TEST_P(ReportCheckTest, ACheckBoxClickFollowsTheCheckMode)
{
    Fill({{"a"}, {"b"}, {"c"}}, 1);
    list().SetCheckMode(GetParam().mode);
    // A check set by call takes effect in the locked mode too; the lock concerns the user's
    // clicks.
    list().SetRowCheck(0, true);
    list().ApplyRowStates(1, RF_SELECTED);
    QApplication::processEvents();

    LVHITTESTINFO hit;
    hit.pt = {CheckBoxCentre(2).x(), CheckBoxCentre(2).y()};
    ASSERT_EQ(list().SubItemHitTest(&hit), 2);
    // Makes sure the computed point really is on the check box; otherwise the click below would
    // test something else.
    EXPECT_EQ(hit.flags, LVHT_ONITEMSTATEICON);

    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, CheckBoxCentre(2));
    EXPECT_EQ(list().RowMatches(2, RF_CHECKED), GetParam().checkedAfterClick);
    EXPECT_EQ(list().RowMatches(0, RF_CHECKED), GetParam().rowZeroStaysChecked);
    if (GetParam().told) {
        // The parameters are the row and the mouse message that caused the change.
        EXPECT_THAT(Messages(), ElementsAre(ParentMessage{WM_REPORT_CHECKED, 2, WM_LBUTTONDOWN}));
        EXPECT_EQ(list().FindNextRow(RF_SELECTED, -1), 2); // the only selected row
        EXPECT_EQ(list().FindNextRow(RF_SELECTED, 2), -1);
        EXPECT_TRUE(list().RowMatches(2, RF_FOCUSED));
    } else {
        EXPECT_TRUE(Messages().empty());
        // A refused click leaves the selection as it was.
        EXPECT_TRUE(list().RowMatches(1, RF_SELECTED));
    }
}

// Normal adds a check and keeps row 0's, single moves the check to row 2, and locked ignores the
// click altogether.
INSTANTIATE_TEST_SUITE_P(Modes, ReportCheckTest,
                         testing::Values(CheckCase{"Normal", CHECK_NORMAL, true, true, true},
                                         CheckCase{"Single", CHECK_SINGLE, true, false, true},
                                         CheckCase{"Locked", CHECK_LOCKED, false, true, false}),
                         [](const testing::TestParamInfo<CheckCase>& test) {
                             return std::string(test.param.name);
                         });

TEST_F(ReportCtrlTest, StateFiltersFindCountAndChangeRows)
{
    Fill({{"0"}, {"1"}, {"2"}, {"3"}, {"4"}}, 1);
    list().SetCheckMode(CHECK_SINGLE);

    // Returns the number of rows changed. All five count although the single mode lets only one of
    // them end up checked.
    EXPECT_EQ(list().ApplyStatesToRows(RF_ALL, RF_CHECKED | RF_SELECTED), 5);
    EXPECT_EQ(list().CountRows(RF_CHECKED), 1); // single checks: the first stays
    EXPECT_TRUE(list().RowMatches(0, RF_CHECKED | RF_SELECTED));
    // Flags in a filter must all hold for a row to match, so this leaves out row 0, which is
    // selected but checked.
    EXPECT_EQ(list().CountRows(RF_SELECTED | RF_UNCHECKED), 4);

    EXPECT_TRUE(list().ApplyRowStates(3, RF_CHECKED | RF_UNSELECTED | RF_FOCUSED));
    EXPECT_EQ(list().GetRowStates(3), RF_UNSELECTED | RF_CHECKED | RF_FOCUSED);
    EXPECT_EQ(list().CountRows(RF_CHECKED), 2); // rows before the checked one keep theirs
    // The search begins after the given row, so row 0, itself checked, is passed over.
    EXPECT_EQ(list().FindNextRow(RF_CHECKED, 0), 3);
    // A start before the list counts as its beginning, and one past the end, such as 99 below,
    // searches back from the last row.
    EXPECT_EQ(list().FindNextRow(RF_CHECKED, -7), 0);
    EXPECT_EQ(list().FindPrevRow(RF_SELECTED, 99), 4);
    // Row 3 is the only unselected row, and a backward search leaves out the row it starts from.
    EXPECT_EQ(list().FindPrevRow(RF_UNSELECTED, 3), -1);
    // An empty filter matches no row rather than every row.
    EXPECT_EQ(list().CountRows(0), 0);
    EXPECT_FALSE(list().ApplyRowStates(5, RF_SELECTED));

    // Before this, rows 0, 1, 2 and 4 were selected and row 3 was not, so the reversal leaves row
    // 3 alone selected.
    list().InvertRows(0);
    EXPECT_EQ(list().CountRows(RF_SELECTED), 1);
    EXPECT_TRUE(list().RowMatches(3, RF_SELECTED));
    QApplication::processEvents();
    EXPECT_EQ(View()->selectionModel()->selectedRows().size(), 1);
}

TEST_F(ReportCtrlTest, MovedAndSwappedRowsKeepTheirTextsRecordsAndStates)
{
    Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, 2);
    for (int row = 0; row < 4; ++row)
        list().SetItemData(row, 10 + row);
    list().ApplyRowStates(0, RF_SELECTED | RF_FOCUSED);
    list().SetCellTextColor(0, 1, RGB(1, 2, 3));
    list().SortRows(0, true);

    // A target past the end is held to the last row, 3, and the result is where the row really
    // landed.
    EXPECT_EQ(list().MoveRow(0, 99), 3);
    EXPECT_EQ(list().GetSortColumn(), -1);
    EXPECT_THAT(Column(0), ElementsAre("b", "c", "d", "a"));
    EXPECT_EQ(list().GetItemData(3), 10);
    EXPECT_EQ(list().GetRowStates(3) & (RF_SELECTED | RF_FOCUSED), RF_SELECTED | RF_FOCUSED);
    EXPECT_EQ(list().GetCellTextColor(3, 1), RGB(1, 2, 3));

    // Up two places from 3 gives 1; "c" and "d" each move down by one.
    EXPECT_EQ(list().MoveRowUp(3, 2), 1);
    EXPECT_THAT(Column(0), ElementsAre("b", "a", "c", "d"));
    // Only the two named rows trade places: b, a, c, d becomes d, a, c, b. The data 11 found at
    // row 3 below was set for "b".
    EXPECT_TRUE(list().SwapRows(0, 3));
    EXPECT_THAT(Column(0), ElementsAre("d", "a", "c", "b"));
    EXPECT_THAT(Column(1), ElementsAre("4", "1", "3", "2"));
    EXPECT_EQ(list().GetItemData(3), 11);
    EXPECT_FALSE(list().SwapRows(0, 4));
    EXPECT_EQ(list().MoveRow(4, 0), -1);
}

// Each move names the row and where it goes, held within the list; the row it lands on is
// returned and the rows between close up.
TEST_F(ReportCtrlTest, RowMovesLandWhereTheySayWithinTheList)
{
    // Each case holds its move as a function on the list, so that one loop can run different
    // methods.
    struct Case {
        const char* name;
        std::function<int(CReportCtrl&)> move;
        int landed;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"down one", [](CReportCtrl& l) { return l.MoveRowDown(0); }, 1, {"b", "a", "c", "d"}},
        {"down past the end",
         [](CReportCtrl& l) { return l.MoveRowDown(1, 5); },
         3,
         {"a", "c", "d", "b"}},
        {"to the top", [](CReportCtrl& l) { return l.MoveRowToTop(2); }, 0, {"c", "a", "b", "d"}},
        {"to the bottom",
         [](CReportCtrl& l) { return l.MoveRowToBottom(0); },
         3,
         {"b", "c", "d", "a"}},
        {"up from the top", [](CReportCtrl& l) { return l.MoveRowUp(0); }, 0, {"a", "b", "c", "d"}},
        {"a row that is none",
         [](CReportCtrl& l) { return l.MoveRowToTop(4); },
         -1,
         {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fill adds columns as well as rows, so both are cleared to give each case the same
        // one-column list.
        list().DeleteAllItems();
        list().DeleteAllColumns();
        Fill({{"a"}, {"b"}, {"c"}, {"d"}}, 1);
        EXPECT_EQ(c.move(list()), c.landed);
        EXPECT_EQ(Column(0), c.order);
    }
}

// A heading's text and image change in place; a column that is none changes nothing.
TEST_F(ReportCtrlTest, HeadingsTakeNewTextsAndImages)
{
    Fill({{"a", "1"}}, 2);
    EXPECT_TRUE(list().SetHeadingText(1, "Size"));
    EXPECT_EQ(list().GetHeadingText(1), "Size");
    EXPECT_EQ(View()->model()->headerData(1, Qt::Horizontal).toString(), "Size");
    EXPECT_FALSE(list().SetHeadingText(2, "None"));

    // -1 stands for a heading without an image.
    EXPECT_EQ(list().GetHeadingImage(0), -1);
    EXPECT_TRUE(list().SetHeadingImage(0, 2, false));
    EXPECT_EQ(list().GetHeadingImage(0), 2);
    EXPECT_FALSE(list().SetHeadingImage(2, 1));
    EXPECT_EQ(list().GetHeadingText(0), "A") << "the image leaves the text";
}

TEST_F(ReportCtrlTest, DefineColumnsReplacesRowsAndColumns)
{
    Fill({{"a", "b", "c"}});
    // Semicolons separate columns, and commas separate a heading, its width and its alignment,
    // where 1 is centre, 2 is right and none is left. Empty pieces are skipped, so ";;" adds no
    // column, and the space before 80 does no harm.
    EXPECT_TRUE(list().DefineColumns("Name,120;;Size, 80,2;Date,,1;When,50,1"));
    EXPECT_EQ(list().GetItemCount(), 0);
    ASSERT_EQ(list().GetColumnCount(), 4);
    EXPECT_EQ(list().GetHeadingText(1), "Size");
    EXPECT_EQ(list().GetColumnWidth(0), 120);
    EXPECT_EQ(list().GetColumnWidth(1), 80);
    EXPECT_EQ(list().GetColumnAlign(1), ALIGN_RIGHT);
    EXPECT_EQ(list().GetColumnWidth(2), 1); // empty pieces are dropped: "1" is the width
    EXPECT_EQ(list().GetColumnAlign(2), ALIGN_LEFT);
    EXPECT_EQ(list().GetColumnAlign(3), ALIGN_CENTER);

    // With no heading in the text the call fails, yet the old columns are gone all the same.
    EXPECT_FALSE(list().DefineColumns(";,;"));
    EXPECT_EQ(list().GetColumnCount(), 0);
}

TEST_F(ReportCtrlTest, NumbersAndDatesBecomeCellTexts)
{
    Fill({{"x"}}, 1);
    // Reads the cell afresh at each call, since the same cell is overwritten throughout.
    const auto text = [this] { return list().GetItemText(0, 0); };
    list().SetItemText(0, 0, -42);
    EXPECT_EQ(text(), "-42");
    // This value does not fit a signed 32-bit integer, where it would read -294967296, so the
    // unsigned type has to be kept.
    list().SetItemText(0, 0, 4000000000u);
    EXPECT_EQ(text(), "4000000000");
    list().SetItemText(0, 0, 2.5);
    EXPECT_EQ(text(), "2.5");
    // Without a number of places, trailing zeros and the point are dropped.
    list().SetItemText(0, 0, 10.0);
    EXPECT_EQ(text(), "10");
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; the tie goes to the even
    // digit.
    list().SetItemText(0, 0, 0.125, 2);
    EXPECT_EQ(text(), "0.12");
    list().SetItemText(0, 0, 3.0, 0);
    EXPECT_EQ(text(), "3");

    const COleDateTime date(2024, 5, 1, 0, 0, 0);
    list().SetItemText(0, 0, date);
    COleDateTime readBack;
    // The date's text is parsed back rather than compared with a fixed string, so the test does
    // not depend on how dates are written.
    ASSERT_TRUE(readBack.ParseDateTime(text()));
    EXPECT_EQ(readBack.m_dt, date.m_dt);
    // There is no 30 February, so the date is invalid and the cell becomes empty.
    list().SetItemText(0, 0, COleDateTime(2024, 2, 30, 0, 0, 0));
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(list().SetItemText(1, 0, 5));
}

} // namespace
