#include "platform/window/Menu.h"

#include <QMenuBar>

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
        QMenu* menu = bar->addMenu(
            QString::fromUtf8(popup.text.data(), static_cast<qsizetype>(popup.text.size())));
        for (const MenuItemTemplate& item : popup.items) {
            QAction* action = menu->addAction(
                QString::fromUtf8(item.text.data(), static_cast<qsizetype>(item.text.size())));
            action->setObjectName(QStringLiteral("command%1").arg(item.id));
            QObject::connect(action, &QAction::triggered, &window,
                             [onCommand, id = item.id] { onCommand(id); });
        }
    }
    return bar;
}
