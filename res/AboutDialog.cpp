#include "platform/system/SystemInfo.h"
#include "res/Dialogs.h"
#include "res/Strings.h"

#include <string>

namespace res
{
namespace
{

using namespace ItemStyle;

// The line names the system the program is actually running on.
const std::string kRunsUnderLine = "This program runs under " + OperatingSystemName();

// clang-format off
const DialogItem kItems[] = {
    {IDC_STATIC, ItemKind::Label, "Mirsek.DOF Version 1.00", 39, 30, 119, 8, 0},
    {IDOK, ItemKind::DefPushButton, "OK", 249, 9, 50, 14, TabStop},
    {IDC_STATIC, ItemKind::Label, "Copyright \u00A9 2026 Fotrima. All rights reserved.", 39, 45, 204, 8, 0},
    {IDC_ABOUT_LINK, ItemKind::Label, kMakerWebAddress, 39, 60, 120, 8, Notify},
    // As wide as the credit line below: an operating system's name is longer than the old one.
    {IDC_STATIC, ItemKind::Label, kRunsUnderLine, 39, 75, 270, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Depth of Field Calculator (Mirsek.DOF)", 39, 15, 150, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Built in C++20 with the Qt 6 toolkit (GNU LGPL v3).", 39, 90, 270, 8, 0},
};
// clang-format on

} // namespace

const DialogTemplate kAboutDialog = {
    IDD_ABOUTBOX,
    "About Mirsek.DOF",
    322,
    118,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame,
    kItems,
};

} // namespace res
