/*
 * Shows a context menu and blocks until it closes, carrying each command's id in its action's
 * data; a hook, when set, answers instead.
 */
#include "platform/window/PopupMenu.h"

#include "platform/QtText.h"
#include "platform/window/Wnd.h"

#include <QMenu>

namespace
{

PopupMenuHook& Hook()
{
    static PopupMenuHook hook;
    return hook;
}

} // namespace

int TrackPopupMenu(std::span<const MenuItemTemplate> items, CPoint point, CWnd* owner)
{
    if (Hook())
        return Hook()(items);
    QMenu menu(owner ? owner->GetSafeHwnd() : nullptr);
    for (const MenuItemTemplate& item : items) {
        if (item.id == 0)
            menu.addSeparator();
        else
            menu.addAction(QStringOf(item.text))->setData(item.id);
    }
    const QAction* picked = menu.exec(QPoint(point.x, point.y));
    // Null means nothing was picked; 0 can stand for that because no command has it.
    return picked ? picked->data().toInt() : 0;
}

void SetPopupMenuHook(PopupMenuHook hook)
{
    Hook() = std::move(hook);
}
