/*
 * Lets the photographer pick a database camera from a searchable list or leave through the custom
 * sensor dialog. Either way m_chosen is filled before the dialog ends with IDOK, so the caller
 * reads Chosen() without knowing which way was taken. OnSearch replaces m_found and the list rows
 * together, which makes a row number an index into m_found.
 */
#include "app/MoreCamerasDlg.h"

#include "app/CameraModelText.h"
#include "app/CustomSensorDlg.h"
#include "app/SearchResultList.h"
#include "gear/LensDatabase.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <array>

namespace
{

// The order here has to match the order of the texts OnSearch returns for a row.
constexpr std::array<SearchColumn, 4> kColumns = {{
    {"Maker", LVCFMT_LEFT, 18},
    {"Model", LVCFMT_LEFT, 42},
    {"Mount", LVCFMT_LEFT, 20},
    {"Crop Factor", LVCFMT_RIGHT, 14},
}};

} // namespace

// The database is looked up once and held by reference, so it has to outlive the dialog.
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
    PrepareSearchResults(m_listCameras, kColumns);
    SetDlgItemText(IDC_CAMERAS_PROBLEM, m_database.Problem());
    // The search runs once with the field as it stands, so the list is filled before the first
    // keystroke.
    OnSearch();
    GetDlgItem(IDC_CAMERAS_SEARCH)->SetFocus();
    return false; // the focus is set
}

// Each keystroke searches anew.
void MoreCamerasDlg::OnSearch()
{
    m_found = m_database.SearchCameras(GetDlgItemText(IDC_CAMERAS_SEARCH));
    ShowSearchResults(m_listCameras, m_found.size(), [this](std::size_t row) {
        const optics::CameraFormat& camera = *m_found[row];
        return std::vector<std::string>{
            camera.maker, CameraModelText(camera), camera.mount,
            text::FormatLocalNumber(text::FormatFixed(camera.cropFactor, 2), 2)};
    });
}

void MoreCamerasDlg::OnOK()
{
    const int row = SelectedSearchResult(m_listCameras);
    // A negative row means no selection; the dialog then stays open and m_chosen is left alone.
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
    // Cancelling the sensor dialog returns to this one with its search and list unchanged.
    if (sensor.DoModal() != IDOK)
        return;
    m_chosen = sensor.Sensor();
    EndDialog(IDOK);
}
