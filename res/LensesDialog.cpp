#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;

// The search field first, so that typing starts at once; Enter chooses the selected lens.
// clang-format off
constexpr DialogItem kItems[] = {
    {IDC_STATIC, ItemKind::Label, "&Search:", 7, 9, 34, 8, 0},
    {IDC_LENS_SEARCH, ItemKind::Edit, "", 44, 7, 249, 14, AutoHScroll | Border | TabStop},
    {IDC_LENS_LIST, ItemKind::ListView, "", 7, 27, 286, 136, ReportView | Border | TabStop},
    {IDC_LENS_PROBLEM, ItemKind::Label, "", 7, 167, 286, 18, 0},
    {IDOK, ItemKind::DefPushButton, "OK", 189, 189, 50, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 243, 189, 50, 14, TabStop},
};
// clang-format on

// A larger window gives the list the room; the buttons stay in the bottom right corner.
constexpr ItemAnchor kAnchors[] = {
    {IDC_LENS_SEARCH, Anchor::GrowRight},
    {IDC_LENS_LIST, Anchor::GrowRight | Anchor::GrowDown},
    {IDC_LENS_PROBLEM, Anchor::MoveDown | Anchor::GrowRight},
    {IDOK, Anchor::MoveRight | Anchor::MoveDown},
    {IDCANCEL, Anchor::MoveRight | Anchor::MoveDown},
};

constexpr ItemName kNames[] = {
    {IDC_LENS_LIST, "Lenses"},
    {IDC_LENS_PROBLEM, "Lens Database Note"},
};

} // namespace

const DialogTemplate kLensesDialog = {
    IDD_LENSES,
    "Lenses",
    300,
    210,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame | DialogStyle::Resizable,
    kItems,
    kAnchors,
    kNames,
};

} // namespace res
