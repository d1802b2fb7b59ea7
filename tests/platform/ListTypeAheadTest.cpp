// Typing in lists: a search by first letters, from the top of the list, ended by a pause. In a
// multiple-selection list box typing finds and Space selects; in a single-selection list box and
// a drop-down list a Space within the search is one of its letters, and a drop-down list chooses
// what typing finds.

#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/TypeAhead.h"
#include "platform/dialog/Dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QListView>
#include <QStringListModel>
#include <QStyleHints>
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

// Longer than the pause that ends a search.
void PauseTyping()
{
    QTest::qWait(QGuiApplication::styleHints()->keyboardInputInterval() + 100);
}

constexpr int kMultipleListId = 40;
constexpr int kDropDownId = 41;
constexpr int kSingleListId = 42;

constexpr DialogItem kItems[] = {
    {kMultipleListId, ItemKind::ListBox, "", 4, 4, 60, 120,
     ItemStyle::MultipleSel | ItemStyle::VScroll | ItemStyle::Border | ItemStyle::TabStop},
    {kDropDownId, ItemKind::ComboBox, "", 80, 4, 60, 80,
     ItemStyle::DropDownList | ItemStyle::VScroll | ItemStyle::TabStop},
    {kSingleListId, ItemKind::ListBox, "", 150, 4, 60, 120,
     ItemStyle::VScroll | ItemStyle::Border | ItemStyle::TabStop},
};
constexpr DialogTemplate kTemplate = {
    903, "Lists", 220, 130, "MS Sans Serif", 8, DialogStyle::Caption, kItems,
};

// A multiple-selection list, a drop-down list and a single-selection list of the same entries,
// recording what each change of selection the first two tell shows.
class ListsDialog : public CDialog
{
public:
    ListsDialog() : CDialog(kTemplate) {}
    // A modeless dialog's window goes before the controls bound to it.
    ~ListsDialog() override { DestroyWindow(); }

    std::vector<std::string> SelectedTexts() const
    {
        std::vector<std::string> texts;
        for (const int entry : m_list.GetSelItems())
            texts.push_back(m_list.GetText(entry));
        return texts;
    }

    CListBox m_list;
    CComboBox m_combo;
    CListBox m_singleList;
    std::vector<std::vector<std::string>> m_listSelections; // the selected texts at each change
    std::vector<std::string> m_comboChoices;                // the chosen text at each change

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, kMultipleListId, m_list);
        DDX_Control(dx, kDropDownId, m_combo);
        DDX_Control(dx, kSingleListId, m_singleList);
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMapEntry entries[] = {
            ON(Notify::SelChange, kMultipleListId, &ListsDialog::OnListChange),
            ON(Notify::SelChange, kDropDownId, &ListsDialog::OnComboChange),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnListChange() { m_listSelections.push_back(SelectedTexts()); }
    void OnComboChange() { m_comboChoices.push_back(m_combo.GetLBText(m_combo.GetCurSel())); }
};

// The lists, shown, each holding the entries of Entries().
class ListTypeAheadTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create());
        for (const QString& entry : Entries()) {
            m_dialog.m_list.AddString(entry.toStdString());
            m_dialog.m_combo.AddString(entry.toStdString());
            m_dialog.m_singleList.AddString(entry.toStdString());
        }
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.GetSafeHwnd()));
    }

    virtual QStringList Entries() const { return LensTexts(); }

    QListView* List() { return qobject_cast<QListView*>(m_dialog.m_list.GetSafeHwnd()); }
    QComboBox* Combo() { return qobject_cast<QComboBox*>(m_dialog.m_combo.GetSafeHwnd()); }
    QListView* SingleList()
    {
        return qobject_cast<QListView*>(m_dialog.m_singleList.GetSafeHwnd());
    }

    ListsDialog m_dialog;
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

