/*
 * Describes the two resizable chart windows, one for hyperfocal distances and one for depth of
 * field. In both, the user picks rows in two multiple-choice lists and has a chart generated
 * beside them, while read-only fields above show the unit and the circle of confusion in use. Each
 * window is made of three tables that refer to the same identifiers: the items with their first
 * positions, the anchors that say how items follow a change of size, and the names of items
 * without a label. An item added to one table may therefore need an entry in the others.
 */
#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;
// Several entries can be selected at once, and Notify reports selection changes to the dialog.
// NoIntegralHeight keeps the exact height given instead of cutting it to whole lines, so the lists
// end level with the chart, 171 units high like them.
constexpr unsigned kChooser = MultipleSel | Notify | NoIntegralHeight | VScroll | Border;
// Shows values this window does not let the user change; with no TabStop, Tab goes past them.
constexpr unsigned kShown = ReadOnly | AutoHScroll | Border;
// Resizable is what gives the anchor tables below their purpose; the two belong together.
constexpr unsigned kDialogStyle =
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame | DialogStyle::Resizable;

// The items are listed in the order Tab visits them: the choices, the chart, then the buttons. The
// depth-of-field chart shows as a table or, in the same place, as a graph.
// clang-format off
constexpr DialogItem kHyperfocalItems[] = {
    {IDC_HF_LENS_LIST, ItemKind::ListBox, "", 15, 60, 48, 171, kChooser | TabStop},
    {IDC_HF_FSTOP_LIST, ItemKind::ListBox, "", 72, 60, 48, 171, kChooser | TabStop},
    {IDC_HF_CHART, ItemKind::ListView, "", 129, 60, 237, 171, ReportView | Border | TabStop},
    {IDC_HF_GENERATE, ItemKind::PushButton, "Generate Chart", 243, 6, 60, 14, TabStop},
    {IDC_HF_PRINT, ItemKind::PushButton, "Print Chart", 243, 27, 60, 14, TabStop},
    {IDOK, ItemKind::DefPushButton, "OK", 315, 6, 50, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 315, 27, 50, 14, TabStop},
    {IDC_HF_UNITS, ItemKind::Edit, "", 84, 6, 45, 14, kShown},
    {IDC_HF_COC, ItemKind::Edit, "", 84, 27, 45, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Units:", 15, 9, 63, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Circle of Confusion:", 15, 30, 63, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Lens:", 15, 48, 39, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Fstop(s):", 69, 48, 39, 8, 0},
    {IDC_STATIC, ItemKind::Label, "HF = Hyperfocal Distance", 138, 9, 87, 8, 0},
    {IDC_STATIC, ItemKind::Label, "NF = Near Focus Distance", 138, 30, 87, 8, 0},
};

// The chart and the graph have the same rectangle, 129, 54, 297 by 171, so one of them has to be
// hidden while the other shows, and a change to one rectangle must be made to both. The three
// buttons at x 315 fill the space above them: the last ends at 39 + 14 = 53, one unit short of the
// chart, so a further button does not fit in that column.
constexpr DialogItem kDofItems[] = {
    {IDC_DOF_INCREMENT, ItemKind::ComboBox, "", 183, 24, 42, 30, DropDownList | VScroll | TabStop},
    {IDC_DOF_START, ItemKind::Edit, "", 261, 6, 40, 14, AutoHScroll | Border | TabStop},
    {IDC_DOF_END, ItemKind::Edit, "", 261, 24, 40, 14, AutoHScroll | Border | TabStop},
    {IDC_DOF_DISTANCE_LIST, ItemKind::ListBox, "", 9, 54, 48, 171, kChooser | TabStop},
    {IDC_DOF_FSTOP_LIST, ItemKind::ListBox, "", 69, 54, 48, 171, kChooser | TabStop},
    {IDC_DOF_CHART, ItemKind::ListView, "", 129, 54, 297, 171, ReportView | Border | TabStop},
    {IDC_DOF_GRAPH, ItemKind::Drawn, "", 129, 54, 297, 171, TabStop},
    {IDC_DOF_GENERATE, ItemKind::PushButton, "Generate Chart", 315, 6, 57, 14, TabStop},
    {IDC_DOF_PRINT, ItemKind::PushButton, "Print Chart", 315, 24, 57, 14, TabStop},
    {IDC_DOF_VIEW, ItemKind::PushButton, "Show Graph", 315, 39, 57, 14, TabStop},
    {IDOK, ItemKind::DefPushButton, "OK", 381, 6, 50, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 381, 24, 50, 14, TabStop},
    {IDC_STATIC, ItemKind::Label, "Units:", 9, 9, 42, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Circle of Confusion:", 9, 27, 66, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Focal Length:", 135, 9, 48, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Distance:", 9, 42, 42, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Fstop(s):", 69, 42, 39, 8, 0},
    {IDC_DOF_UNITS, ItemKind::Edit, "", 84, 6, 45, 14, kShown},
    {IDC_DOF_COC, ItemKind::Edit, "", 84, 24, 45, 14, kShown},
    {IDC_DOF_FOCAL, ItemKind::Edit, "", 183, 6, 40, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Increment:", 135, 27, 45, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Start:", 234, 9, 24, 8, 0},
    {IDC_STATIC, ItemKind::Label, "End:", 234, 27, 16, 8, 0},
};
// clang-format on

