/*
 * Lays out the list print dialog and the two pages that belong to its tab control. The pages are
 * templates of their own in the Child style, without caption or buttons; the outer dialog holds
 * the tab control and the buttons that serve both pages. The page sizes and the places of the
 * outer items depend on each other, so they have to be changed together.
 */
#include "res/Bitmaps.h"
#include "res/Dialogs.h"

namespace res
{
namespace
{

using namespace ItemStyle;
// OwnerDrawFixed leaves the drawing of the entries to the program, in rows of one height; the user
// can only pick a font, not type one.
constexpr unsigned kFontList = DropDownList | OwnerDrawFixed | VScroll | TabStop;
// Unlike the font lists, DropDown also lets the user type a size that is not in the list, so the
// text has to be checked when it is read.
constexpr unsigned kSizeList = DropDown | VScroll | TabStop;
// Header and footer may run over several lines, hence the vertical scroll bar in place of
// AutoHScroll.
constexpr unsigned kLines = Multiline | Border | VScroll | TabStop;
constexpr unsigned kField = AutoHScroll | Border | TabStop;

// clang-format off
constexpr DialogItem kHeadersAndFontsItems[] = {
    {IDC_STATIC, ItemKind::Label, "Header:", 21, 2, 27, 8, 0},
    {IDC_PRINT_HEADER_FONT, ItemKind::ComboBox, "", 50, 2, 135, 83, kFontList},
    {IDC_PRINT_HEADER_SIZE, ItemKind::ComboBox, "", 185, 2, 35, 51, kSizeList},
    {IDC_PRINT_HEADER_TEXT, ItemKind::Edit, "", 50, 17, 170, 30, kLines},
    {IDC_STATIC, ItemKind::EtchedHorz, "", 6, 51, 213, 1, 0},
    {IDC_STATIC, ItemKind::Label, "Content:", 19, 56, 29, 8, 0},
    {IDC_PRINT_CONTENT_FONT, ItemKind::ComboBox, "", 50, 56, 135, 83, kFontList},
    {IDC_PRINT_CONTENT_SIZE, ItemKind::ComboBox, "", 185, 56, 35, 52, kSizeList},
    {IDC_STATIC, ItemKind::Label, "Page format:", 6, 71, 42, 8, 0},
    {IDC_PRINT_PAGE_FORMAT, ItemKind::Edit, "", 50, 71, 170, 14, kField},
    {IDC_STATIC, ItemKind::EtchedHorz, "", 6, 89, 213, 1, 0},
    {IDC_STATIC, ItemKind::Label, "Footer:", 23, 94, 25, 8, 0},
    {IDC_PRINT_FOOTER_FONT, ItemKind::ComboBox, "", 50, 94, 135, 83, kFontList},
    {IDC_PRINT_FOOTER_SIZE, ItemKind::ComboBox, "", 185, 94, 35, 49, kSizeList},
    {IDC_PRINT_FOOTER_TEXT, ItemKind::Edit, "", 50, 109, 170, 30, kLines},
};

// Each font list's label names it; the size lists and the text fields beside and under it go by
// their own names.
constexpr ItemName kHeadersAndFontsNames[] = {
    {IDC_PRINT_HEADER_SIZE, "Header Size"}, {IDC_PRINT_HEADER_TEXT, "Header Text"},
    {IDC_PRINT_CONTENT_SIZE, "Content Size"}, {IDC_PRINT_FOOTER_SIZE, "Footer Size"},
    {IDC_PRINT_FOOTER_TEXT, "Footer Text"},
};

// Each field is followed by the up-down that takes it as its buddy.
constexpr DialogItem kMarginsItems[] = {
    {IDC_STATIC, ItemKind::Picture, "", 61, 32, 61, 78, 0, {}, &kMarginsPageBitmap},
    {IDC_STATIC, ItemKind::Label, "&Top:", 71, 5, 40, 8, 0},
    {IDC_MARGIN_TOP, ItemKind::Edit, "", 71, 15, 40, 14, kField},
    {IDC_MARGIN_TOP_SPIN, ItemKind::UpDown, "", 111, 15, 10, 14, 0},
    {IDC_STATIC, ItemKind::Label, "&Right:", 130, 55, 40, 8, 0},
    {IDC_MARGIN_RIGHT, ItemKind::Edit, "", 130, 65, 40, 14, kField},
    {IDC_MARGIN_RIGHT_SPIN, ItemKind::UpDown, "", 170, 65, 10, 14, 0},
    {IDC_STATIC, ItemKind::Label, "&Left:", 5, 55, 40, 8, 0},
    {IDC_MARGIN_LEFT, ItemKind::Edit, "", 5, 65, 40, 14, kField},
    {IDC_MARGIN_LEFT_SPIN, ItemKind::UpDown, "", 45, 65, 10, 14, 0},
    {IDC_STATIC, ItemKind::Label, "&Bottom:", 71, 110, 40, 8, 0},
    {IDC_MARGIN_BOTTOM, ItemKind::Edit, "", 71, 120, 40, 14, kField},
    {IDC_MARGIN_BOTTOM_SPIN, ItemKind::UpDown, "", 111, 120, 10, 14, 0},
};

// The buttons are plain push buttons: Enter anywhere but on a button is "Print ..".
constexpr DialogItem kListPrintItems[] = {
    {IDC_PRINT_TAB, ItemKind::TabControl, "", 0, 2, 311, 167, TabStop},
    {IDOK, ItemKind::PushButton, "Print ..", 233, 30, 75, 14, TabStop},
    {IDC_PRINTER_SETUP, ItemKind::PushButton, "Printer Setup ..", 233, 51, 75, 15, TabStop},
    {IDCANCEL, ItemKind::PushButton, "Cancel", 233, 71, 75, 14, TabStop},
    {IDC_PRINT_PREVIEW, ItemKind::PushButton, "Preview ..", 233, 92, 75, 14, TabStop},
    {IDC_STATIC, ItemKind::EtchedHorz, "", 226, 20, 84, 1, 0},
    {IDC_STATIC, ItemKind::EtchedVert, "", 229, 18, 1, 148, 0},
};
// clang-format on

} // namespace

// At 226 units the page ends just left of the outer dialog's vertical line at 229 and its buttons
// at 233. The empty braces hold the place of the anchors, so that the names land in the member
// after them.
const DialogTemplate kListPrintPage1Dialog = {
    IDD_LIST_PRINT_PAGE1,
    "",
    226,
    140,
    "MS Sans Serif",
    8,
    DialogStyle::Child,
    kHeadersAndFontsItems,
    {},
    kHeadersAndFontsNames,
};

// The same size as the first page, since both take the same room in the tab control. Anchors and
// names are left out: each margin field follows its own label.
const DialogTemplate kListPrintPage2Dialog = {
    IDD_LIST_PRINT_PAGE2, "", 226, 140, "MS Sans Serif", 8, DialogStyle::Child, kMarginsItems,
};

// The tab control takes nearly the whole dialog, 311 of 312 units across and down to 2 + 167 = 169
// of 170, so the buttons lie over its right part. The frame is not resizable, which is why no
// anchors are given.
const DialogTemplate kListPrintSetupDialog = {
    IDD_LIST_PRINT_SETUP,
    "List Print",
    312,
    170,
    "MS Sans Serif",
    8,
    DialogStyle::Caption | DialogStyle::SysMenu | DialogStyle::ModalFrame,
    kListPrintItems,
};

} // namespace res
