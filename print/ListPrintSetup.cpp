#include "print/ListPrintSetup.h"

#include "platform/print/PrintDialog.h"
#include "res/Dialogs.h"

namespace
{

// Where the pages lie on the tab control: below the tabs, inside the pane's frame.
constexpr int kPageLeft = 4;
constexpr int kPageTop = 27;
constexpr int kPaneHeightLeftOver = 30;

} // namespace

CListPrintSetup::CListPrintSetup() : CDialog(res::kListPrintSetupDialog) {}

void CListPrintSetup::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnPrint);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_PRINT_TAB, m_tab);
    DDX_Control(dx, IDC_PRINTER_SETUP, m_btnPrinterSetup);
    DDX_Control(dx, IDC_PRINT_PREVIEW, m_btnPreview);
}

bool CListPrintSetup::OnInitDialog()
{
    CDialog::OnInitDialog();
    CRect tabClient;
    m_tab.GetClientRect(&tabClient);

    // The buttons overlap the tab control: above it they stay in view.
    for (CCoolButton* button : {&m_btnPrint, &m_btnCancel, &m_btnPrinterSetup, &m_btnPreview})
        button->BringWindowToTop();

    m_page1.Create(&m_tab);
    CRect pageClient;
    m_page1.GetClientRect(&pageClient);
    const int pageHeight = tabClient.Height() - kPaneHeightLeftOver;
    m_page1.MoveWindow(kPageLeft, kPageTop, pageClient.Width(), pageHeight);
    m_page2.Create(&m_tab);
    m_page2.MoveWindow(kPageLeft, kPageTop, pageClient.Width(), pageHeight);

    m_tab.InsertItem(0, "Headers and Fonts");
    m_tab.InsertItem(1, "Margins");

    m_page1.ShowWindow(SW_SHOW);
    m_pPages = {&m_page1, &m_page2};
    m_page1.UpdateData(false);
    m_page2.UpdateData(false);
    return true;
}

void CListPrintSetup::OnSelchangeTab()
{
    const int selected = m_tab.GetCurSel();
    for (std::size_t index = 0; index < m_pPages.size(); ++index)
        m_pPages[index]->ShowWindow(static_cast<int>(index) == selected ? SW_SHOW : SW_HIDE);
}

// The printer chosen here is the one the printer dialog after "Print .." starts from; whether
// the user chose one or cancelled, the setup stays open.
void CListPrintSetup::OnPrinterSetup()
{
    CPrintDialog dialog(true, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                  PD_HIDEPRINTTOFILE | PD_NOSELECTION);
    DoPrintDialog(dialog);
}

bool CListPrintSetup::ReadPages()
{
    m_page1.ReadControls();
    if (m_page2.UpdateData(true))
        return true;
    // The field that failed has the focus: bring its page forward so the user sees it.
    m_tab.SetCurSel(1);
    OnSelchangeTab();
    return false;
}

void CListPrintSetup::OnOK()
{
    if (ReadPages())
        CDialog::OnOK();
}

void CListPrintSetup::OnPreview()
{
    if (ReadPages() && m_showPreview && m_showPreview())
        CDialog::OnOK();
}

const MessageMap* CListPrintSetup::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Clicked, IDC_PRINTER_SETUP, &CListPrintSetup::OnPrinterSetup),
        ON(Notify::Clicked, IDC_PRINT_PREVIEW, &CListPrintSetup::OnPreview),
        ON(Notify::SelChange, IDC_PRINT_TAB, &CListPrintSetup::OnSelchangeTab),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}
