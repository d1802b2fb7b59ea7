/*
 * Turns a camera format into finished texts first and copies them into the window's fields when it
 * opens. SetCamera must run before the dialog is shown, because OnInitDialog reads the members
 * just once and a later call would not reach the fields.
 */
#include "app/CameraFormatInfoDlg.h"

#include "app/CameraModelText.h"
#include "optics/DepthOfField.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

namespace
{

// The value becomes plain fixed text first and is put in the user's number format second; the same
// count of decimals goes to both steps.
std::string LocalFixed(double value, int decimals)
{
    return text::FormatLocalNumber(text::FormatFixed(value, decimals), decimals);
}

} // namespace

CameraFormatInfoDlg::CameraFormatInfoDlg(CWnd* parent)
    : CDialog(res::kCameraFormatInfoDialog, parent)
{
}

void CameraFormatInfoDlg::SetCamera(const optics::CameraFormat& camera, double referenceCocMm)
{
    const bool typed = camera.source == optics::FormatSource::TypedSensor;
    m_name = camera.name;
    m_maker = camera.maker;
    m_model = CameraModelText(camera);
    m_mount = camera.mount;
    m_cropFactor = LocalFixed(camera.cropFactor, 4);
    // A database camera's size is the one its crop factor gives at 3:2 (the database has none).
    m_sensorSize =
        LocalFixed(camera.sensorWidthMm, 2) + " x " + LocalFixed(camera.sensorHeightMm, 2);
    // Worked out from the crop factor as stored, not from the four-decimal text shown for it, so
    // that rounding does not enter twice.
    m_circleOfConfusion =
        LocalFixed(optics::CircleOfConfusion(referenceCocMm, camera.cropFactor), 4);
    m_source = typed ? "A sensor size you typed." : "Data from the lens database (lensfun).";
}

bool CameraFormatInfoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_FORMAT_NAME, m_name);
    SetDlgItemText(IDC_FORMAT_MAKER, m_maker);
    SetDlgItemText(IDC_FORMAT_MODEL, m_model);
    SetDlgItemText(IDC_FORMAT_MOUNT, m_mount);
    SetDlgItemText(IDC_FORMAT_CROP_FACTOR, m_cropFactor);
    SetDlgItemText(IDC_FORMAT_SENSOR_SIZE, m_sensorSize);
    SetDlgItemText(IDC_FORMAT_COC, m_circleOfConfusion);
    SetDlgItemText(IDC_FORMAT_SOURCE, m_source);
    return true;
}
