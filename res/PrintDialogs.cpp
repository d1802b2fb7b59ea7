#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;

// clang-format off
constexpr DialogItem kPrintStatusItems[] = {
    {IDCANCEL, ItemKind::PushButton, "cancel", 145, 69, 51, 14, TabStop},
    {IDC_PRINT_ANIMATION, ItemKind::Animation, "", 0, 0, 195, 35, AutoPlay},
    {IDC_PRINT_PROGRESS, ItemKind::ProgressBar, "", 22, 70, 120, 9, 0},
    {IDC_PRINT_PERCENT, ItemKind::Label, "100 %", 0, 70, 20, 8, AlignRight},
    {IDC_PRINT_JOB_LINE, ItemKind::Label, "Printing %s on %s on %s  ..", 1, 36, 190, 16, 0},
    {IDC_PRINT_PAGE_LINE, ItemKind::Label, "Page %d of %d, %s left to end ..", 1, 56, 190, 10, 0},
};
// clang-format on

// The percentage beside the bar is its value, not its name.
constexpr ItemName kPrintStatusNames[] = {{IDC_PRINT_PROGRESS, "Print Progress"}};

} // namespace

// Created hidden, as a modeless window the print job shows once its texts are in.
const DialogTemplate kPrintStatusDialog = {
    IDD_PRINT_STATUS,
    "Printing",
    197,
    84,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame | DialogStyle::ToolWindow,
    kPrintStatusItems,
    {},
    kPrintStatusNames,
};

} // namespace res
