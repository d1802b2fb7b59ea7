#include "platform/list/ListItemDelegate.h"

#include "platform/draw/QtConversions.h"
#include "platform/draw/SystemColour.h"
#include "platform/list/ListCtrl.h"
#include "platform/list/ListView.h"

#include <QStyleOptionViewItem>
#include <gmock/gmock.h>
#include <optional>
#include <utility>
#include <vector>

namespace
{

using testing::ElementsAre;
using testing::Pair;

// A list whose owner draws cell (0, 1) in the colours it is given, and notes every cell its
// custom draw is asked for.
class ColouredList : public CListCtrl
{
public:
    COLORREF m_text = 0;
    COLORREF m_background = 0;
    std::vector<std::pair<int, int>> m_asked;

protected:
    void OnCustomDraw(NMLVCUSTOMDRAW* draw) override
    {
        m_asked.emplace_back(draw->nItem, draw->iSubItem);
        if (draw->nItem == 0 && draw->iSubItem == 1) {
            draw->clrText = m_text;
            draw->clrTextBk = m_background;
        }
    }
};

// The delegate with the style option it paints a cell with in sight.
class StyleOptionProbe : public ListItemDelegate
{
public:
    using ListItemDelegate::initStyleOption;
    using ListItemDelegate::ListItemDelegate;
};

// How the delegate paints a cell: the text colour, and the background colour when it fills one.
struct Painted {
    COLORREF text;
    std::optional<COLORREF> background;
    friend bool operator==(const Painted&, const Painted&) = default;
};

void PrintTo(const Painted& painted, std::ostream* out)
{
    *out << "text " << painted.text << ", background ";
    if (painted.background)
        *out << *painted.background;
    else
        *out << "none";
}

// Three rows of two columns bound to a ColouredList.
class ListItemDelegateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_list.SubclassWindow(&m_view));
        m_list.InsertColumn(0, "A");
        m_list.InsertColumn(1, "B");
        for (int row = 0; row < 3; ++row) {
            LVITEM item;
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = "x";
            m_list.InsertItem(&item);
        }
        m_view.Sync();
    }

    Painted PaintedAt(int row, int column)
    {
        QStyleOptionViewItem option;
        option.palette = m_view.palette();
        m_probe.initStyleOption(&option, m_view.model()->index(row, column));
        const QBrush& background = option.backgroundBrush;
        return {ColourOf(option.palette.color(QPalette::Text)),
                background.style() == Qt::NoBrush ? std::nullopt
                                                  : std::optional(ColourOf(background.color()))};
    }

    ListView m_view{nullptr};
    ColouredList m_list;
    StyleOptionProbe m_probe{m_view};
};

TEST_F(ListItemDelegateTest, PaintsTheOwnersColoursWhereTheyDifferFromTheSystems)
{
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    ASSERT_EQ(ColourOf(m_view.palette().color(QPalette::Text)), text); // what a cell keeps
    const COLORREF red = RGB(200, 0, 0);
    const COLORREF blue = RGB(0, 0, 200);
    const struct {
        const char* name;
        COLORREF text;
        COLORREF background;
        Painted painted;
    } cases[] = {
        {"SystemColours", text, window, {text, std::nullopt}},
        {"OwnText", red, window, {red, std::nullopt}},
        {"OwnBackground", text, blue, {text, blue}},
        {"Both", red, blue, {red, blue}},
    };
    for (const auto& paintCase : cases) {
        SCOPED_TRACE(paintCase.name);
        m_list.m_text = paintCase.text;
        m_list.m_background = paintCase.background;
        EXPECT_EQ(PaintedAt(0, 1), paintCase.painted);
        EXPECT_EQ(PaintedAt(1, 1), (Painted{text, std::nullopt})); // a cell the owner leaves
    }
}

TEST_F(ListItemDelegateTest, TheOwnerIsAskedOnlyForCellsTheRowsStillHold)
{
    static constexpr int kGone[] = {1, 2};
    ASSERT_TRUE(m_list.DeleteItems(kGone));
    ASSERT_EQ(m_view.model()->rowCount(), 3); // the view's picture until its next sync
    m_list.m_asked.clear();

    PaintedAt(0, 1);
    PaintedAt(2, 1);
    EXPECT_THAT(m_list.m_asked, ElementsAre(Pair(0, 1)));
}

} // namespace
