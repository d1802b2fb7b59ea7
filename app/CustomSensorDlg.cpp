/*
 * Checks a sensor typed by the user and builds a camera format from it. OnOK goes through the
 * fields one after the other and stops at the first it cannot accept, where Refuse explains and
 * moves the focus. m_sensor is set only once every field has passed, just before the dialog ends
 * with IDOK.
 */
#include "app/CustomSensorDlg.h"

#include "app/KeptCameras.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <optional>

namespace
{

constexpr std::string_view kValidationCaption = "Validation Error";
constexpr std::string_view kBlanks = " \t";

// The result is a view into `text`, so it must not outlive it; a text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A side of a sensor: from a tenth of a millimetre to a metre, so its crop factor stays a
// number the calculator can work with.
constexpr double kShortestSideMm = 0.1;
constexpr double kLongestSideMm = 1000.0;

// A side typed in the user's format; nothing for what is no such side.
std::optional<double> SideMm(std::string_view typed)
{
    const std::optional<double> value =
        text::ReadWholeDouble(text::NormalizeDecimalText(Trimmed(typed)));
    // The negated range test also refuses a NaN; both bounds themselves are accepted.
    if (!value || !(*value >= kShortestSideMm && *value <= kLongestSideMm))
        return std::nullopt;
    return value;
}

} // namespace

CustomSensorDlg::CustomSensorDlg(CWnd* parent) : CDialog(res::kCustomSensorDialog, parent) {}

void CustomSensorDlg::Refuse(int id, std::string_view message)
{
    MessageBox(message, kValidationCaption, MB_OK);
    GetDlgItem(id)->SetFocus();
}

void CustomSensorDlg::OnOK()
{
    // Copied into a string at once, because the text Trimmed looks into is a temporary that ends
    // with this statement.
    const std::string name(Trimmed(GetDlgItemText(IDC_SENSOR_NAME)));
    if (name.empty())
        return Refuse(IDC_SENSOR_NAME, "Please enter a name for the sensor.");
    if (!IsFreeCameraName(name))
        return Refuse(IDC_SENSOR_NAME,
                      "The camera list already has \"" + name + "\": please choose another name.");
    const std::optional<double> width = SideMm(GetDlgItemText(IDC_SENSOR_WIDTH));
    if (!width)
        return Refuse(IDC_SENSOR_WIDTH,
                      "Please enter the sensor's width in millimetres, from 0.1 to 1000.");
    const std::optional<double> height = SideMm(GetDlgItemText(IDC_SENSOR_HEIGHT));
    if (!height)
        return Refuse(IDC_SENSOR_HEIGHT,
                      "Please enter the sensor's height in millimetres, from 0.1 to 1000.");
    const std::string pixelsText(Trimmed(GetDlgItemText(IDC_SENSOR_PIXELS)));
    std::optional<int> pixels = 0; // not known
    if (!pixelsText.empty())
        pixels = text::ReadWholeInt(pixelsText);
    // Zero means "not known" and may come only from an empty field: empty passes as 0, while a
    // typed "0", "-5" or "abc" is refused.
    if (!pixels || *pixels < 0 || (*pixels == 0 && !pixelsText.empty()))
        return Refuse(IDC_SENSOR_PIXELS,
                      "Please enter the image width in pixels as a positive whole number, or "
                      "leave it empty.");
    m_sensor = optics::TypedSensor(name, *width, *height, *pixels);
    EndDialog(IDOK);
}
