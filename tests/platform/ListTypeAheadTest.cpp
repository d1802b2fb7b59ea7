// Typing in lists: a search by first letters, from the top of the list, ended by Space; in a
// multiple-selection list box typing finds and Space selects, in a drop-down list typing chooses.

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/TypeAhead.h"
#include "platform/dialog/Dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>
#include <QTest>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;

// The lenses as the charts list them: 3.0 to 300.0 mm in half millimetres.
QStringList LensTexts()
{
    QStringList lenses;
    for (int halves = 6; halves <= 600; ++halves)
        lenses.push_back(QString::number(halves / 2.0, 'f', 1));
    return lenses;
}

std::string Text(const QModelIndex& entry)
{
    return entry.data().toString().toStdString();
}

const QStringList kFStops = {"f/1", "f/1.4", "f/1.8", "f/2", "f/2.8", "f/4", "f/5.6", "f/8"};
const QStringList kCameras = {"Canon 1D", "Canon 5D", "Nikon D70", "Nikon D2X"};

struct SearchCase {
    const char* name;
    QStringList entries;
    QString caret; // the entry the caret stands on, empty for none
    QString typed; // one key a letter, in quick succession
    QString found; // where the caret goes
};

void PrintTo(const SearchCase& search, std::ostream* out)
{
    *out << search.name;
}

class TypeAheadSearch : public testing::TestWithParam<SearchCase>
{
};

TEST_P(TypeAheadSearch, LeadsToTheFirstEntryThatStartsWithTheLettersTyped)
{
    const SearchCase& search = GetParam();
    const QStringListModel model(search.entries);
    TypeAhead typeAhead;
    int caret = static_cast<int>(search.entries.indexOf(search.caret));
    for (const QChar letter : search.typed) {
        const int row = typeAhead.Find(model, 0, caret, letter);
        if (row >= 0)
            caret = row;
    }
    ASSERT_GE(caret, 0);
    EXPECT_EQ(search.entries[caret].toStdString(), search.found.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeAheadSearch,
    testing::Values(SearchCase{"FromTheTopNotFromTheCaret", LensTexts(), "50.0", "18", "18.0"},
                    SearchCase{"MoreLettersGoFurther", LensTexts(), "50.0", "180", "180.0"},
                    SearchCase{"WithoutACaret", LensTexts(), "", "85", "85.0"},
                    SearchCase{"AnEntryOfTheRepeatedLetters", LensTexts(), "50.0", "11", "11.0"},
                    SearchCase{"NothingFoundLeavesTheCaret", LensTexts(), "50.0", "x", "50.0"},
                    SearchCase{"LettersOfEitherCase", kCameras, "Canon 5D", "nIK", "Nikon D70"},
                    SearchCase{"ARepeatedLetterSteps", kFStops, "f/8", "fff", "f/1.8"}),
    [](const testing::TestParamInfo<SearchCase>& test) { return std::string(test.param.name); });

TEST(TypeAhead, ARestartedSearchIsANewOne)
{
    const QStringListModel model(LensTexts());
    TypeAhead typeAhead;
    typeAhead.Find(model, 0, -1, "2");
    const int twentyFour = typeAhead.Find(model, 0, -1, "4");
    typeAhead.Restart();
    typeAhead.Find(model, 0, twentyFour, "5");
    EXPECT_EQ(Text(model.index(typeAhead.Find(model, 0, twentyFour, "0"), 0)), "50.0");
}

constexpr int kLensListId = 40;
constexpr int kLensComboId = 41;

constexpr DialogItem kItems[] = {
    {kLensListId, ItemKind::ListBox, "", 4, 4, 60, 120,
     ItemStyle::MultipleSel | ItemStyle::VScroll | ItemStyle::Border | ItemStyle::TabStop},
    {kLensComboId, ItemKind::ComboBox, "", 80, 4, 60, 80,
     ItemStyle::DropDownList | ItemStyle::VScroll | ItemStyle::TabStop},
};
constexpr DialogTemplate kTemplate = {
    903, "Lenses", 150, 130, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

// A multiple-selection list and a drop-down list of lenses, recording what each change of
// selection they tell shows.
class LensesDialog : public CDialog
{
public:
    LensesDialog() : CDialog(kTemplate) {}
    // A modeless dialog's window goes before the controls bound to it.
    ~LensesDialog() override { DestroyWindow(); }

    std::vector<std::string> SelectedTexts() const
    {
        std::vector<std::string> texts;
        for (const int entry : m_list.GetSelItems())
            texts.push_back(m_list.GetText(entry));
        return texts;
    }

    CListBox m_list;
    CComboBox m_combo;
    std::vector<std::vector<std::string>> m_listSelections; // the selected texts at each change
    std::vector<std::string> m_comboChoices;                // the chosen text at each change

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, kLensListId, m_list);
        DDX_Control(dx, kLensComboId, m_combo);
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            ON(Notify::SelChange, kLensListId, &LensesDialog::OnListChange),
            ON(Notify::SelChange, kLensComboId, &LensesDialog::OnComboChange),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnListChange() { m_listSelections.push_back(SelectedTexts()); }
    void OnComboChange() { m_comboChoices.push_back(m_combo.GetLBText(m_combo.GetCurSel())); }
};

class ListTypeAheadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        for (const QString& lens : LensTexts()) {
            m_dialog.m_list.AddString(lens.toStdString());
            m_dialog.m_combo.AddString(lens.toStdString());
        }
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetSafeHwnd()));
    }

    QListView* List() { return qobject_cast<QListView*>(m_dialog.m_list.GetSafeHwnd()); }
    QComboBox* Combo() { return qobject_cast<QComboBox*>(m_dialog.m_combo.GetSafeHwnd()); }

    LensesDialog m_dialog;
};

