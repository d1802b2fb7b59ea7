/*
 * Works out a circle of confusion, either from a print seen at a distance or from the number of
 * pixels a blur may span, and turns it into a 35 mm reference text. Compute reads the fields and
 * yields the texts to show or a note saying what is missing. OnChange displays that outcome after
 * each change, and OnOK computes it afresh before accepting it, so the reference handed over
 * matches the fields at that moment. SetCamera has to come before DoModal, since OnInitDialog
 * already uses the format and the unit. Both ways of closing store the fields in m_memory, from
 * which the next opening fills them.
 */
#include "app/CocForPrintDlg.h"

#include "optics/CameraFormat.h"
#include "optics/OutputCoc.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <array>

namespace
{

// The order matters: an entry's place here is its index in the combo box, and kPixelsMethod has to
// name the place of the pixels entry.
constexpr std::array<std::string_view, 2> kMethods = {"A print seen from a distance",
                                                      "The sensor's pixels"};
constexpr int kPixelsMethod = 1;
constexpr int kInches = 1; // in optics::kPrintUnits
constexpr int kFieldBufferSize = 30;
constexpr std::string_view kValidationCaption = "Validation Error";

// Where the window keeps what it remembers.
constexpr std::string_view kMethod = "basedOn";
constexpr std::string_view kWidth = "printWidth";
constexpr std::string_view kHeight = "printHeight";
constexpr std::string_view kPrintUnit = "printUnit";
constexpr std::string_view kViewing = "viewingDistance";
constexpr std::string_view kAcuity = "acuity";
constexpr std::string_view kPixels = "pixelsPerBlur";

// A positive number typed into `field`, in the user's format; nothing for anything else.
std::optional<double> PositiveNumber(const CWnd& field)
{
    const std::string text = field.GetWindowText(kFieldBufferSize);
    const std::optional<double> value = text::ReadWholeDouble(text::NormalizeDecimalText(text));
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!value || !(*value > 0.0))
        return std::nullopt;
    return value;
}

// Why a format gives no circle of confusion from its pixels.
std::string NoPixelsNote(const optics::CameraFormat& camera)
{
    // A format from the camera table is treated as film, which can never give pixels; for other
    // formats the pixel count is merely not known, so the note names the camera.
    if (camera.source == optics::FormatSource::Table)
        return "Film has no pixels: base the circle of confusion on a print.";
    return "The image width in pixels of " + camera.name +
           " is not known: base the circle of confusion on a print.";
}

// Decides the print unit and the default print size when nothing is remembered: feet and inches
// lead to inches, any other unit to the first entry of optics::kPrintUnits.
bool ImperialUnit(optics::DistanceUnit unit)
{
    return unit == optics::DistanceUnit::Feet || unit == optics::DistanceUnit::Inches;
}

} // namespace

// The first number of each field is its count of whole digits, negative to keep out a minus sign,
// and the second its decimals: the width takes up to 9999.99, the viewing distance up to 999999.
CocForPrintDlg::CocForPrintDlg(CWnd* parent)
    : CDialog(res::kCocForPrintDialog, parent), m_editWidth(-4, 2), m_editHeight(-4, 2),
      m_editViewing(-6, 0), m_editAcuity(-2, 1), m_editPixels(-2, 1)
{
}

void CocForPrintDlg::SetCamera(const optics::CameraFormat& camera, optics::DistanceUnit unit)
{
    m_camera = camera;
    m_unit = unit;
}

void CocForPrintDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COC_METHOD, m_comboMethod);
    DDX_Control(dx, IDC_COC_PRINT_UNIT, m_comboPrintUnit);
    DDX_Control(dx, IDC_COC_PRINT_WIDTH, m_editWidth);
    DDX_Control(dx, IDC_COC_PRINT_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_COC_VIEWING, m_editViewing);
    DDX_Control(dx, IDC_COC_ACUITY, m_editAcuity);
    DDX_Control(dx, IDC_COC_PIXELS, m_editPixels);
}

