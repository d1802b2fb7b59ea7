/*
 * Translates the MB_ flags into a QMessageBox, runs it and translates the button back into an ID
 * code. A handler, when set, gets the request first and its answer is returned unchanged.
 */
#include "platform/window/MessageBox.h"

#include "platform/QtText.h"

#include <QMessageBox>

namespace
{

// A function-local static, so the handler is constructed on first use whatever the order of static
// initialisation.
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon IconOf(unsigned type)
{
    // The icon sits in the second hex digit and the buttons in the lowest: MB_YESNO |
    // MB_ICONQUESTION is 0x24, giving 0x20 here and 0x4 for the buttons.
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned type)
{
    if (Handler())
        return Handler()({std::string(text), std::string(caption), type});

    QMessageBox box(IconOf(type), QStringOf(caption), QStringOf(text), QMessageBox::NoButton,
                    owner);
    switch (type & 0xF) {
    case MB_OKCANCEL:
        box.addButton(QMessageBox::Ok);
        box.addButton(QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.addButton(QMessageBox::Yes);
        box.addButton(QMessageBox::No);
        break;
    default:
        box.addButton(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

void SetMessageBoxHandler(MessageBoxHandler handler)
{
    Handler() = std::move(handler);
}
