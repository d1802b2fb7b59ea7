/*
 * Gives Qt's accessibility layer interfaces of its own for link labels, combo boxes and widgets
 * marked as drawn. InstallAccessibleItems registers AccessibleItemFor, which picks the interface
 * by class name. The interfaces ask the widget at each query, so they follow its present text and
 * state, and their actions work the widget directly.
 */
#include "platform/dialog/AccessibleItems.h"

#include "platform/controls/LinkLabel.h"
#include "platform/dialog/DialogItems.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace
{

// A link label seen as a link, named by its text, with pressing as its one action.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        // A name set on the widget goes before the label's text, and the other kinds of text are
        // left to Qt.
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        // The mark of a shortcut letter is not part of the name: "&Home" is read as "Home".
        return Label()->text().remove(QLatin1Char('&'));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Label()->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    LinkLabel* Label() const { return static_cast<LinkLabel*>(widget()); }
};

// A drop-down list named by its label, its current entry as its value; its children are the
// list it drops down and, where one can type, its field.
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            // Without a name of its own the list goes by its current entry.
            return Value();
        case QAccessible::Value:
            return Value();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        state.editable = Combo()->isEditable();
        return state;
    }

    // The list is child 0 and the field, present only in an editable box, child 1. This count,
    // child and indexOfChild must keep to the same order.
    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Children are told apart by their objects, as the interface passed in need not be the one
        // child returned.
        if (child->object() == Combo()->view())
            return 0;
        if (Combo()->lineEdit() && child->object() == Combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        // Both actions toggle the list: it closes when open and drops down when closed.
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QString Value() const
    {
        // In an editable box the value is what the field holds, which may be no entry of the list.
        return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
    }
};

// Asked for each class of an object, most derived first, before Qt's own interfaces.
QAccessibleInterface* AccessibleItemFor(const QString& className, QObject* object)
{
    // Qt goes from the object's own class up through its bases, so a class derived from LinkLabel
    // or QComboBox gets here too when its own name finds no interface. The name being that of the
    // object's class or a base is what makes the casts valid.
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    if (className == QLatin1String(QComboBox::staticMetaObject.className()))
        return new ComboBoxAccessible(static_cast<QComboBox*>(object));
    // Other widgets also come by under the name QWidget, so the property has to single out the
    // drawn ones; null leaves the rest to Qt.
    if (className == QLatin1String(QWidget::staticMetaObject.className()) &&
        object->property(kDrawnItemProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleItems()
{
    // The initialiser of a static runs on the first call only. The comma gives it a value, as
    // installFactory returns none.
    static const bool installed = (QAccessible::installFactory(AccessibleItemFor), true);
    Q_UNUSED(installed);
}
