#pragma once

// A context menu: a column of commands shown at a point until the user picks one or closes it.

#include "platform/Types.h"
#include "platform/window/Menu.h"

#include <functional>
#include <span>

class CWnd;

// Shows `items` at `point` on the screen over `owner` and waits; the id of the item picked, 0
// when none was. An item whose id is 0 is a separator.
int TrackPopupMenu(std::span<const MenuItemTemplate> items, CPoint point, CWnd* owner);

// Test seam: while set, a context menu is not shown; the hook gets its items and answers the id
// the user would pick (or 0). An empty hook shows menus again.
using PopupMenuHook = std::function<int(std::span<const MenuItemTemplate> items)>;
void SetPopupMenuHook(PopupMenuHook hook);
