/*
 * Formats the details of a table camera into strings, which the data exchange then ties to the
 * window's fields. SetCamera has to come before the dialog is shown, since the exchange passes on
 * whatever the strings hold at that moment. Values stored as numbers are written as fixed text and
 * then put in the user's format; resolution and image circle are already text in the table and
 * need the second step only.
 */
#include "app/CameraInfoDlg.h"

#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

using text::FormatFixed;
using text::FormatLocalNumber;

CCameraInfoDlg::CCameraInfoDlg(CWnd* parent) : CDialog(res::kCameraInfoDialog, parent) {}

void CCameraInfoDlg::SetCamera(const optics::CameraInfo& camera, double referenceCocMm)
{
    // The sensor size is built from the stored millimetres, so it follows the user's locale.
    const auto millimetres = [](double value) {
        return FormatLocalNumber(FormatFixed(value, 2), 2);
    };
    m_strName = camera.name;
    m_strExifName = camera.exifName;
    m_strSensorSize =
        millimetres(camera.sensorWidthMm) + " x " + millimetres(camera.sensorHeightMm);
    m_strImageSize = camera.imageSizeText;
    m_strResolution = FormatLocalNumber(camera.megapixelsText, 1);
    m_strImageRatio = camera.aspectRatioText;
    m_strImageCircle = FormatLocalNumber(camera.imageCircleText, 1);
    // The factor is written with six decimals and handed on with a count of four, while the other
    // values use one count for both steps.
    m_strCropFactor = FormatLocalNumber(FormatFixed(camera.cropFactor, 6), 4);
    // Uses the stored crop factor, so the six-decimal text above has no part in the result.
    const double coc = optics::CircleOfConfusion(referenceCocMm, camera.cropFactor);
    m_strCircleOfConfusion = FormatLocalNumber(FormatFixed(coc, 4), 4);
}

void CCameraInfoDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_INFO_NAME, m_strName);
    DDX_Text(dx, IDC_INFO_EXIF_NAME, m_strExifName);
    DDX_Text(dx, IDC_INFO_SENSOR_SIZE, m_strSensorSize);
    DDX_Text(dx, IDC_INFO_IMAGE_SIZE, m_strImageSize);
    DDX_Text(dx, IDC_INFO_RESOLUTION, m_strResolution);
    DDX_Text(dx, IDC_INFO_IMAGE_RATIO, m_strImageRatio);
    DDX_Text(dx, IDC_INFO_IMAGE_CIRCLE, m_strImageCircle);
    DDX_Text(dx, IDC_INFO_CROP_FACTOR, m_strCropFactor);
    DDX_Text(dx, IDC_INFO_COC, m_strCircleOfConfusion);
}
