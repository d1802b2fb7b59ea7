#pragma once

// Menus as data (res/ describes them) and the menu object a window shows. Choosing an item sends
// its id to the window's message map as Notify::Command. A '&' in a text marks the letter that
// chooses it with Alt (in the menu bar) or alone (in an open menu) and is not shown; F10 opens
// the first menu.

#include <functional>
#include <span>
#include <string_view>

class QMenuBar;
class QWidget;

// An item with `items` opens a submenu of them; any other item whose id is 0 is a separator.
struct MenuItemTemplate {
    std::string_view text;
    int id;
    std::span<const MenuItemTemplate> items = {};
};

struct MenuPopupTemplate {
    std::string_view text;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    int id;
    std::span<const MenuPopupTemplate> popups;
};

class CMenu
{
public:
    bool LoadMenu(const MenuTemplate& menu);

    // Shows the items `first` … `last` as one group of choices with `checked` chosen (a bullet
    // beside it, none beside the others). False when the menu bar has no item `checked`.
    // Only while the menu bar's window is open.
    bool CheckMenuRadioItem(int first, int last, int checked);

    // Inside the platform: the menu bar for `window`; choosing an item calls `onCommand` with
    // its id.
    QMenuBar* CreateMenuBar(QWidget& window, std::function<void(int id)> onCommand);

private:
    const MenuTemplate* m_template = nullptr;
    QMenuBar* m_bar = nullptr; // lives as long as its window
};
