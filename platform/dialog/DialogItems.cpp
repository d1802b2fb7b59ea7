#include "platform/dialog/DialogItems.h"

#include "platform/QtText.h"
#include "platform/controls/AnimationView.h"
#include "platform/controls/LinkLabel.h"
#include "platform/controls/ListBoxModel.h"
#include "platform/controls/ListBoxView.h"
#include "platform/controls/OwnerDrawComboBox.h"
#include "platform/controls/ProgressBar.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/UpDownControl.h"
#include "platform/draw/PainterDC.h"
#include "platform/list/ListCtrl.h"
#include "platform/list/ListView.h"
#include "platform/window/WindowTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

namespace
{

// The notifications Qt has no signal for come from the items' own event handling, as they did
// from the controls' own window procedures: a control bound to the item sees the event first, and
// its default processing (CWnd::Default) is what sends the notification.

// An edit field: losing and getting the keyboard focus are Notify::KillFocus and SetFocus. The
// focus moving to a popup (a menu, a list dropping down) is neither, as it stays with the field.
class NotifyingLineEdit : public QLineEdit
{
public:
    NotifyingLineEdit(const QString& text, const DialogItemHost& host, int id)
        : QLineEdit(text, host.client), m_host(host), m_id(id)
    {
        // Only the user's typing is a change, not a text the program sets.
        QObject::connect(this, &QLineEdit::textEdited, host.client,
                         [this] { m_host.notify(this, m_id, Notify::Change); });
    }

protected:
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            m_host.notify(this, m_id, Notify::KillFocus);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            m_host.notify(this, m_id, Notify::SetFocus);
    }

private:
    const DialogItemHost& m_host;
    int m_id;
};

// A picture item: its bitmap, drawn anew at each paint.
class PictureItem : public QWidget
{
public:
    PictureItem(const DialogItemHost& host, const BitmapResource* bitmap)
        : QWidget(host.client), m_bitmap(bitmap)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_bitmap)
            return;
        PainterDC dc(*this, font());
        m_bitmap->draw(dc, {0, 0, width(), height()});
    }

private:
    const BitmapResource* m_bitmap;
};

QWidget* CreateButton(const DialogItemHost& host, const DialogItem& item)
{
    auto* button = new QPushButton(QStringOf(item.text), host.client);
    // Enter is the dialog's business (DialogWindow::keyPressEvent), not Qt's default buttons.
    button->setAutoDefault(false);
    button->setProperty(kDefaultButtonProperty, item.kind == ItemKind::DefPushButton);
    QObject::connect(button, &QPushButton::clicked, host.client,
                     [&host, button, id = item.id] { host.notify(button, id, Notify::Clicked); });
    return button;
}

QWidget* CreateCheckBox(const DialogItemHost& host, const DialogItem& item)
{
    auto* box = new QCheckBox(QStringOf(item.text), host.client);
    QObject::connect(box, &QCheckBox::clicked, host.client,
                     [&host, box, id = item.id] { host.notify(box, id, Notify::Clicked); });
    return box;
}

QWidget* CreateLabel(const DialogItemHost& host, const DialogItem& item)
{
    QLabel* label = nullptr;
    if (item.style & ItemStyle::Notify) {
        auto* link = new LinkLabel(QStringOf(item.text), host.client);
        QObject::connect(link, &LinkLabel::clicked, host.client,
                         [&host, link, id = item.id] { host.notify(link, id, Notify::Clicked); });
        label = link;
    } else {
        label = new QLabel(QStringOf(item.text), host.client);
    }
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment alignment = Qt::AlignTop;
    alignment |= (item.style & ItemStyle::AlignRight)    ? Qt::AlignRight
                 : (item.style & ItemStyle::AlignCenter) ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
    if (item.style & ItemStyle::CenterImage)
        alignment = (alignment & ~Qt::AlignTop) | Qt::AlignVCenter;
    label->setAlignment(alignment);
    return label;
}

