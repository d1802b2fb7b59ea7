/*
 * Builds a dialog's window, runs it modally or leaves it to the caller, and moves values between
 * its controls and the object. DoModal and Create both call BuildWindow and then InitializeWindow,
 * where OnInitDialog by default fills the controls. EndDialog stores the result that DoModal
 * returns after destroying the window. Both directions of exchange go through DoDataExchange; a
 * failed check throws ExchangeFailed, which UpdateData turns into false.
 */
#include "platform/dialog/Dialog.h"

#include "platform/dialog/DialogWindow.h"
#include "platform/window/Menu.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowHook.h"
#include "platform/window/WindowTree.h"
#include "text/ClassicNumberText.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace
{

// Thrown by CDataExchange::Fail, caught by UpdateData: the rest of the exchange is skipped.
struct ExchangeFailed {
};

// `format` with %1 and %2 replaced by `first` and `second`.
std::string FormatString2(std::string_view format, std::string_view first, std::string_view second)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A percent sign before anything but 1 or 2 is copied as it stands. Inserted text is not
        // searched again, so a "%2" within `first` stays.
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == '1' || format[i + 1] == '2')) {
            text += format[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

void TellInvalid(const CDataExchange& dx, std::string_view message)
{
    dx.m_pDlgWnd->MessageBox(message, {}, MB_OK | MB_ICONEXCLAMATION);
}

ModalRunHook& Hook()
{
    static ModalRunHook hook;
    return hook;
}

// The first item in tab order that takes the focus from the keyboard.
QWidget* FirstTabStop(const DialogWindow& window)
{
    for (QObject* child : window.Client()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Qt::StrongFocus includes the TabFocus bit and Qt::ClickFocus does not, so items focused
        // only by a click are passed over.
        if (widget && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

} // namespace

void SetModalRunHook(ModalRunHook hook)
{
    Hook() = std::move(hook);
}

CDataExchange::CDataExchange(CDialog* dialog, bool saveAndValidate)
    : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
{
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // Each UpdateData comes through here again; a control that already has a window is left bound
    // as it is.
    if (!control.GetSafeHwnd())
        control.SubclassDlgItem(id, dx->m_pDlgWnd);
}

void CDataExchange::Fail()
{
    // The item is the one DDX_Text noted last. The text is selected only in a line edit; other
    // controls just get the focus.
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
        control->SetFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control->GetSafeHwnd()))
            edit->selectAll();
    }
    throw ExchangeFailed{};
}

void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    // Noted before anything can fail, as Fail finds the control to go back to by this id.
    dx->m_idLastControl = id;
    if (dx->m_bSaveAndValidate)
        value = dx->m_pDlgWnd->GetDlgItemText(id);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    dx->m_idLastControl = id;
    if (!dx->m_bSaveAndValidate) {
        dx->m_pDlgWnd->SetDlgItemText(id, std::to_string(value));
        return;
    }
    const std::optional<int> typed = text::ReadWholeInt(dx->m_pDlgWnd->GetDlgItemText(id));
    if (!typed) {
        TellInvalid(*dx, "Please enter an integer.");
        dx->Fail();
    }
    // Reached only with a valid number, since Fail throws: after a bad entry `value` keeps what it
    // held.
    value = *typed;
}

// Belongs right after the DDX_Text of the same item, because Fail returns to the item exchanged
// last. Both limits are allowed values. The number has already been stored by then, so a refused
// one stays in the member.
void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max)
{
    if (!dx->m_bSaveAndValidate || (value >= min && value <= max))
        return;
    TellInvalid(*dx, FormatString2("Please enter an integer between %1 and %2.",
                                   std::to_string(min), std::to_string(max)));
    dx->Fail();
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(dialogTemplate), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    // Within a destructor this runs CDialog's own DestroyWindow, not an override in a derived
    // class. Without a window it does nothing.
    DestroyWindow();
}

void CDialog::BuildWindow(CWnd* parent)
{
    // A dialog without an owner of its own belongs to the window the user works in: the modal
    // dialog on top (a window it does not own would stay below it and take no input), else the
    // main window, unless it is that window.
    QWidget* owner = parent ? parent->GetSafeHwnd() : nullptr;
    if (!owner && AfxGetMainWnd() != this) {
        owner = QApplication::activeModalWidget();
        if (!owner && AfxGetMainWnd())
            owner = AfxGetMainWnd()->GetSafeHwnd();
    }
    SubclassWindow(new DialogWindow(*this, m_template, owner));
    // Set anew with each window, so the same object can be run again after an earlier result.
    m_ended = false;
    m_nModalResult = -1;
}

DialogWindow* CDialog::Window() const
{
    return static_cast<DialogWindow*>(GetSafeHwnd());
}

CSize CDialog::GetGrowth() const
{
    if (!Window())
        return {};
    // A client area of 340 by 250 on a template of 300 by 200 gives (40, 50).
    const QSize growth = Window()->Client()->size() - Window()->TemplateSize();
    return {growth.width(), growth.height()};
}

bool CDialog::SetMenu(CMenu* menu)
{
    if (!Window() || !menu)
        return false;
    DialogWindow& window = *Window();
    // The handler keeps a reference to the window, so the menu bar must not outlive it. A command
    // carries no widget, only its id.
    window.SetMenuBar(menu->CreateMenuBar(
        window, [&window](int id) { window.Notify(nullptr, id, Notify::Command); }));
    return true;
}

int CDialog::DoModal()
{
    BuildWindow(m_pParentWnd);
    InitializeWindow();
    // OnInitDialog may already have called EndDialog; the dialog is then not run, and the result
    // given there is returned.
    if (!m_ended) {
        if (Hook()) {
            Window()->show();
            Window()->activateWindow();
            Hook()(*this);
            if (!m_ended)
                m_nModalResult = IDCANCEL;
        } else {
            Window()->exec();
        }
    }
    const int result = m_nModalResult;
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result)
{
    // DoModal takes the result from here, not from what exec() returns. The flag tells it that the
    // dialog was ended, even before the run began.
    m_nModalResult = result;
    m_ended = true;
    if (DialogWindow* window = Window())
        window->done(result);
}

bool CDialog::Create(CWnd* parent)
{
    // Without a parent given here, the one from the constructor is used.
    BuildWindow(parent ? parent : m_pParentWnd);
    InitializeWindow();
    return true;
}

void CDialog::InitializeWindow()
{
    // False means OnInitDialog has placed the focus itself, and it is left there.
    if (OnInitDialog()) {
        if (QWidget* first = FirstTabStop(*Window()))
            first->setFocus(Qt::TabFocusReason);
    }
}

bool CDialog::DestroyWindow()
{
    DialogWindow* window = Window();
    if (!window)
        return false;
    // The pointer was taken first because Window() finds the window through this binding. The
    // binding is undone before the window is deleted.
    UnsubclassWindow();
    // The bound controls let go of their widgets as these are destroyed.
    delete window;
    return true;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    // Only a failed exchange is caught; other exceptions pass through. Members exchanged before
    // the failure keep their new values.
    try {
        DoDataExchange(&exchange);
    } catch (const ExchangeFailed&) {
        return false;
    }
    return true;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    // After a failed exchange the dialog stays open, with the focus on the control to correct.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

// The handlers are pointers to virtual methods, so an overridden OnOK or OnCancel is called
// without an entry of its own. The map names CWnd's map as its base.
const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Clicked, IDOK, &CDialog::OnOK),
        ON(Notify::Clicked, IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map{CWnd::GetMessageMap(), entries};
    return &map;
}
