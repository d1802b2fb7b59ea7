/*
 * Lays out two resizable dialogs as constant tables: one plans a zone of sharpness and a focus
 * stack, the other works out a circle of confusion from a print. Each template at the end ties
 * together a table of items, one of anchors for resizing and one of names for items without a
 * label of their own. The tables refer to items by ID, so an item that is to be anchored or named
 * needs its own ID, while plain labels share IDC_STATIC. Nothing is calculated here; the tables
 * give only places, texts and styles.
 */
#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;
// Fields the user types into. Any field that is to be reached with Tab needs TabStop here.
constexpr unsigned kField = AutoHScroll | Border | TabStop;
// Results and values taken from elsewhere: ReadOnly keeps them from being edited, and without
// TabStop the Tab key passes over them.
constexpr unsigned kShown = ReadOnly | AutoHScroll | Border;
// DropDownList allows only a choice from the list, so no free text has to be parsed.
constexpr unsigned kList = DropDownList | VScroll | TabStop;
// Resizable is what gives the anchor tables below their use.
constexpr unsigned kDialogStyle =
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame | DialogStyle::Resizable;

// The items are listed in the order Tab visits them: the zone, the stack's choices, the shot list
// and its picture, then the buttons; shown values and their labels follow, out of the way.
// clang-format off
constexpr DialogItem kPlanItems[] = {
    {IDC_PLAN_NEAR, ItemKind::Edit, "", 66, 26, 50, 14, kField},
    {IDC_PLAN_FAR, ItemKind::Edit, "", 170, 26, 50, 14, kField},
    {IDC_PLAN_FAR_INFINITY, ItemKind::CheckBox, "&Infinity", 228, 28, 50, 10, TabStop},
    {IDC_PLAN_STACK_FSTOP, ItemKind::ComboBox, "", 66, 116, 50, 120, kList},
    {IDC_PLAN_OVERLAP, ItemKind::Edit, "", 170, 116, 30, 14, kField},
    {IDC_PLAN_LIST, ItemKind::ListView, "", 9, 136, 200, 120, ReportView | Border | TabStop},
    {IDC_PLAN_PICTURE, ItemKind::Drawn, "", 215, 136, 200, 120, 0},
    {IDC_PLAN_COMPUTE, ItemKind::DefPushButton, "&Plan", 365, 6, 50, 14, TabStop},
    {IDC_PLAN_USE, ItemKind::PushButton, "&Use", 365, 24, 50, 14, TabStop},
    {IDC_PLAN_PRINT, ItemKind::PushButton, "Print &List", 365, 42, 50, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Close", 365, 60, 50, 14, TabStop},
    {IDC_STATIC, ItemKind::Label, "Units:", 9, 9, 55, 8, 0},
    {IDC_PLAN_UNITS, ItemKind::Edit, "", 66, 6, 50, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Focal Length:", 122, 9, 46, 8, 0},
    {IDC_PLAN_FOCAL, ItemKind::Edit, "", 170, 6, 50, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "CofC (mm):", 228, 9, 40, 8, 0},
    {IDC_PLAN_COC, ItemKind::Edit, "", 270, 6, 40, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Sharp from:", 9, 29, 55, 8, 0},
    {IDC_STATIC, ItemKind::Label, "to:", 122, 29, 46, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Focus at:", 9, 51, 55, 8, 0},
    {IDC_PLAN_FOCUS, ItemKind::Edit, "", 66, 48, 50, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "f-number:", 122, 51, 46, 8, 0},
    {IDC_PLAN_FNUMBER, ItemKind::Edit, "", 170, 48, 50, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Set:", 228, 51, 40, 8, 0},
    {IDC_PLAN_STOP, ItemKind::Edit, "", 270, 48, 40, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Near limit:", 9, 69, 55, 8, 0},
    {IDC_PLAN_STOP_NEAR, ItemKind::Edit, "", 66, 66, 50, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Far limit:", 122, 69, 46, 8, 0},
    {IDC_PLAN_STOP_FAR, ItemKind::Edit, "", 170, 66, 50, 14, kShown},
    {IDC_PLAN_NOTE, ItemKind::Label, "", 9, 86, 350, 24, 0},
    {IDC_STATIC, ItemKind::Label, "Stack at:", 9, 119, 55, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Overlap (%):", 122, 119, 46, 8, 0},
    {IDC_PLAN_STACK_NOTE, ItemKind::Label, "", 9, 262, 406, 24, 0},
};

// Again in Tab order: the choices and fields from top to bottom, the buttons, then labels and
// results. The input rows are 18 units apart, and each label sits 3 units lower than its field so
// that the texts line up: the field at 42 has its label at 45. The combo boxes' height of 40
// reaches over the rows beneath, as Windows dialog templates count the open list in it.
constexpr DialogItem kCocItems[] = {
    {IDC_COC_METHOD, ItemKind::ComboBox, "", 108, 24, 110, 40, kList},
    {IDC_COC_PRINT_WIDTH, ItemKind::Edit, "", 108, 42, 40, 14, kField},
    {IDC_COC_PRINT_UNIT, ItemKind::ComboBox, "", 154, 42, 45, 40, kList},
    {IDC_COC_PRINT_HEIGHT, ItemKind::Edit, "", 108, 60, 40, 14, kField},
    {IDC_COC_VIEWING, ItemKind::Edit, "", 108, 78, 40, 14, kField},
    {IDC_COC_ACUITY, ItemKind::Edit, "", 108, 96, 40, 14, kField},
    {IDC_COC_PIXELS, ItemKind::Edit, "", 108, 114, 40, 14, kField},
    {IDOK, ItemKind::DefPushButton, "OK", 226, 6, 50, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 226, 24, 50, 14, TabStop},
    {IDC_STATIC, ItemKind::Label, "Film, Digital Camera:", 9, 9, 95, 8, 0},
    {IDC_COC_CAMERA, ItemKind::Edit, "", 108, 6, 110, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "Based on:", 9, 27, 95, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Print Width:", 9, 45, 95, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Print Height:", 9, 63, 95, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Viewing Distance (mm):", 9, 81, 95, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Acuity (lines/mm at 25 cm):", 9, 99, 95, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Pixels per Blur Circle:", 9, 117, 95, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Circle of Confusion (mm):", 9, 139, 95, 8, 0},
    {IDC_COC_FORMAT_RESULT, ItemKind::Edit, "", 108, 136, 50, 14, kShown},
    {IDC_STATIC, ItemKind::Label, "35 mm CofC Reference:", 9, 157, 95, 8, 0},
    {IDC_COC_REFERENCE_RESULT, ItemKind::Edit, "", 108, 154, 50, 14, kShown},
    {IDC_COC_NOTE, ItemKind::Label, "", 9, 174, 267, 20, 0},
};
// clang-format on

// A larger window gives the shot list and its picture the room, their notes staying below them;
// the buttons stay in the top right corner.
constexpr ItemAnchor kPlanAnchors[] = {
    {IDC_PLAN_COMPUTE, Anchor::MoveRight},
    {IDC_PLAN_USE, Anchor::MoveRight},
    {IDC_PLAN_PRINT, Anchor::MoveRight},
    {IDCANCEL, Anchor::MoveRight},
    {IDC_PLAN_NOTE, Anchor::GrowRight},
    {IDC_PLAN_LIST, Anchor::GrowDown},
    {IDC_PLAN_PICTURE, Anchor::GrowRight | Anchor::GrowDown},
    {IDC_PLAN_STACK_NOTE, Anchor::MoveDown | Anchor::GrowRight},
};

// Only extra width is used here: the buttons move with the right edge and the note widens. No item
// is anchored downwards, so extra height stays empty at the bottom.
constexpr ItemAnchor kCocAnchors[] = {
    {IDOK, Anchor::MoveRight},
    {IDCANCEL, Anchor::MoveRight},
    {IDC_COC_NOTE, Anchor::GrowRight},
};

// The unit list stands beside the width it is the unit of; no label stands for the shot list,
// its picture and the notes.
constexpr ItemName kPlanNames[] = {
    {IDC_PLAN_LIST, "Focus Stacking Plan"},
    {IDC_PLAN_PICTURE, "Frames along the Distance Axis"},
    {IDC_PLAN_NOTE, "Planning Notes"},
    {IDC_PLAN_STACK_NOTE, "Shot List Notes"},
};
// The IDs must match those in kCocItems; an item that gets another ID there has to change here and
// in kCocAnchors too.
constexpr ItemName kCocNames[] = {
    {IDC_COC_PRINT_UNIT, "Print Size Unit"},
    {IDC_COC_NOTE, "Circle of Confusion Note"},
};

} // namespace

// The size follows from the items: the picture ends at 215 + 200 = 415, which leaves 9 units to
// the right edge, and the lower note ends at 262 + 24 = 286, which leaves 6 below. The list ends
// at 209, just left of the picture at 215, so only the picture may grow to the right; a list that
// widened too would run into it.
const DialogTemplate kPlanSharpZoneDialog = {
    IDD_PLAN_SHARP_ZONE, "Plan Sharp Zone", 424,          292,        "MS Sans Serif", 8,
    kDialogStyle,        kPlanItems,        kPlanAnchors, kPlanNames,
};

// The buttons and the note both end at 276, 9 units from the right edge, and the note ends at 194,
// 6 units from the bottom. A wider item or a further row needs a larger size here.
const DialogTemplate kCocForPrintDialog = {
    IDD_COC_FOR_PRINT,
    "Circle of Confusion for Print",
    285,
    200,
    "MS Sans Serif",
    8,
    kDialogStyle,
    kCocItems,
    kCocAnchors,
    kCocNames,
};

} // namespace res
