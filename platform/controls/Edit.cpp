/*
 * Puts the edit control's calls and handlers on top of a QLineEdit. Clipboard keys, the context
 * menu, drops and input methods are led to the On... handlers, whose standard versions go on to
 * Default... methods or Default(); the Default... methods do the work on the widget.
 * PreSubclassWindow sets up the menu and the filter for drops and input methods, so these routes
 * exist only once the control is bound. The text, selection and undo history live in the QLineEdit
 * alone, and most calls do nothing without one.
 */
#include "platform/controls/Edit.h"

#include "platform/QtText.h"
#include "platform/window/WindowHook.h"
#include "platform/window/WindowTree.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <functional>

namespace
{

QLineEdit* LineEditOf(HWND window)
{
    return qobject_cast<QLineEdit*>(window);
}

// The Qt key of a virtual key that an edit handles on its key-down alone; Key_unknown for others.
Qt::Key QtKeyOf(UINT virtualKey)
{
    // Only keys that act without producing a character are listed, since SendKeyDown builds its
    // event without any text.
    switch (virtualKey) {
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_RIGHT:
        return Qt::Key_Right;
    default:
        return Qt::Key_unknown;
    }
}

// Hands the events that bring text without a key (drops, input methods) to the edit's handlers;
// the window hook sees keys, mouse, paint and focus only.
class TextInputFilter : public QObject
{
public:
    TextInputFilter(QObject* parent, std::function<bool(QEvent&)> dispatch)
        : QObject(parent), m_dispatch(std::move(dispatch))
    {
    }

protected:
    // True from the dispatcher keeps the event from the edit itself; false lets it through.
    bool eventFilter(QObject*, QEvent* event) override { return m_dispatch(*event); }

private:
    std::function<bool(QEvent&)> m_dispatch;
};

} // namespace

bool CEdit::Create(UINT style, const CRect& rect, CWnd* parent, UINT id)
{
    // An object that is bound already must not take a second widget, and the new one needs a
    // parent window to lie in.
    if (GetSafeHwnd() || !parent || !parent->GetSafeHwnd())
        return false;
    auto* edit = new QLineEdit(WindowTree::ClientArea(parent->GetSafeHwnd()));
    edit->setProperty(WindowTree::kItemIdProperty, static_cast<int>(id));
    edit->setFrame(style & WS_BORDER);
    // ES_RIGHT wins when both alignment flags are set.
    const Qt::Alignment alignment = (style & ES_RIGHT)    ? Qt::AlignRight
                                    : (style & ES_CENTER) ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
    edit->setAlignment(alignment | Qt::AlignVCenter);
    WindowTree::Move(edit, rect);
    edit->setVisible(style & WS_VISIBLE);
    // Binding comes last, after the widget has its place, looks and visibility.
    return SubclassWindow(edit);
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd())) {
        // QLineEdit gives -1 as the start when nothing is selected, so the caret position stands
        // for both ends instead.
        if (edit->hasSelectedText()) {
            start = static_cast<int>(edit->selectionStart());
            end = static_cast<int>(edit->selectionEnd());
        } else {
            start = end = static_cast<int>(edit->cursorPosition());
        }
    }
}

void CEdit::SetSel(int start, int end, bool)
{
    QLineEdit* edit = LineEditOf(GetSafeHwnd());
    if (!edit)
        return;
    const int length = static_cast<int>(edit->text().size());
    start = std::clamp(start, 0, length);
    // A negative end means the end of the text: 0 and -1 on "hello" select 0 to 5. The start has
    // no such meaning and is clamped to 0.
    end = end < 0 ? length : std::clamp(end, 0, length);
    // The caret goes to the end that was named last, as in the edit-control message.
    edit->setSelection(start, end - start);
    if (start == end)
        edit->setCursorPosition(start);
}

void CEdit::ReplaceSel(std::string_view text, bool canUndo)
{
    QLineEdit* edit = LineEditOf(GetSafeHwnd());
    if (!edit)
        return;
    const QString replacement = QStringOf(text);
    if (canUndo) {
        // Replaces the selection, or inserts at the caret, as a step the user can undo.
        edit->insert(replacement);
        return;
    }
    int start = 0;
    int end = 0;
    GetSel(start, end);
    QString content = edit->text();
    content.replace(start, end - start, replacement);
    // Setting the whole text clears Qt's undo history, as wanted here, but also sends the caret to
    // the end, so it is put back behind the replacement. In "abcdef" with 2 to 4 selected, "XYZ"
    // gives "abXYZef" and the caret goes to 5.
    edit->setText(content);
    edit->setCursorPosition(start + static_cast<int>(replacement.size()));
}

bool CEdit::SetReadOnly(bool readOnly)
{
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd())) {
        edit->setReadOnly(readOnly);
        return true;
    }
    return false;
}

bool CEdit::IsReadOnly() const
{
    const QLineEdit* edit = LineEditOf(GetSafeHwnd());
    return edit && edit->isReadOnly();
}

