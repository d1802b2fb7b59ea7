#include "app/LensesDlg.h"

#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"

namespace
{

constexpr int kSearchBufferSize = 100;

// The widest stop as a lens is marked, "f/2.8"; nothing where the database gives none.
std::string WidestStopText(const gear::Lens& lens)
{
    return lens.widestFNumber > 0.0 ? "f/" + text::FormatFixedTrimmed(lens.widestFNumber)
                                    : std::string();
}

} // namespace

LensesDlg::LensesDlg(CWnd* parent) : CDialog(res::kLensesDialog, parent) {}

void LensesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LENS_LIST, m_listLenses);
}

const MessageMap* LensesDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Change, IDC_LENS_SEARCH, &LensesDlg::OnSearch),
        ON(Notify::DblClick, IDC_LENS_LIST, &LensesDlg::OnOK),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool LensesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_listLenses.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER);
    m_listLenses.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // The list's client area takes its size once shown; its window has the template's already.
    // The short columns take a fifth each and leave a tenth for the frame and the scroll bar.
    CRect list;
    m_listLenses.GetWindowRect(&list);
    const int shortColumn = list.Width() / 5;
    m_listLenses.InsertColumn(0, "Lens", LVCFMT_LEFT, list.Width() / 2);
    m_listLenses.InsertColumn(1, "Focal Length", LVCFMT_LEFT, shortColumn);
    m_listLenses.InsertColumn(2, "Widest Stop", LVCFMT_LEFT, shortColumn);
    SetDlgItemText(IDC_LENS_PROBLEM, gear::InstalledLensDatabase().Problem());
    OnSearch();
    GetDlgItem(IDC_LENS_SEARCH)->SetFocus();
    return false;
}

// The first match is selected, so that Enter takes it.
void LensesDlg::OnSearch()
{
    m_shown = gear::InstalledLensDatabase().LensesFor(
        m_camera, GetDlgItem(IDC_LENS_SEARCH)->GetWindowText(kSearchBufferSize));
    m_listLenses.DeleteAllItems();
    m_listLenses.InsertItems(
        0, static_cast<int>(m_shown.size()),
        [this](int row, std::string& text, std::vector<std::uint32_t>& ends) {
            const gear::Lens& lens = *m_shown[static_cast<std::size_t>(row)];
            for (const std::string& cell :
                 {lens.name, gear::FocalRangeText(lens), WidestStopText(lens)}) {
                text += cell;
                ends.push_back(static_cast<std::uint32_t>(text.size()));
            }
        });
    if (!m_shown.empty())
        m_listLenses.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void LensesDlg::OnOK()
{
    for (int row = 0; row < m_listLenses.GetItemCount(); ++row) {
        if (m_listLenses.GetItemState(row, LVIS_SELECTED)) {
            m_chosen = *m_shown[static_cast<std::size_t>(row)];
            EndDialog(IDOK);
            return;
        }
    }
}
