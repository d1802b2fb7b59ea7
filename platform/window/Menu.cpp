#include "platform/window/Menu.h"

#include "platform/QtText.h"

#include <QMenuBar>
#include <QShortcut>

bool CMenu::LoadMenu(const MenuTemplate& menu)
{
    m_template = &menu;
    return true;
}

QMenuBar* CMenu::CreateMenuBar(QWidget& window, std::function<void(int id)> onCommand) const
{
    if (!m_template)
        return nullptr;
    auto* bar = new QMenuBar(&window);
    bar->setObjectName(QStringLiteral("menu%1").arg(m_template->id));
    for (const MenuPopupTemplate& popup : m_template->popups) {
        QMenu* menu = bar->addMenu(QStringOf(popup.text));
        for (const MenuItemTemplate& item : popup.items) {
            QAction* action = menu->addAction(QStringOf(item.text));
            action->setObjectName(QStringLiteral("command%1").arg(item.id));
            QObject::connect(action, &QAction::triggered, &window,
                             [onCommand, id = item.id] { onCommand(id); });
        }
    }
    // F10 opens the first menu, as in the desktop's other programs; the arrow keys go on from
    // there.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
    QObject::connect(f10, &QShortcut::activated, bar,
                     [bar] { bar->setActiveAction(bar->actions().value(0)); });
    return bar;
}