TEST_F(ListTypeAheadTest, InAMultipleSelectionListLettersFindAndSpaceSelects)
{
    QTest::keyClicks(List(), "24");
    EXPECT_EQ(Text(List()->currentIndex()), "24.0");
    EXPECT_EQ(m_dialog.m_list.GetSelCount(), 0);
    EXPECT_TRUE(m_dialog.m_listSelections.empty());

    QTest::keyClick(List(), Qt::Key_Space);
    QTest::keyClicks(List(), "50");
    QTest::keyClick(List(), Qt::Key_Space);
    QTest::keyClicks(List(), "85");
    QTest::keyClick(List(), Qt::Key_Space);
    EXPECT_THAT(m_dialog.SelectedTexts(), ElementsAre("24.0", "50.0", "85.0"));
    EXPECT_THAT(m_dialog.m_listSelections,
                ElementsAre(ElementsAre("24.0"), ElementsAre("24.0", "50.0"),
                            ElementsAre("24.0", "50.0", "85.0")));
}

TEST_F(ListTypeAheadTest, AClosedDropDownListChoosesEachEntryFoundAndTellsTheDialog)
{
    m_dialog.m_combo.SetCurSel(Combo()->findText("50.0"));
    QTest::keyClicks(Combo(), "18");
    EXPECT_EQ(Combo()->currentText().toStdString(), "18.0");
    EXPECT_THAT(m_dialog.m_comboChoices, ElementsAre("10.0", "18.0"));
}

// Space drops the list down and ends the search; there the letters move the highlight, and Enter
// chooses.
TEST_F(ListTypeAheadTest, ADroppedDownListChoosesWhatWasFoundOnEnter)
{
    QTest::keyClicks(Combo(), "24");
    QTest::keyClick(Combo(), Qt::Key_Space);
    QAbstractItemView* dropped = Combo()->view();
    ASSERT_TRUE(dropped->isVisible());
    QTest::keyClicks(dropped, "50");
    EXPECT_EQ(Text(dropped->currentIndex()), "50.0");
    EXPECT_EQ(Combo()->currentText().toStdString(), "24.0");

    QTest::keyClick(dropped, Qt::Key_Return);
    EXPECT_FALSE(dropped->isVisible());
    EXPECT_EQ(Combo()->currentText().toStdString(), "50.0");
    EXPECT_THAT(m_dialog.m_comboChoices, ElementsAre("20.0", "24.0", "50.0"));
}

} // namespace
