/*
 * Runs dialogs built from a template, modally through DoModal or modeless through Create. Both
 * build the window, bind this object to it and call OnInitDialog, which by default fills the
 * controls through DoDataExchange; OnOK uses the same exchange in the other direction before it
 * ends the dialog. EndDialog leaves its result in m_nModalResult for DoModal to return, and
 * m_ended tells that it was called, even if that was before the event loop began.
 */
#include "platform/window/Dialog.h"

#include "platform/window/DialogWindow.h"
#include "platform/window/Menu.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowHook.h"
#include "platform/window/WindowTree.h"

#include <QWidget>

namespace
{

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
        // The mask keeps widgets whose policy includes Tab, such as Qt::StrongFocus, and passes
        // over those that take focus by click only.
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
    // UpdateData runs the exchange on every load and save, so a control bound by an earlier run is
    // left alone.
    if (!control.GetSafeHwnd())
        control.SubclassDlgItem(id, dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, std::string& value)
{
    if (dx->m_bSaveAndValidate)
        value = dx->m_pDlgWnd->GetDlgItemText(id);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(dialogTemplate), m_pParentWnd(parent)
{
}

CDialog::~CDialog()
{
    DestroyWindow();
}

void CDialog::BuildWindow(CWnd* parent)
{
    // A dialog without an owner of its own belongs to the main window, unless it is that window.
    if (!parent && AfxGetMainWnd() != this)
        parent = AfxGetMainWnd();
    m_window = new DialogWindow(*this, m_template, parent ? parent->GetSafeHwnd() : nullptr);
    SubclassWindow(m_window);
    // Reset before OnInitDialog runs, so that an EndDialog called from there is kept and one from
    // an earlier run is forgotten.
    m_ended = false;
    m_nModalResult = -1;
}

bool CDialog::SetMenu(CMenu* menu)
{
    if (!m_window || !menu)
        return false;
    DialogWindow& window = *m_window;
    window.SetMenuBar(menu->CreateMenuBar(
        window, [&window](int id) { window.Notify(nullptr, id, Notify::Command); }));
    return true;
}

int CDialog::DoModal()
{
    BuildWindow(m_pParentWnd);
    InitializeWindow();
    // OnInitDialog may already have ended the dialog; an event loop started now would wait for a
    // second end.
    if (!m_ended) {
        if (Hook()) {
            m_window->show();
            m_window->activateWindow();
            Hook()(*this);
            // A hook that returns without ending the dialog counts as a cancel.
            if (!m_ended)
                m_nModalResult = IDCANCEL;
        } else {
            m_window->exec();
        }
    }
    const int result = m_nModalResult;
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result)
{
    m_nModalResult = result;
    m_ended = true;
    // The window is not destroyed here: DoModal does that after its loop, while a dialog made with
    // Create keeps its window until DestroyWindow or the destructor.
    if (m_window)
        m_window->done(result);
}

bool CDialog::Create(CWnd* parent)
{
    BuildWindow(parent ? parent : m_pParentWnd);
    InitializeWindow();
    return true;
}

void CDialog::InitializeWindow()
{
    // An OnInitDialog that returns false keeps the focus it has set itself.
    if (OnInitDialog()) {
        if (QWidget* first = FirstTabStop(*m_window))
            first->setFocus(Qt::TabFocusReason);
    }
}

bool CDialog::DestroyWindow()
{
    if (!m_window)
        return false;
    DialogWindow* window = m_window;
    // Cleared before the delete, so a DestroyWindow call made while the window is going down
    // returns false instead of deleting it twice.
    m_window = nullptr;
    UnsubclassWindow();
    // The bound controls let go of their widgets as these are destroyed.
    delete window;
    return true;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    // No exchange of this program validates what it reads, so none fails.
    return true;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Clicked, IDOK, &CDialog::OnOK),
        ON(Notify::Clicked, IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map{CWnd::GetMessageMap(), entries};
    return &map;
}
