/*
 * Checks how the items of a dialog move and stretch with its window, according to the anchors in
 * its template. A helper shows a dialog, a test asks its window for more or less room, and the
 * items' rectangles are compared with those taken before. A second template with the same items
 * but a fixed size serves as the reference for the first size, and shows that anchors have no
 * effect without the resizable style.
 */
#include "platform/dialog/Dialog.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

namespace
{

constexpr int kButtonId = 10;
constexpr int kChartId = 11;
constexpr int kChooserId = 12;
constexpr int kFieldId = 13;
constexpr int kBottomLineId = 14;

// The button, chart and bottom line all end at 190 of the 196 units of width (150 + 40, 60 + 130,
// 6 + 184), so following the right edge keeps their margin.
constexpr DialogItem kItems[] = {
    {kButtonId, ItemKind::PushButton, "Go", 150, 6, 40, 14, ItemStyle::TabStop},
    {kChartId, ItemKind::ListView, "", 60, 30, 130, 60, ItemStyle::ReportView},
    {kChooserId, ItemKind::ListBox, "", 6, 30, 48, 60, ItemStyle::Border},
    {kFieldId, ItemKind::Edit, "", 6, 6, 40, 14, ItemStyle::Border},
    {kBottomLineId, ItemKind::EtchedHorz, "", 6, 94, 184, 2, 0},
};

// kFieldId is left out on purpose of the test: an item without an anchor must keep its place.
constexpr ItemAnchor kAnchors[] = {
    {kButtonId, Anchor::MoveRight},
    {kChartId, Anchor::GrowRight | Anchor::GrowDown},
    {kChooserId, Anchor::GrowDown},
    {kBottomLineId, Anchor::GrowRight | Anchor::MoveDown},
};

// The size and font must match those of kFixed, because a test expects both client areas to be
// equally large.
constexpr DialogTemplate kResizable = {
    904,
    "Resizable",
    196,
    100,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::Resizable,
    kItems,
    kAnchors,
};

// The same items and anchors, in a dialog that keeps its size.
constexpr DialogTemplate kFixed = {
    905, "Fixed", 196, 100, "MS Sans Serif", 8, DialogStyle::Caption, kItems, kAnchors,
};

QWidget* Item(CDialog& dialog, int id)
{
    return dialog.GetDlgItem(id)->GetSafeHwnd();
}

QWidget* ClientArea(CDialog& dialog)
{
    // The items' parent is the area they are laid out in. Measuring it, not the window, leaves out
    // whatever else the window holds.
    return Item(dialog, kButtonId)->parentWidget();
}

// The dialog, shown at its first size.
class ShownDialog
{
public:
    explicit ShownDialog(const DialogTemplate& dialogTemplate) : dialog(dialogTemplate)
    {
        dialog.Create();
        dialog.ShowWindow(SW_SHOW);
        QApplication::processEvents();
    }

    // Asks the window for `size` more than it has, as dragging its frame does.
    void Grow(QSize size)
    {
        QWidget* window = dialog.GetSafeHwnd();
        // Qt limits the new size to the widget's minimum and maximum, so a request beyond them
        // changes less than asked, or nothing.
        window->resize(window->size() + size);
        QApplication::processEvents();
    }

    CDialog dialog;
};

TEST(DialogResize, AnchoredItemsFollowTheEdgesTheyNameAndTheOthersStay)
{
    ShownDialog shown(kResizable);
    CDialog& dialog = shown.dialog;
    const QSize templateSize = ClientArea(dialog)->size();
    const int ids[] = {kButtonId, kChartId, kChooserId, kFieldId, kBottomLineId};
    std::map<int, QRect> before;
    for (int id : ids)
        before[id] = Item(dialog, id)->geometry();

    EXPECT_EQ(dialog.GetGrowth(), CSize{});
    shown.Grow({120, 80});
    EXPECT_EQ(ClientArea(dialog)->size(), templateSize + QSize(120, 80));
    EXPECT_EQ(dialog.GetGrowth(), (CSize{120, 80}));
    struct Case {
        int id;
        QMargins change; // left, top, right, bottom edges
    };
    // Moving shifts both opposite edges and keeps the size: the button's left and right edges each
    // gain 120. Growing shifts one edge: the chart gains 120 on the right and 80 at the bottom.
    // The bottom line does both, moving down by 80 and widening by 120.
    const Case cases[] = {
        {kButtonId, {120, 0, 120, 0}},     {kChartId, {0, 0, 120, 80}},
        {kChooserId, {0, 0, 0, 80}},       {kFieldId, {0, 0, 0, 0}},
        {kBottomLineId, {0, 80, 120, 80}},
    };
    for (const Case& item : cases) {
        const QRect was = before[item.id];
        // QRect's right() is left + width - 1, and its two-point constructor takes that same
        // inclusive corner, so the edges can be shifted without correcting by one.
        const QRect expected(
            QPoint(was.left() + item.change.left(), was.top() + item.change.top()),
            QPoint(was.right() + item.change.right(), was.bottom() + item.change.bottom()));
        EXPECT_EQ(Item(dialog, item.id)->geometry(), expected) << item.id;
    }

    // Back to the first size, everything is where the template put it.
    shown.Grow({-120, -80});
    for (int id : ids)
        EXPECT_EQ(Item(dialog, id)->geometry(), before[id]) << id;
}

TEST(DialogResize, AResizableDialogShowsFirstAtItsTemplateSizeAndGetsNoSmaller)
{
    ShownDialog shown(kResizable);
    QWidget* window = shown.dialog.GetSafeHwnd();
    QWidget* client = ClientArea(shown.dialog);
    ShownDialog fixed(kFixed);
    EXPECT_EQ(client->size(), ClientArea(fixed.dialog)->size());
    const QRect chart = Item(shown.dialog, kChartId)->geometry();

    // The dialog is already at its minimum, so the request must leave the client area and the
    // chart as they were.
    shown.Grow({-50, -30});
    EXPECT_EQ(client->size(), ClientArea(fixed.dialog)->size());
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(Item(shown.dialog, kChartId)->geometry(), chart);
}

TEST(DialogResize, ADialogWithoutTheResizableStyleKeepsItsSizeAndItsItemsTheirPlaces)
{
    ShownDialog shown(kFixed);
    QWidget* window = shown.dialog.GetSafeHwnd();
    const QSize size = window->size();
    const QRect button = Item(shown.dialog, kButtonId)->geometry();

    shown.Grow({120, 80});
    EXPECT_EQ(window->size(), size);
    // Equal minimum and maximum sizes are what make the window refuse the resize above.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(Item(shown.dialog, kButtonId)->geometry(), button);
}

} // namespace
