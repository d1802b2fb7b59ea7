#pragma once

// Menus as data (res/ describes them) and the menu object a window shows. Choosing an item sends
// its id to the window's message map as Notify::Command.

#include <span>
#include <string_view>

class DialogWindow;
class QMenuBar;

struct MenuItemTemplate {
    std::string_view text;
    int id;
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

    // Inside the platform: the menu bar for a window.
    QMenuBar* CreateMenuBar(DialogWindow& window) const;

private:
    const MenuTemplate* m_template = nullptr;
};
