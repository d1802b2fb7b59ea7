#pragma once

// CDialog: a dialog built from a template (res/), run modally with DoModal. Controls are bound
// to the object's members in DoDataExchange (DDX_Control), texts and integers exchanged with
// DDX_Text and integers checked with DDV_MinMaxInt. Enter presses the focused button, else the
// default button, else OnOK; Escape and the close box come to OnCancel.

#include "platform/dialog/DialogTemplate.h"
#include "platform/window/Wnd.h"

#include <functional>
#include <memory>
#include <string>

class CDialog;
class CMenu;
class DialogWindow;

class CDataExchange
{
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate);

    // What was read from the control exchanged last is not valid, and the user has been told
    // so: the focus goes back to that control, its text selected, and the exchange stops there
    // (UpdateData answers false).
    [[noreturn]] void Fail();

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
    int m_idLastControl = 0; // the item DDX_Text exchanged with last
};

// Binds `control` to the dialog item `id`, on the first exchange.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Moves text between the dialog item `id` and `value`.
void DDX_Text(CDataExchange* dx, int id, std::string& value);
// Moves an integer between the dialog item `id` and `value`: written as "%d"; read only when the
// item holds an integer and nothing else but blanks, else "Please enter an integer." and Fail.
void DDX_Text(CDataExchange* dx, int id, int& value);
// When reading: a `value` outside min..max is "Please enter an integer between <min> and <max>."
// and Fail.
void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max);

class CDialog : public CWnd
{
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window, runs it until EndDialog and returns the result given there.
    virtual int DoModal();
    void EndDialog(int result);
    // Builds and initialises the window without a modal run (a modeless dialog, or with the
    // child style a page inside `parent`); the caller shows it.
    bool Create(CWnd* parent = nullptr);
    bool DestroyWindow() override;
    // Shows `menu` as the dialog's menu bar; its commands come to the message map.
    bool SetMenu(CMenu* menu);

    // DoDataExchange from the controls (true) or into them (false); false when the exchange
    // failed (CDataExchange::Fail).
    bool UpdateData(bool saveAndValidate = true);

    const DialogTemplate& Template() const { return m_template; }
    // How much wider and taller than its template the client area is: (0, 0) until the user
    // enlarges a resizable dialog.
    CSize GetGrowth() const;

protected:
    // Binds and fills the controls (UpdateData(false)); true puts the focus on the first control
    // that takes it.
    virtual bool OnInitDialog();
    virtual void OnOK();     // UpdateData, then EndDialog(IDOK)
    virtual void OnCancel(); // EndDialog(IDCANCEL)
    virtual void DoDataExchange(CDataExchange* dx);
    const MessageMap* GetMessageMap() const override;

private:
    void BuildWindow(CWnd* parent);
    // OnInitDialog, then the focus on the first tab stop when it asks for that.
    void InitializeWindow();
    // The window built, while it lives: a page's goes with the window it lies in.
    DialogWindow* Window() const;

    const DialogTemplate& m_template;
    CWnd* m_pParentWnd;
    int m_nModalResult = -1;
    bool m_ended = false;
};

// Test seam: while a hook is set, DoModal shows the initialised dialog without a modal loop and
// hands it to the hook, which may read it, drive its controls and end it; DoModal then returns
// the result given to EndDialog, or IDCANCEL when the hook did not end it. An empty hook
// restores real modal runs.
using ModalRunHook = std::function<void(CDialog&)>;
void SetModalRunHook(ModalRunHook hook);
