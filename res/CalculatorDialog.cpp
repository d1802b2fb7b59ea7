/*
 * Lays out the main calculator window and its menu as constant tables. Inputs fill the upper rows,
 * the Calculate button divides them from the read-only results, and a drawn diagram closes the
 * window at the bottom. The item table, the accessible names and the menu tables are tied together
 * by the two templates at the end, and the control and command identifiers are what the code
 * handling the window has to match.
 */
#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;
// Names the kind of control, not its behaviour: whether a value can be typed depends on the style
// beside it, so the focal length uses this same kind with kTypedList.
constexpr ItemKind kDropDownList = ItemKind::ComboBox;
// For choices limited to the entries listed: camera, f-stop, unit and reference circle of
// confusion.
constexpr unsigned kList = DropDownList | VScroll | TabStop;
// The focal length takes this style, so its text need not match a list entry and has to be read as
// free input.
constexpr unsigned kTypedList = DropDown | VScroll | TabStop; // an entry, or a value typed
constexpr unsigned kField = TabStop | Border | AutoHScroll;
// Without TabStop, Tab passes over the results and goes on among the inputs and buttons.
constexpr unsigned kResult = ReadOnly | Border;

// clang-format off
constexpr DialogItem kItems[] = {
    {IDC_CAMERA, kDropDownList, "", 203, 28, 109, 30, kList},
    {IDC_FOCAL, kDropDownList, "", 203, 48, 45, 30, kTypedList},
    {IDC_LENS, ItemKind::PushButton, "Lens ..", 258, 47, 54, 14, TabStop},
    {IDC_FSTOP, kDropDownList, "", 203, 68, 45, 30, kList},
    {IDC_DISTANCE, ItemKind::Edit, "", 203, 88, 45, 14, kField},
    {IDC_UNITS, kDropDownList, "", 258, 88, 54, 30, kList},
    {IDC_COC_REFERENCE, kDropDownList, "", 204, 108, 45, 30, kList},
    {IDC_DIOPTER, ItemKind::Edit, "", 203, 128, 45, 14, kField},
    {IDC_CALCULATE, ItemKind::PushButton, "Calculate", 203, 152, 45, 14, TabStop},
    {IDC_INFO, ItemKind::Label, "(Info):", 108, 28, 24, 11, Notify},
    {IDC_NEAR, ItemKind::Edit, "", 203, 178, 107, 14, kResult},
    {IDC_FAR, ItemKind::Edit, "", 203, 198, 107, 14, kResult},
    {IDC_HYPERFOCAL, ItemKind::Edit, "", 203, 218, 107, 14, kResult},
    {IDC_TOTAL, ItemKind::Edit, "", 203, 238, 107, 14, kResult},
    {IDC_COC, ItemKind::Edit, "", 203, 258, 107, 14, kResult},
    {IDC_STATIC, ItemKind::Label, "Select Film, Digital Camera", 20, 28, 86, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Select Lens Focal Length (mm):", 20, 48, 172, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Select Aperture f-stop:", 20, 68, 167, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Enter Distance to Subject:", 20, 88, 168, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Near Focus Limit of Depth of Field:", 20, 178, 173, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Far Focus Limit of Depth of Field: ", 20, 198, 172, 9, 0},
    {IDC_STATIC, ItemKind::Label, "Hyperfocal Distance:", 20, 218, 174, 11, 0},
    {IDC_STATIC, ItemKind::Label, "Circle of Confusion (mm): ", 20, 258, 168, 11, 0},
    {IDC_STATIC, ItemKind::Label, "Depth of Field Calculator (Mirsek.DOF)", 20, 8, 168, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Total Depth of Field:", 20, 238, 171, 11, 0},
    {IDC_STATIC, ItemKind::Label, "35 mm CofC Reference (0.0310 mm default):", 20, 108, 168, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Enter Close-up Lens Diopter:", 20, 128, 168, 8, 0},
    {IDC_EFFECTIVE_FOCAL, ItemKind::Edit, "", 258, 129, 51, 14, ReadOnly},
    {IDC_DOF_DIAGRAM, ItemKind::Drawn, "", 20, 280, 292, 62, 0},
};
// clang-format on

// The unit list stands beside the distance field, the effective focal length beside the diopter;
// "(Info):" is named after the window it opens, and the diagram after what it draws.
constexpr ItemName kNames[] = {
    {IDC_UNITS, "Unit of Distance"},
    {IDC_EFFECTIVE_FOCAL, "Effective Focal Length"},
    {IDC_INFO, "Film, Camera Information"},
    {IDC_DOF_DIAGRAM, "Depth of Field Diagram"},
};

// Stands before kToolsItems, which refers to it as a submenu. The letter after each & is the
// access key and has to stay unique within its own menu, here W, H and T.
constexpr MenuItemTemplate kStepsItems[] = {
    {"&Whole Stops", ID_TOOLS_STEPS_WHOLE},
    {"&Half Stops", ID_TOOLS_STEPS_HALF},
    {"&Third Stops", ID_TOOLS_STEPS_THIRD},
};
constexpr MenuItemTemplate kFileItems[] = {{"E&xit", ID_FILE_EXIT}};
// Aperture Steps has command 0 because it opens kStepsItems instead of issuing a command. The
// access keys in use at this level are H, D, P, C and S, so a new entry needs another letter.
constexpr MenuItemTemplate kToolsItems[] = {
    {"&Hyperfocal Chart", ID_TOOLS_HYPERFOCAL_CHART},
    {"&Depth of Field Chart", ID_TOOLS_DOF_CHART},
    {"&Plan Sharp Zone ..", ID_TOOLS_PLAN_SHARP_ZONE},
    {"&Circle of Confusion for Print ..", ID_TOOLS_COC_FOR_PRINT},
    {"", 0},
    {"Aperture &Steps", 0, kStepsItems},
};
constexpr MenuItemTemplate kHelpItems[] = {{"&About Mirsek.DOF", ID_HELP_ABOUT}};
// The order here is the order of the menu bar, and F, T and H are its access keys.
constexpr MenuPopupTemplate kPopups[] = {
    {"&File", kFileItems},
    {"&Tools", kToolsItems},
    {"&Help", kHelpItems},
};

} // namespace

// The members are given by position: the empty braces fill the place where a resizable dialog
// lists its anchors, and must stay for kNames to land in its own member. The size has to hold the
// items: the diagram, the lowest one, ends at 280 + 62 = 342 of 350 and reaches 20 + 292 = 312 of
// 328.
const DialogTemplate kCalculatorDialog = {
    IDD_MIRSEKDOF_DIALOG,
    "Fotrima - Mirsek.DOF",
    328,
    350,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame | DialogStyle::AppWindow,
    kItems,
    {},
    kNames,
};

const MenuTemplate kCalculatorMenu = {IDR_MENU, kPopups};

} // namespace res
