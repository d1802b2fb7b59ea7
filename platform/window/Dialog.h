#pragma once

// CDialog: a dialog built from a template (res/), run modally with DoModal. Controls are bound
// to the object's members in DoDataExchange (DDX_Control), texts exchanged with DDX_Text. Enter
// presses the focused button, else the default button, else OnOK; Escape and the close box come
// to OnCancel.

#include "platform/window/DialogTemplate.h"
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

    CDialog* m_pDlgWnd;
    bool m_bSaveAndValidate;
};

// Binds `control` to the dialog item `id`, on the first exchange.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Moves text between the dialog item `id` and `value`.
void DDX_Text(CDataExchange* dx, int id, std::string& value);

class CDialog : public CWnd
{
public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window, runs it until EndDialog and returns the result given there.
    virtual int DoModal();
    void EndDialog(int result);
    // Builds and initialises the window without a modal run (a modeless dialog); the caller
    // shows it.
    bool Create(CWnd* parent = nullptr);
    bool DestroyWindow() override;
    // Shows `menu` as the dialog's menu bar; its commands come to the message map.
    bool SetMenu(CMenu* menu);

    // DoDataExchange from the controls (true) or into them (false); false when validation
    // failed.
    bool UpdateData(bool saveAndValidate = true);

    const DialogTemplate& Template() const { return m_template; }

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

    const DialogTemplate& m_template;
    CWnd* m_pParentWnd;
    DialogWindow* m_window = nullptr;
    int m_nModalResult = -1;
    bool m_ended = false;
};

// Test seam: while a hook is set, DoModal shows the initialised dialog without a modal loop and
// hands it to the hook, which may read it, drive its controls and end it; DoModal then returns
// the result given to EndDialog, or IDCANCEL when the hook did not end it. An empty hook
// restores real modal runs.
using ModalRunHook = std::function<void(CDialog&)>;
void SetModalRunHook(ModalRunHook hook);