// Lines of text. Tab moves on to the next item, as it does from any other.
QWidget* CreateMultilineEdit(const DialogItemHost& host, const DialogItem& item)
{
    auto* edit = new QPlainTextEdit(host.client);
    WindowTree::SetText(edit, QStringOf(item.text));
    edit->setTabChangesFocus(true);
    edit->setFrameShape((item.style & ItemStyle::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setVerticalScrollBarPolicy((item.style & ItemStyle::VScroll) ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

QWidget* CreateEdit(const DialogItemHost& host, const DialogItem& item)
{
    if (item.style & ItemStyle::Multiline)
        return CreateMultilineEdit(host, item);
    auto* edit = new NotifyingLineEdit(QStringOf(item.text), host, item.id);
    edit->setFrame(item.style & ItemStyle::Border);
    if (item.style & ItemStyle::ReadOnly) {
        edit->setReadOnly(true);
        // Read-only fields sit on the dialog's face, as a value shown rather than asked for.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    if (item.style & ItemStyle::AlignRight)
        edit->setAlignment(Qt::AlignRight);
    return edit;
}

QWidget* CreateComboBox(const DialogItemHost& host, const DialogItem& item)
{
    QComboBox* combo = (item.style & ItemStyle::OwnerDrawFixed) ? new OwnerDrawComboBox(host.client)
                                                                : new QComboBox(host.client);
    combo->setEditable(item.style & ItemStyle::DropDown);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The field takes what is typed as it is: a typed "1" must not become an entry "10.0".
    if (combo->isEditable())
        combo->setCompleter(nullptr);
    for (std::string_view text : item.initialItems)
        combo->addItem(QStringOf(text));
    combo->setCurrentIndex(-1); // a list starts without selection
    // Only a choice by the user is a selection change, not one made by the program.
    QObject::connect(combo, &QComboBox::activated, host.client,
                     [&host, combo, id = item.id] { host.notify(combo, id, Notify::SelChange); });
    return combo;
}

QWidget* CreateListBox(const DialogItemHost& host, const DialogItem& item)
{
    auto* list = new ListBoxView(host.client);
    list->setModel(new ListBoxModel(list));
    list->setUniformItemSizes(true); // a hundred thousand entries lay out at once
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode((item.style & ItemStyle::MultipleSel)
                               ? QAbstractItemView::MultiSelection
                               : QAbstractItemView::SingleSelection);
    list->setFrameShape((item.style & ItemStyle::Border) ? QFrame::StyledPanel : QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QObject::connect(list, &ListBoxView::SelectionChangedByUser, host.client,
                     [&host, list, id = item.id] { host.notify(list, id, Notify::SelChange); });
    return list;
}

// A list view (report view): rows of cells under column headings, for a CListCtrl to bind.
QWidget* CreateListView(const DialogItemHost& host, const DialogItem& item)
{
    auto* list = new ListView(host.client);
    UINT style = list->Style() | WS_CHILD | WS_VISIBLE;
    if (item.style & ItemStyle::ReportView)
        style |= LVS_REPORT;
    if (item.style & ItemStyle::Border)
        style |= WS_BORDER;
    if (item.style & ItemStyle::TabStop)
        style |= WS_TABSTOP;
    list->SetStyle(style);
    QObject::connect(list, &QAbstractItemView::doubleClicked, host.client,
                     [&host, list, id = item.id] { host.notify(list, id, Notify::DblClick); });
    return list;
}

QWidget* CreateAnimation(const DialogItemHost& host, const DialogItem& item)
{
    return new AnimationView((item.style & ItemStyle::AutoPlay) != 0, host.client);
}

// Only the user's choice of a tab tells the dialog, as TabControl keeps the program's quiet.
QWidget* CreateTabControl(const DialogItemHost& host, const DialogItem& item)
{
    auto* tabs = new TabControl(host.client);
    // A tab control takes the focus when a tab is clicked; from the keyboard with the tab stop.
    tabs->Bar()->setFocusPolicy((item.style & ItemStyle::TabStop) ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
    QObject::connect(tabs->Bar(), &QTabBar::currentChanged, host.client,
                     [&host, tabs, id = item.id] { host.notify(tabs, id, Notify::SelChange); });
    return tabs;
}

QWidget* CreateEtchedLine(const DialogItemHost& host, QFrame::Shape shape)
{
    auto* line = new QFrame(host.client);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QWidget* CreateWidget(const DialogItemHost& host, const DialogItem& item, QWidget* previous)
{
    switch (item.kind) {
    case ItemKind::PushButton:
    case ItemKind::DefPushButton:
        return CreateButton(host, item);
    case ItemKind::CheckBox:
        return CreateCheckBox(host, item);
    case ItemKind::Label:
        return CreateLabel(host, item);
    case ItemKind::Edit:
        return CreateEdit(host, item);
    case ItemKind::ComboBox:
        return CreateComboBox(host, item);
    case ItemKind::ListBox:
        return CreateListBox(host, item);
    case ItemKind::ListView:
        return CreateListView(host, item);
    case ItemKind::ProgressBar:
        return new ProgressBar(host.client);
    case ItemKind::Animation:
        return CreateAnimation(host, item);
    case ItemKind::TabControl:
        return CreateTabControl(host, item);
    case ItemKind::UpDown:
        return new UpDownControl(host.client, qobject_cast<QLineEdit*>(previous));
    case ItemKind::EtchedHorz:
        return CreateEtchedLine(host, QFrame::HLine);
    case ItemKind::EtchedVert:
        return CreateEtchedLine(host, QFrame::VLine);
    case ItemKind::Picture:
        return new PictureItem(host, item.bitmap);
    case ItemKind::Drawn: {
        auto* picture = new QWidget(host.client);
        picture->setProperty(kDrawnItemProperty, true);
        // A picture the user works with from the keyboard is a tab stop.
        if (item.style & ItemStyle::TabStop)
            picture->setFocusPolicy(Qt::StrongFocus);
        return picture;
    }
    }
    return nullptr; // every kind is handled above
}

// The item created last, before the one being created.
QWidget* PreviousItem(const DialogItemHost& host)
{
    const QList<QWidget*> items = host.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return items.isEmpty() ? nullptr : items.last();
}

} // namespace

QWidget* CreateDialogItem(const DialogItemHost& host, const DialogItem& item)
{
    QWidget* widget = CreateWidget(host, item, PreviousItem(host));
    widget->setProperty(WindowTree::kItemIdProperty, item.id);
    if (item.id != IDC_STATIC)
        widget->setObjectName(QStringLiteral("item%1").arg(item.id));
    // Items without a tab stop take the focus only when clicked.
    if (widget->focusPolicy() != Qt::NoFocus && !(item.style & ItemStyle::TabStop))
        widget->setFocusPolicy(Qt::ClickFocus);
    const DialogUnits& units = host.units;
    const int x = units.X(item.x);
    const int y = units.Y(item.y);
    WindowTree::Move(widget, {x, y, x + units.X(item.cx), y + units.Y(item.cy)});
    return widget;
}