// The keys in OnKeyDown and the menu call this handler and the four below rather than the
// Default... methods, so both take the same path.
void CEdit::OnCut()
{
    DefaultCut();
}
void CEdit::OnCopy()
{
    DefaultCopy();
}
void CEdit::OnPaste()
{
    DefaultPaste();
}
void CEdit::OnClear()
{
    DefaultClear();
}
void CEdit::OnUndo()
{
    DefaultUndo();
}

void CEdit::OnDrop()
{
    Default();
}

void CEdit::OnImeComposition()
{
    Default();
}

// QLineEdit's cut and paste slots change even a read-only edit; its keys do not.
void CEdit::DefaultCut()
{
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd()); edit && !edit->isReadOnly())
        edit->cut();
}

void CEdit::DefaultCopy()
{
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd()))
        edit->copy();
}

void CEdit::DefaultPaste()
{
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd()); edit && !edit->isReadOnly())
        edit->paste();
}

void CEdit::DefaultClear()
{
    // Removes the selection or, without one, the character after the caret.
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd()); edit && !edit->isReadOnly())
        edit->del();
}

void CEdit::DefaultUndo()
{
    if (QLineEdit* edit = LineEditOf(GetSafeHwnd()))
        edit->undo();
}

void CEdit::OnKeyDown(UINT virtualKey, UINT, UINT)
{
    // The modifiers must match exactly: Ctrl+Shift+Insert is neither paste nor copy and goes to
    // Default().
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (virtualKey == VK_INSERT && modifiers == Qt::ShiftModifier)
        OnPaste();
    else if (virtualKey == VK_INSERT && modifiers == Qt::ControlModifier)
        OnCopy();
    else if (virtualKey == VK_DELETE && modifiers == Qt::ShiftModifier)
        OnCut();
    else
        Default();
}

void CEdit::PreSubclassWindow()
{
    QLineEdit* edit = LineEditOf(GetSafeHwnd());
    if (!edit)
        return;
    // With this policy Qt asks for a menu by signal instead of opening its own, whose actions
    // would bypass the On... handlers.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The subclass context is both the receiver of this connection and the parent of the filter
    // below, so both lambdas, which hold this object's address, are dropped when that context is
    // destroyed.
    QObject::connect(edit, &QWidget::customContextMenuRequested, SubclassContext(),
                     [this](const QPoint& position) {
                         ShowContextMenu({position.x(), position.y()});
                     });
    edit->installEventFilter(new TextInputFilter(
        SubclassContext(), [this](QEvent& event) { return DispatchTextInput(event); }));
}

bool CEdit::DispatchTextInput(QEvent& event)
{
    switch (event.type()) {
    case QEvent::Drop:
        WindowEvents::Dispatch(*this, event, [this] { OnDrop(); });
        // The handler has decided what happens to the event; returning false would let the edit
        // process it once more.
        return true;
    case QEvent::InputMethod:
        WindowEvents::Dispatch(*this, event, [this] { OnImeComposition(); });
        return true;
    default:
        return false;
    }
}

void CEdit::SendKeyDown(UINT virtualKey)
{
    const Qt::Key key = QtKeyOf(virtualKey);
    // Keys that QtKeyOf does not know are dropped silently.
    if (!GetSafeHwnd() || key == Qt::Key_unknown)
        return;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    // Sent as one press without flags, through the same OnKeyDown that real keys reach.
    WindowEvents::Dispatch(*this, event, [&] { OnKeyDown(virtualKey, 1, 0); });
}

void CEdit::ShowContextMenu(CPoint point)
{
    QLineEdit* edit = LineEditOf(GetSafeHwnd());
    if (!edit)
        return;
    edit->setFocus(Qt::MouseFocusReason);
    // Read before the menu opens, as the entries are enabled once and not updated while it shows.
    const bool editable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText();
    QMenu menu(edit);
    // The labels are looked up in QLineEdit's own translation context, so Qt's translations apply
    // to them.
    menu.addAction(QLineEdit::tr("&Undo"), [this] { OnUndo(); })
        ->setEnabled(editable && edit->isUndoAvailable());
    menu.addSeparator();
    menu.addAction(QLineEdit::tr("Cu&t"), [this] { OnCut(); })->setEnabled(editable && selected);
    menu.addAction(QLineEdit::tr("&Copy"), [this] { OnCopy(); })->setEnabled(selected);
    menu.addAction(QLineEdit::tr("&Paste"), [this] { OnPaste(); })
        ->setEnabled(editable && !QApplication::clipboard()->text().isEmpty());
    menu.addAction(QLineEdit::tr("&Delete"), [this] { OnClear(); })
        ->setEnabled(editable && selected);
    menu.addSeparator();
    menu.addAction(QLineEdit::tr("Select &All"), [edit] { edit->selectAll(); })
        ->setEnabled(!edit->text().isEmpty());
    // The point is in the edit's coordinates, but a menu opens at a screen position. The call
    // returns only once the menu is closed, so the local menu outlives its use.
    menu.exec(edit->mapToGlobal(QPoint(point.x, point.y)));
}
