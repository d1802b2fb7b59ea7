/*
 * Describes three modal windows around the choice of a camera: a searchable list, a form for a
 * sensor typed in by hand, and a read-only sheet of a camera's data. Each has its own item table,
 * and the templates at the end join it to a title, a size and, where an item has no label, an
 * accessible name. The tables hold no camera data: the fields, the list and the message lines
 * start empty and are filled while the program runs.
 */
#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;
// AutoHScroll lets an entry run on past the visible width of its field, such as a long name in 110
// units.
constexpr unsigned kField = AutoHScroll | Border | TabStop;
// Read-only text that can still scroll sideways when a maker or model is wider than its box;
// having no TabStop, it is left out of the Tab order.
constexpr unsigned kShown = ReadOnly | AutoHScroll | Border;
// Shared by the three templates. It leaves out Resizable, which is why none of them lists anchors.
constexpr unsigned kModal = DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame;

// The search field comes first, so typing searches at once; the list follows it in Tab order.
// clang-format off
constexpr DialogItem kMoreCamerasItems[] = {
    {IDC_STATIC, ItemKind::Label, "&Search:", 9, 9, 36, 8, 0},
    {IDC_CAMERAS_SEARCH, ItemKind::Edit, "", 48, 6, 200, 14, kField},
    {IDC_CAMERAS_LIST, ItemKind::ListView, "", 9, 26, 297, 150, ReportView | Border | TabStop},
    {IDOK, ItemKind::DefPushButton, "OK", 312, 6, 70, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 312, 24, 70, 14, TabStop},
    {IDC_CAMERAS_CUSTOM, ItemKind::PushButton, "C&ustom sensor ..", 312, 48, 70, 14, TabStop},
    {IDC_CAMERAS_PROBLEM, ItemKind::Label, "", 9, 181, 373, 18, 0},
};

// Each label with an access key stands directly before its field, the order by which a Windows
// dialog passes the key on to the field; keep such a pair together when inserting a row. N, W, H
// and P are taken.
constexpr DialogItem kCustomSensorItems[] = {
    {IDC_STATIC, ItemKind::Label, "&Name:", 9, 9, 90, 8, 0},
    {IDC_SENSOR_NAME, ItemKind::Edit, "", 102, 6, 110, 14, kField},
    {IDC_STATIC, ItemKind::Label, "&Width (mm):", 9, 27, 90, 8, 0},
    {IDC_SENSOR_WIDTH, ItemKind::Edit, "", 102, 24, 50, 14, kField},
    {IDC_STATIC, ItemKind::Label, "&Height (mm):", 9, 45, 90, 8, 0},
    {IDC_SENSOR_HEIGHT, ItemKind::Edit, "", 102, 42, 50, 14, kField},
    {IDC_STATIC, ItemKind::Label, "Image width (&pixels):", 9, 63, 90, 8, 0},
    {IDC_SENSOR_PIXELS, ItemKind::Edit, "", 102, 60, 50, 14, kField},
    {IDOK, ItemKind::DefPushButton, "OK", 220, 6, 50, 14, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 220, 24, 50, 14, TabStop},
    {IDC_STATIC, ItemKind::Label, "Optional: for a circle of confusion from the pixels.", 9, 80, 203, 8, 0},
};

// Labels and fields are paired here by position alone: a label and its field share the same y, in
// rows 15 units apart from 12 to 102. A new row needs both entries, and the source line at 120 and
// the button at 138 moved down.
constexpr DialogItem kFormatInfoItems[] = {
    {IDC_STATIC, ItemKind::Label, "Camera Name:", 21, 12, 81, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Maker:", 21, 27, 81, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Model:", 21, 42, 81, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Lens Mount:", 21, 57, 81, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Crop Factor:", 21, 72, 81, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Sensor Size (mm):", 21, 87, 81, 8, 0},
    {IDC_STATIC, ItemKind::Label, "Circle of Confusion (mm):", 21, 102, 81, 8, 0},
    {IDC_FORMAT_NAME, ItemKind::Edit, "", 111, 12, 110, 12, kShown},
    {IDC_FORMAT_MAKER, ItemKind::Edit, "", 111, 27, 110, 12, kShown},
    {IDC_FORMAT_MODEL, ItemKind::Edit, "", 111, 42, 110, 12, kShown},
    {IDC_FORMAT_MOUNT, ItemKind::Edit, "", 111, 57, 110, 12, kShown},
    {IDC_FORMAT_CROP_FACTOR, ItemKind::Edit, "", 111, 72, 110, 12, kShown},
    {IDC_FORMAT_SENSOR_SIZE, ItemKind::Edit, "", 111, 87, 110, 12, kShown},
    {IDC_FORMAT_COC, ItemKind::Edit, "", 111, 102, 110, 12, kShown},
    {IDC_FORMAT_SOURCE, ItemKind::Label, "", 21, 120, 200, 8, 0},
    {IDOK, ItemKind::DefPushButton, "OK", 90, 138, 50, 14, TabStop},
};
// clang-format on

// The results and the line that tells why there are none stand without a label.
constexpr ItemName kMoreCamerasNames[] = {
    {IDC_CAMERAS_LIST, "Cameras of the Lens Database"},
    {IDC_CAMERAS_PROBLEM, "Lens Database Problem"},
};
// The source line has no text in the template, so this name is what identifies it.
constexpr ItemName kFormatInfoNames[] = {
    {IDC_FORMAT_SOURCE, "Source of the Data"},
};

} // namespace

// The width follows from the items: the buttons end at 312 + 70 = 382, as does the problem line at
// 9 + 373, which leaves a margin of 9 like the one on the left.
const DialogTemplate kMoreCamerasDialog = {
    IDD_MORE_CAMERAS,  "More Cameras", 391, 206, "MS Sans Serif", 8, kModal, kMoreCamerasItems, {},
    kMoreCamerasNames,
};

// No names are listed because each field has its own label in front of it.
const DialogTemplate kCustomSensorDialog = {
    IDD_CUSTOM_SENSOR, "Custom Sensor", 279, 96, "MS Sans Serif", 8, kModal, kCustomSensorItems,
};

const DialogTemplate kCameraFormatInfoDialog = {
    IDD_CAMERA_FORMAT_INFO,
    "Camera Information",
    241,
    160,
    "MS Sans Serif",
    8,
    kModal,
    kFormatInfoItems,
    {},
    kFormatInfoNames,
};

} // namespace res
