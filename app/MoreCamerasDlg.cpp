#include "app/MoreCamerasDlg.h"

#include "app/CameraModelText.h"
#include "app/CustomSensorDlg.h"
#include "gear/LensDatabase.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <array>
#include <string_view>

namespace
{

struct Column {
    std::string_view heading;
    int format;
    int share; // of the list's width, in percent; the rest is for its frame and scroll bar
};
constexpr std::array<Column, 4> kColumns = {{
    {"Maker", LVCFMT_LEFT, 18},
    {"Model", LVCFMT_LEFT, 42},
    {"Mount", LVCFMT_LEFT, 20},
    {"Crop Factor", LVCFMT_RIGHT, 14},
}};

} // namespace

MoreCamerasDlg::MoreCamerasDlg(CWnd* parent)
    : CDialog(res::kMoreCamerasDialog, parent), m_database(gear::InstalledLensDatabase())
{
}

void MoreCamerasDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CAMERAS_LIST, m_listCameras);
}

const MessageMap* MoreCamerasDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Change, IDC_CAMERAS_SEARCH, &MoreCamerasDlg::OnSearch),
        ON(Notify::DblClick, IDC_CAMERAS_LIST, &MoreCamerasDlg::OnOK),
        ON(Notify::Clicked, IDC_CAMERAS_CUSTOM, &MoreCamerasDlg::OnCustomSensor),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool MoreCamerasDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_listCameras.ModifyStyle(0, LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER);
    m_listCameras.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    // The list's viewport is laid out only once it shows: its frame gives the width to share.
    CRect area;
    m_listCameras.GetWindowRect(&area);
    for (std::size_t column = 0; column < kColumns.size(); ++column)
        m_listCameras.InsertColumn(static_cast<int>(column), kColumns[column].heading,
                                   kColumns[column].format,
                                   area.Width() * kColumns[column].share / 100);
    SetDlgItemText(IDC_CAMERAS_PROBLEM, m_database.Problem());
    OnSearch();
    GetDlgItem(IDC_CAMERAS_SEARCH)->SetFocus();
    return false; // the focus is set
}

// Each keystroke searches anew; the best match is selected, so Enter takes it.
void MoreCamerasDlg::OnSearch()
{
    m_found = m_database.SearchCameras(GetDlgItemText(IDC_CAMERAS_SEARCH));
    m_listCameras.DeleteAllItems();
    m_listCameras.InsertItems(
        0, static_cast<int>(m_found.size()),
        [this](int row, std::string& text, std::vector<std::uint32_t>& ends) {
            const optics::CameraFormat& camera = *m_found[static_cast<std::size_t>(row)];
            for (const std::string& cell :
                 {camera.maker, CameraModelText(camera), camera.mount,
                  text::FormatLocalNumber(text::FormatFixed(camera.cropFactor, 2), 2)}) {
                text += cell;
                ends.push_back(static_cast<std::uint32_t>(text.size()));
            }
        });
    if (!m_found.empty()) {
        m_listCameras.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_listCameras.EnsureVisible(0, false);
    }
}

int MoreCamerasDlg::SelectedRow() const
{
    for (int row = 0; row < m_listCameras.GetItemCount(); ++row) {
        if (m_listCameras.GetItemState(row, LVIS_SELECTED))
            return row;
    }
    return -1;
}

void MoreCamerasDlg::OnOK()
{
    const int row = SelectedRow();
    if (row < 0) {
        MessageBox("Please choose a camera from the list, or a custom sensor.", "More Cameras",
                   MB_OK);
        return;
    }
    m_chosen = *m_found[static_cast<std::size_t>(row)];
    EndDialog(IDOK);
}

void MoreCamerasDlg::OnCustomSensor()
{
    CustomSensorDlg sensor(this);
    if (sensor.DoModal() != IDOK)
        return;
    m_chosen = sensor.Sensor();
    EndDialog(IDOK);
}
