/*
 * Builds a Qt menu bar from a menu template and marks choices in it. LoadMenu keeps only the
 * template's address, so the template must outlive its use here, and it has to come before
 * CreateMenuBar. Each action is named after its command id; CheckMenuRadioItem finds the actions
 * again by those names.
 */
#include "platform/window/Menu.h"

#include "platform/QtText.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QShortcut>

namespace
{

QString CommandName(int id)
{
    return QStringLiteral("command%1").arg(id);
}

void AddItems(QMenu& menu, std::span<const MenuItemTemplate> items, QWidget& window,
              const std::function<void(int id)>& onCommand)
{
    for (const MenuItemTemplate& item : items) {
        // Tested before the id, so that a submenu whose own id is 0 is not taken for a separator.
        if (!item.items.empty()) {
            AddItems(*menu.addMenu(QStringOf(item.text)), item.items, window, onCommand);
            continue;
        }
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QStringOf(item.text));
        action->setObjectName(CommandName(item.id));
        // Each action holds its own copy of the callback, and the connection ends with the window.
        QObject::connect(action, &QAction::triggered, &window,
                         [onCommand, id = item.id] { onCommand(id); });
    }
}

} // namespace

bool CMenu::LoadMenu(const MenuTemplate& menu)
{
    m_template = &menu;
    return true;
}

bool CMenu::CheckMenuRadioItem(int first, int last, int checked)
{
    if (!m_bar)
        return false;
    bool found = false;
    QActionGroup* group = nullptr;
    for (int id = first; id <= last; ++id) {
        QAction* action = m_bar->findChild<QAction*>(CommandName(id));
        // Gaps in the id range are allowed.
        if (!action)
            continue;
        // An exclusive group is what draws the bullet of a choice among several.
        if (!action->actionGroup()) {
            if (!group)
                group = new QActionGroup(m_bar);
            action->setActionGroup(group);
        }
        // Comes first because Qt ignores setChecked on an action that is not checkable.
        action->setCheckable(true);
        action->setChecked(id == checked);
        found = found || id == checked;
    }
    return found;
}

QMenuBar* CMenu::CreateMenuBar(QWidget& window, std::function<void(int id)> onCommand)
{
    if (!m_template)
        return nullptr;
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("menu%1").arg(m_template->id));
    for (const MenuPopupTemplate& popup : m_template->popups)
        AddItems(*bar->addMenu(QStringOf(popup.text)), popup.items, window, onCommand);
    // F10 opens the first menu, as in the desktop's other programs; the arrow keys go on from
    // there.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    // For a bar without menus value(0) gives null instead of reading out of range.
    QObject::connect(f10, &QShortcut::activated, bar,
                     [bar] { bar->setActiveAction(bar->actions().value(0)); });
    m_bar = bar;
    return bar;
}
