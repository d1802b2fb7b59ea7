#include "platform/dialog/DialogWindow.h"

#include "platform/QtText.h"
#include "platform/dialog/AccessibleItems.h"
#include "platform/dialog/AnchoredItems.h"
#include "platform/dialog/ItemNames.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowHook.h"
#include "platform/window/WindowTree.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace
{

// The template's face, where the desktop has it; the old dialog face becomes the desktop's
// general sans-serif face at the same size.
QFont TemplateFont(std::string_view face, int points)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (face != "MS Sans Serif" && face != "MS Shell Dlg" && !face.empty())
        font.setFamily(QStringOf(face));
    font.setPointSize(points);
    return font;
}

DialogUnits UnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

Qt::WindowFlags FlagsOf(unsigned style)
{
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    flags |= (style & DialogStyle::ToolWindow) ? Qt::Tool : Qt::Dialog;
    if (style & DialogStyle::Caption)
        flags |= Qt::WindowTitleHint;
    if (style & DialogStyle::SysMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

DialogWindow::DialogWindow(CDialog& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, FlagsOf(dialogTemplate.style)), m_owner(owner), m_style(dialogTemplate.style),
      m_layout(new QVBoxLayout(this))
{
    InstallAccessibleItems();
    const QFont font = TemplateFont(dialogTemplate.fontFace, dialogTemplate.fontPoints);
    setFont(font);
    m_items.client = new QWidget(this);
    m_items.units = UnitsOf(font);
    m_items.notify = [this](QWidget* item, int id, ::Notify code) { Notify(item, id, code); };
    setWindowTitle(QStringOf(dialogTemplate.caption));
    setObjectName(QStringLiteral("dialog%1").arg(dialogTemplate.id));
    // A dialog takes input even over an owner that is disabled (while a print job runs).
    setEnabled(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_items.client->setObjectName(WindowTree::kClientAreaName);
    m_templateSize = {m_items.units.X(dialogTemplate.cx), m_items.units.Y(dialogTemplate.cy)};
    AnchoredItems* anchoredItems = nullptr;
    if (m_style & DialogStyle::Resizable) {
        m_layout->setSizeConstraint(QLayout::SetMinimumSize);
        m_items.client->setMinimumSize(m_templateSize);
        m_layout->addWidget(m_items.client);
        anchoredItems = new AnchoredItems(*m_items.client, m_templateSize);
        setSizeGripEnabled(true);
    } else {
        m_layout->setSizeConstraint(QLayout::SetFixedSize);
        m_items.client->setFixedSize(m_templateSize);
        m_layout->addWidget(m_items.client, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    if (IsChild()) {
        // The program places the page where it belongs and shows it when its turn comes.
        setWindowFlags(Qt::Widget);
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
        hide();
    }
    std::vector<QWidget*> widgets;
    widgets.reserve(dialogTemplate.items.size());
    for (const DialogItem& item : dialogTemplate.items) {
        QWidget* widget = CreateDialogItem(m_items, item);
        widgets.push_back(widget);
        const auto anchor = std::ranges::find(dialogTemplate.anchors, item.id, &ItemAnchor::id);
        if (anchoredItems && anchor != dialogTemplate.anchors.end())
            anchoredItems->Add(widget, anchor->edges);
    }
    NameItems(dialogTemplate, widgets);
}

// The items go first, while the host they notify through is still whole: whatever an item does
// as it goes finds its dialog there.
DialogWindow::~DialogWindow()
{
    delete m_items.client;
}

void DialogWindow::SetMenuBar(QMenuBar* menuBar)
{
    m_layout->setMenuBar(menuBar);
}

void DialogWindow::Notify(QWidget* item, int id, ::Notify code)
{
    if (CWnd* control = WindowHook::WindowOf(item); control && control->OnChildNotify(code))
        return;
    m_owner.OnCmdMsg(id, code);
}

QPushButton* DialogWindow::DefaultButton() const
{
    for (QPushButton* button :
         m_items.client->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->property(kDefaultButtonProperty).toBool())
            return button;
    }
    return nullptr;
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // A page's keys go on to the dialog it lies in, which answers Enter and Escape.
    if (IsChild()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
        } else if (QPushButton* defaultButton = DefaultButton();
                   defaultButton && defaultButton->isEnabled()) {
            defaultButton->click();
        } else {
            m_owner.OnCmdMsg(IDOK, ::Notify::Clicked);
        }
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        m_owner.OnCmdMsg(IDCANCEL, ::Notify::Clicked);
        return;
    }
    QDialog::keyPressEvent(event);
}

// The close box and Alt+F4 cancel the dialog; whether it closes is the dialog's decision.
void DialogWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_owner.OnCmdMsg(IDCANCEL, ::Notify::Clicked);
}

void DialogWindow::reject()
{
    m_owner.OnCmdMsg(IDCANCEL, ::Notify::Clicked);
}
