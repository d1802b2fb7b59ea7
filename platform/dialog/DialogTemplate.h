#pragma once

// Dialog templates as data: what res/ describes and CDialog builds a window from. Positions and
// sizes are dialog units: a quarter of the template font's average character width
// horizontally, an eighth of its height vertically, so layouts scale with the font and screen.

#include "platform/Types.h"

#include <span>
#include <string_view>

class CDC;

// The id of dialog items nobody refers to (labels, lines).
inline constexpr int IDC_STATIC = -1;

enum class ItemKind {
    PushButton,
    DefPushButton, // the button Enter presses when the focus is on no other button
    CheckBox,      // a box the user ticks; each click by the user notifies Notify::Clicked
    Label,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    TabControl, // a row of tabs over a pane that holds the program's pages (CTabCtrl)
    UpDown,     // two arrows that step the integer shown in the item just before it (an edit),
                // which also steps with the Up and Down keys (CSpinButtonCtrl)
    EtchedHorz, // an engraved line across the item's rectangle
    EtchedVert, // and one down it
    Picture,    // the item's bitmap, drawn into the item's rectangle
    ProgressBar,
    Animation, // plays a clip of the program's resources (CAnimateCtrl), on a clear background
    Drawn,     // a picture the bound control object paints (its OnPaint, through CPaintDC)
};

// Item styles, combined with |.
namespace ItemStyle
{
inline constexpr unsigned TabStop = 1u << 0;
inline constexpr unsigned Border = 1u << 1;
inline constexpr unsigned ReadOnly = 1u << 2;
inline constexpr unsigned AutoHScroll = 1u << 3;
inline constexpr unsigned Notify = 1u << 4;       // labels: send Clicked
inline constexpr unsigned DropDownList = 1u << 5; // combo box without typing
inline constexpr unsigned DropDown = 1u << 6;     // combo box with an editable field
inline constexpr unsigned VScroll = 1u << 7;
inline constexpr unsigned MultipleSel = 1u << 8; // list box: a click toggles an entry
inline constexpr unsigned NoIntegralHeight = 1u << 9;
inline constexpr unsigned AlignRight = 1u << 10;
inline constexpr unsigned AlignCenter = 1u << 11;
inline constexpr unsigned Multiline = 1u << 12;      // edit: lines of text; Enter starts a new one
inline constexpr unsigned OwnerDrawFixed = 1u << 13; // combo box: items of one height, measured
                                                     // and drawn by the bound CComboBox
inline constexpr unsigned ReportView = 1u << 14;
inline constexpr unsigned AutoPlay = 1u << 15; // animation: a clip plays for ever once opened
inline constexpr unsigned CenterImage = 1u << 17;
} // namespace ItemStyle

// A bitmap of the program's resources, for a picture item. It is drawn into the item's rectangle
// whenever the item paints, so it stays sharp at any scale and takes the desktop's colours.
struct BitmapResource {
    int id;
    void (*draw)(CDC& dc, const CRect& area);
};

struct DialogItem {
    int id;
    ItemKind kind;
    std::string_view text;
    int x, y, cx, cy;
    unsigned style;
    std::span<const std::string_view> initialItems = {}; // a combo box's first entries
    const BitmapResource* bitmap = nullptr;              // a picture's bitmap
};

// Dialog styles, combined with |.
namespace DialogStyle
{
inline constexpr unsigned Caption = 1u << 0;
inline constexpr unsigned SysMenu = 1u << 1;
inline constexpr unsigned ModalFrame = 1u << 2;
inline constexpr unsigned AppWindow = 1u << 3;  // shown in the task bar
inline constexpr unsigned ToolWindow = 1u << 4; // small caption, never in the task bar
// A page inside another window (CDialog::Create's parent), placed and shown by the program; Enter
// and Escape go on to the dialog around it.
inline constexpr unsigned Child = 1u << 5;
// A frame the user can drag to make the dialog larger (never smaller than its template); the
// items follow the new size as the template's anchors say.
inline constexpr unsigned Resizable = 1u << 6;
} // namespace DialogStyle

// How an item of a resizable dialog follows the dialog's size: the edges named keep their
// distance to the dialog's right or bottom edge, the others keep theirs to its left or top edge.
namespace Anchor
{
inline constexpr unsigned GrowRight = 1u << 0;             // the right edge follows
inline constexpr unsigned MoveRight = 1u << 1 | GrowRight; // and so does the left edge
inline constexpr unsigned GrowDown = 1u << 2;              // the bottom edge follows
inline constexpr unsigned MoveDown = 1u << 3 | GrowDown;   // and so does the top edge
} // namespace Anchor

// The anchors of the item `id`. Items a template names no anchors for stay where they are.
struct ItemAnchor {
    int id;
    unsigned edges;
};

// The name of the item `id` for screen readers, where no label stands beside or above it, where
// a nearer label names something else, or where its own text says too little: the text of the
// label that names it (which then takes it as its buddy), or a name of its own.
struct ItemName {
    int id;
    std::string_view name;
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int cx, cy;
    std::string_view fontFace;
    int fontPoints;
    unsigned style;
    std::span<const DialogItem> items;
    std::span<const ItemAnchor> anchors = {}; // for a Resizable dialog
    std::span<const ItemName> names = {};
};