// Space after a pause drops the list down; there the letters move the highlight, and Enter
// chooses.
TEST_F(ListTypeAheadTest, ADroppedDownListChoosesWhatWasFoundOnEnter)
{
    QTest::keyClicks(Combo(), "24");
    PauseTyping();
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

// Camera names, the first of them sharing their first words with the names the tests type.
const QStringList kCameraNames = {
    "Canon 1D",   "Canon 1Ds",        "Canon 1D Mark II",    "Canon 1Ds Mark II",
    "Nikon D1",   "Nikon D1H",        "Nikon D70",           "Nikon D70s",
    "Nikon D100", "35 mm film 24x36", "Medium format 6x6 cm"};

// The kinds of single-choice list.
enum class Chooser { SingleList, ClosedDropDown, DroppedDropDown };

void PrintTo(Chooser chooser, std::ostream* out)
{
    constexpr const char* names[] = {"SingleList", "ClosedDropDown", "DroppedDropDown"};
    *out << names[static_cast<int>(chooser)];
}

// The lists of cameras, typed into as one kind of single-choice list.
class CameraListsTest : public ListTypeAheadTest
{
protected:
    QStringList Entries() const override { return kCameraNames; }

    // Drops the drop-down list down for the dropped kind.
    void Prepare(Chooser chooser)
    {
        if (chooser == Chooser::DroppedDropDown)
            Combo()->showPopup();
    }
    // The widget that takes the keys: the list itself, or the drop-down list's dropped list
    // while it is dropped.
    QWidget* KeysTo(Chooser chooser)
    {
        if (chooser == Chooser::SingleList)
            return SingleList();
        return Combo()->view()->isVisible() ? static_cast<QWidget*>(Combo()->view()) : Combo();
    }
    // The entry the caret stands on: in a drop-down list the entry chosen, or the one
    // highlighted while it is dropped.
    std::string Found(Chooser chooser)
    {
        if (chooser == Chooser::SingleList)
            return Text(SingleList()->currentIndex());
        if (Combo()->view()->isVisible())
            return Text(Combo()->view()->currentIndex());
        return Combo()->currentText().toStdString();
    }
};

// A name typed, and the camera it leads to.
struct NameCase {
    const char* typed;
    const char* found;
};

void PrintTo(const NameCase& name, std::ostream* out)
{
    *out << '"' << name.typed << '"';
}

class CameraNameTypeAheadTest : public CameraListsTest,
                                public testing::WithParamInterface<std::tuple<Chooser, NameCase>>
{
};

// A camera's name typed in quick succession leads to that camera, its spaces and all; a closed
// drop-down list stays closed and has chosen it.
TEST_P(CameraNameTypeAheadTest, ANameWithSpacesLeadsToItsEntry)
{
    const auto& [chooser, name] = GetParam();
    Prepare(chooser);
    QTest::keyClicks(KeysTo(chooser), name.typed);
    EXPECT_EQ(Found(chooser), name.found);
    EXPECT_EQ(Combo()->view()->isVisible(), chooser == Chooser::DroppedDropDown);
    if (chooser == Chooser::ClosedDropDown) {
        EXPECT_THAT(m_dialog.m_comboChoices, testing::Contains(name.found));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraNameTypeAheadTest,
    testing::Combine(testing::Values(Chooser::SingleList, Chooser::ClosedDropDown,
                                     Chooser::DroppedDropDown),
                     testing::Values(NameCase{"Nikon D70", "Nikon D70"},
                                     NameCase{"35 mm film", "35 mm film 24x36"},
                                     NameCase{"Canon 1D Mark II", "Canon 1D Mark II"})));

class CameraPauseTypeAheadTest : public CameraListsTest, public testing::WithParamInterface<Chooser>
{
};

// After a pause Space is no letter of a search: it does what it does alone (it drops a closed
// drop-down list down), and the letters after it start a new search.
TEST_P(CameraPauseTypeAheadTest, AfterAPauseSpaceStartsNoSearch)
{
    const Chooser chooser = GetParam();
    Prepare(chooser);
    QTest::keyClicks(KeysTo(chooser), "Nikon");
    PauseTyping();
    QTest::keyClick(KeysTo(chooser), Qt::Key_Space);
    EXPECT_EQ(Combo()->view()->isVisible(), chooser != Chooser::SingleList);
    QTest::keyClicks(KeysTo(chooser), "35");
    EXPECT_EQ(Found(chooser), "35 mm film 24x36");
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraPauseTypeAheadTest,
                         testing::Values(Chooser::SingleList, Chooser::ClosedDropDown,
                                         Chooser::DroppedDropDown));

} // namespace