// A larger window gives the chart the room, and more entries to the lists beside it; the buttons
// stay in the top right corner.
constexpr ItemAnchor kHyperfocalAnchors[] = {
    {IDC_HF_GENERATE, Anchor::MoveRight},
    {IDC_HF_PRINT, Anchor::MoveRight},
    {IDOK, Anchor::MoveRight},
    {IDCANCEL, Anchor::MoveRight},
    {IDC_HF_LENS_LIST, Anchor::GrowDown},
    {IDC_HF_FSTOP_LIST, Anchor::GrowDown},
    {IDC_HF_CHART, Anchor::GrowRight | Anchor::GrowDown},
};

// The chart and the graph need identical anchors, or they would stop covering the same place after
// the first change of size. The lists grow downwards alone: their right edge stays at 69 + 48 =
// 117, clear of the chart at 129. When the window gets 50 units wider, OK moves from 381 to 431
// and the chart widens from 297 to 347.
constexpr ItemAnchor kDofAnchors[] = {
    {IDC_DOF_GENERATE, Anchor::MoveRight},
    {IDC_DOF_PRINT, Anchor::MoveRight},
    {IDC_DOF_VIEW, Anchor::MoveRight},
    {IDOK, Anchor::MoveRight},
    {IDCANCEL, Anchor::MoveRight},
    {IDC_DOF_DISTANCE_LIST, Anchor::GrowDown},
    {IDC_DOF_FSTOP_LIST, Anchor::GrowDown},
    {IDC_DOF_CHART, Anchor::GrowRight | Anchor::GrowDown},
    {IDC_DOF_GRAPH, Anchor::GrowRight | Anchor::GrowDown},
};

// No label stands for the charts and the graph.
constexpr ItemName kHyperfocalNames[] = {{IDC_HF_CHART, "Hyperfocal Chart"}};
// Both views are named, since either may be the one on show.
constexpr ItemName kDofNames[] = {
    {IDC_DOF_CHART, "Depth of Field Chart"},
    {IDC_DOF_GRAPH, "Depth of Field Graph"},
};

} // namespace

// This is the size the anchors start from: the chart ends at 129 + 237 = 366 of 376 and at 60 +
// 171 = 231 of 241, a margin of 10 on both sides.
const DialogTemplate kHyperfocalChartDialog = {
    IDD_HYPERFOCAL_CHART,
    "Hyperfocal Chart",
    376,
    241,
    "MS Sans Serif",
    8,
    kDialogStyle,
    kHyperfocalItems,
    kHyperfocalAnchors,
    kHyperfocalNames,
};

// Wider than the hyperfocal window because of the extra column of input fields; its rightmost
// items, OK and Cancel, end at 381 + 50 = 431 of 439, beyond the chart's edge at 426.
const DialogTemplate kDofChartDialog = {
    IDD_DOF_CHART,
    "Depth of Field Chart",
    439,
    234,
    "MS Sans Serif",
    8,
    kDialogStyle,
    kDofItems,
    kDofAnchors,
    kDofNames,
};

} // namespace res
