/*
 * Lays out a read-only sheet of a film's or camera's data, closed with a single OK button. Nine
 * labels in the left column match nine empty fields in the right one by their y position, in rows
 * 15 units apart, and the fields are filled through their identifiers while the program runs. A
 * tenth row would start at 147 and end at 159, over the button at 153, so adding one means moving
 * the button and raising the dialog's height.
 */
#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;

// clang-format off
constexpr DialogItem kItems[] = {
    {IDC_STATIC, ItemKind::Label, "Camera Name:", 21, 12, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "EXIF Name:", 21, 27, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Sensor Size (mm):", 21, 42, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Image Size (pixels):", 21, 57, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Resolution (MP):", 21, 72, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Image Ratio:", 21, 87, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Image Circle (mm):", 21, 102, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Crop Factor:", 21, 117, 75, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Circle of Confusion (mm):", 21, 132, 81, 8, 0},
    {IDC_INFO_NAME, ItemKind::Edit, "", 111, 12, 99, 12, ReadOnly},
    {IDC_INFO_EXIF_NAME, ItemKind::Edit, "", 111, 27, 99, 12, ReadOnly},
    {IDC_INFO_SENSOR_SIZE, ItemKind::Edit, "", 111, 42, 99, 12, ReadOnly},
    {IDC_INFO_IMAGE_SIZE, ItemKind::Edit, "", 111, 57, 99, 12, ReadOnly},
    {IDC_INFO_RESOLUTION, ItemKind::Edit, "", 111, 72, 99, 12, ReadOnly},
    {IDC_INFO_IMAGE_RATIO, ItemKind::Edit, "", 111, 87, 99, 12, ReadOnly},
    {IDC_INFO_IMAGE_CIRCLE, ItemKind::Edit, "", 111, 102, 99, 12, ReadOnly},
    {IDC_INFO_CROP_FACTOR, ItemKind::Edit, "", 111, 117, 99, 12, ReadOnly},
    {IDC_INFO_COC, ItemKind::Edit, "", 111, 132, 99, 12, ReadOnly},
    {IDOK, ItemKind::DefPushButton, "OK", 90, 153, 50, 14, TabStop},
};
// clang-format on

} // namespace

// The fields end at 111 + 99 = 210 of 229 and the button at 153 + 14 = 167 of 182.
const DialogTemplate kCameraInfoDialog = {
    IDD_CAMERA_INFO,
    "Film, Camera Information",
    229,
    182,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame,
    kItems,
};

} // namespace res