const MessageMap* CocForPrintDlg::GetMessageMap() const
{
    // All fields share one handler, because any of them can change the result, and the method also
    // changes which fields are enabled.
    static const MessageMapEntry entries[] = {
        ON(Notify::SelChange, IDC_COC_METHOD, &CocForPrintDlg::OnChange),
        ON(Notify::SelChange, IDC_COC_PRINT_UNIT, &CocForPrintDlg::OnChange),
        ON(Notify::Change, IDC_COC_PRINT_WIDTH, &CocForPrintDlg::OnChange),
        ON(Notify::Change, IDC_COC_PRINT_HEIGHT, &CocForPrintDlg::OnChange),
        ON(Notify::Change, IDC_COC_VIEWING, &CocForPrintDlg::OnChange),
        ON(Notify::Change, IDC_COC_ACUITY, &CocForPrintDlg::OnChange),
        ON(Notify::Change, IDC_COC_PIXELS, &CocForPrintDlg::OnChange),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool CocForPrintDlg::OnInitDialog()
{
    // Attaches the control members through DoDataExchange, so it has to run before any of them is
    // filled.
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_COC_CAMERA, m_camera.name);
    for (std::string_view method : kMethods)
        m_comboMethod.AddString(method);
    // Anything but "pixels", including nothing remembered, selects the print method.
    m_comboMethod.SetCurSel(m_memory.Text(kMethod, "") == "pixels" ? kPixelsMethod : 0);
    for (const optics::PrintUnit& unit : optics::kPrintUnits)
        m_comboPrintUnit.AddString(unit.name);
    const bool inches = ImperialUnit(m_unit);
    // An empty text would select the first unit, as every entry begins with it.
    const std::string rememberedUnit = m_memory.Text(kPrintUnit, "");
    if (rememberedUnit.empty() || m_comboPrintUnit.SelectString(-1, rememberedUnit) == CB_ERR)
        m_comboPrintUnit.SetCurSel(inches ? kInches : 0);
    // A common enlargement: 8 x 10 inches, or 20 x 25 cm.
    m_editWidth.SetWindowText(m_memory.Text(kWidth, inches ? "8" : "20"));
    m_editHeight.SetWindowText(m_memory.Text(kHeight, inches ? "10" : "25"));
    m_editViewing.SetWindowText(m_memory.Text(kViewing, "250"));
    m_editAcuity.SetWindowText(m_memory.Text(kAcuity, "5"));
    m_editPixels.SetWindowText(m_memory.Text(kPixels, "2"));
    m_memory.RestorePlacement(*this);
    // Enables the fields of the chosen method and shows a result for the texts just filled in,
    // without waiting for the user's first change.
    OnChange();
    return true;
}

bool CocForPrintDlg::BasedOnPixels() const
{
    return m_comboMethod.GetCurSel() == kPixelsMethod;
}

// Reads only the fields of the chosen method, so a bad text in a disabled field does not stand in
// the way. Without an answer the first two texts are empty and the note gives the reason; OnOK
// relies on this.
CocForPrintDlg::Outcome CocForPrintDlg::Compute() const
{
    std::optional<double> coc;
    if (BasedOnPixels()) {
        const std::optional<double> pixels = PositiveNumber(m_editPixels);
        if (!pixels)
            return {"", "", "Enter how many pixels a blur circle spans."};
        // Gives nothing for a format whose image width in pixels is not known; the number typed is
        // already known to be good here, so the note speaks of the camera.
        coc = optics::CocForPixels(m_camera, *pixels);
        if (!coc)
            return {"", "", NoPixelsNote(m_camera)};
    } else {
        const std::optional<double> width = PositiveNumber(m_editWidth);
        const std::optional<double> height = PositiveNumber(m_editHeight);
        const std::optional<double> viewing = PositiveNumber(m_editViewing);
        const std::optional<double> acuity = PositiveNumber(m_editAcuity);
        if (!width || !height || !viewing || !acuity)
            return {"", "",
                    "Enter the print's width and height, the viewing distance and the acuity as "
                    "positive numbers."};
        // GetCurSel is -1 when no unit is selected; max turns that into the first unit instead of
        // letting the cast make a huge index.
        const double unitMm =
            optics::kPrintUnits[static_cast<std::size_t>(std::max(0, m_comboPrintUnit.GetCurSel()))]
                .millimetres;
        // The print unit applies to width and height alone: 8 x 10 inches become 203.2 x 254 mm,
        // while the viewing distance goes in as typed.
        coc = optics::CocForPrint(m_camera, {*width * unitMm, *height * unitMm, *viewing, *acuity});
    }
    // The value so far belongs to the camera's own format, whereas the calculator's list holds 35
    // mm references, hence the crop factor.
    const optics::ReferenceChoice choice = optics::ReferenceFor(*coc, m_camera.cropFactor);
    // Only the displayed value takes the user's number format. The reference stays as it is,
    // because the calculator looks for an entry with exactly this text.
    return {text::FormatLocalNumber(text::FormatFixed(*coc, 4), 4), choice.text, choice.note};
}

void CocForPrintDlg::OnChange()
{
    const bool pixels = BasedOnPixels();
    // Disabled fields keep their texts, so switching the method back and forth loses no input.
    for (CWnd* printField : {static_cast<CWnd*>(&m_editWidth), static_cast<CWnd*>(&m_editHeight),
                             static_cast<CWnd*>(&m_comboPrintUnit),
                             static_cast<CWnd*>(&m_editViewing), static_cast<CWnd*>(&m_editAcuity)})
        printField->EnableWindow(!pixels);
    m_editPixels.EnableWindow(pixels);
    const Outcome outcome = Compute();
    SetDlgItemText(IDC_COC_FORMAT_RESULT, outcome.coc);
    SetDlgItemText(IDC_COC_REFERENCE_RESULT, outcome.reference);
    SetDlgItemText(IDC_COC_NOTE, outcome.note);
}

// Keeps the fields of both methods, whichever is chosen, and as typed: a text that is no number
// comes back at the next opening together with the note about it.
void CocForPrintDlg::Remember()
{
    m_memory.KeepPlacement(*this);
    m_memory.KeepText(kMethod, BasedOnPixels() ? "pixels" : "print");
    // Relies on a unit being selected, which OnInitDialog sees to.
    m_memory.KeepText(kPrintUnit, m_comboPrintUnit.GetLBText(m_comboPrintUnit.GetCurSel()));
    m_memory.KeepText(kWidth, m_editWidth.GetWindowText(kFieldBufferSize));
    m_memory.KeepText(kHeight, m_editHeight.GetWindowText(kFieldBufferSize));
    m_memory.KeepText(kViewing, m_editViewing.GetWindowText(kFieldBufferSize));
    m_memory.KeepText(kAcuity, m_editAcuity.GetWindowText(kFieldBufferSize));
    m_memory.KeepText(kPixels, m_editPixels.GetWindowText(kFieldBufferSize));
    m_memory.Remember();
}

// OK takes a reference only; without one the user reads why and stays.
void CocForPrintDlg::OnOK()
{
    const Outcome outcome = Compute();
    // The reference decides, not the note, since a valid answer can carry a note too, such as that
    // the reference was held.
    if (outcome.reference.empty()) {
        MessageBox(outcome.note, kValidationCaption, MB_OK);
        return;
    }
    m_reference = outcome.reference;
    Remember();
    CDialog::OnOK();
}

void CocForPrintDlg::OnCancel()
{
    // Cancelling gives up the answer but not the typing: m_reference stays untouched while the
    // fields are remembered.
    Remember();
    CDialog::OnCancel();
}
