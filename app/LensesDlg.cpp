/*
 * Fills a list with the installed database's lenses for the camera given beforehand and hands back
 * a copy of the one picked. Each search replaces m_shown and the list rows together, so the
 * selected row number is also the index into m_shown when OK or a double click arrives. SetCamera
 * belongs before DoModal, because the first search already runs while the dialog initialises.
 */
#include "app/LensesDlg.h"

#include "app/SearchResultList.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"

#include <array>

namespace
{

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
    static constexpr std::array<SearchColumn, 3> kColumns = {{
        {"Lens", LVCFMT_LEFT, 50},
        {"Focal Length", LVCFMT_LEFT, 20},
        {"Widest Stop", LVCFMT_LEFT, 20},
    }};
    PrepareSearchResults(m_listLenses, kColumns);
    SetDlgItemText(IDC_LENS_PROBLEM, gear::InstalledLensDatabase().Problem());
    OnSearch();
    GetDlgItem(IDC_LENS_SEARCH)->SetFocus();
    // False tells the dialog framework that the focus has been set here, so it does not move it to
    // the first control.
    return false;
}

void LensesDlg::OnSearch()
{
    // m_shown has to be replaced before the rows are shown, since the row callback reads it by
    // index.
    m_shown = gear::InstalledLensDatabase().LensesFor(m_camera, GetDlgItemText(IDC_LENS_SEARCH));
    ShowSearchResults(m_listLenses, m_shown.size(), [this](std::size_t row) {
        const gear::Lens& lens = *m_shown[row];
        return std::vector<std::string>{lens.name, gear::FocalRangeText(lens),
                                        WidestStopText(lens)};
    });
}

void LensesDlg::OnOK()
{
    const int row = SelectedSearchResult(m_listLenses);
    if (row < 0) {
        MessageBox("Please choose a lens from the list.", "Lenses", MB_OK);
        return;
    }
    // Copies the lens rather than its pointer, so Chosen() does not depend on m_shown.
    m_chosen = *m_shown[static_cast<std::size_t>(row)];
    EndDialog(IDOK);
}
