/*
 * Runs the calculator's main window: it reads the choices in the lists and the typed numbers, has
 * optics compute the depth of field and shows the texts and the diagram. Choices in the lists, in
 * the tools and in the lens and camera dialogs end in OnSelectionChange or OnCalculate, so results
 * are worked out in one place. The lists carry machine-readable item data beside their labels,
 * which SelectedData reads and which needs a selection; handlers therefore call RequireSelections
 * first. Saved choices are loaded into m_state by OnInitDialog and written back by OnExit.
 */
#include "app/DUVUzizDlg.h"

#include "app/AboutDlg.h"
#include "app/CameraFormatInfoDlg.h"
#include "app/CameraInfoDlg.h"
#include "app/CocForPrintDlg.h"
#include "app/DOFChart.h"
#include "app/FocalLengthField.h"
#include "app/HyperfocusChartDlg.h"
#include "app/LensesDlg.h"
#include "app/MoreCamerasDlg.h"
#include "app/PlanSharpZoneDlg.h"
#include "app/RememberedSteps.h"
#include "app/ResultDiagram.h"
#include "app/Settings.h"
#include "charts/ChartLists.h"
#include "optics/CameraFormat.h"
#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"
#include "optics/Diffraction.h"
#include "platform/window/Icon.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinApp.h"
#include "platform/window/WindowDC.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"
#include "text/UserLocale.h"

#include <algorithm>

namespace
{

// The fields hand over at most this many characters (a 30-character buffer).
constexpr int kFieldBufferSize = 30;
// From 0.0050 to 0.0400 there are 350 steps of 0.0001, and both ends are entries: 351.
constexpr std::size_t kCoCReferenceCount = 351;
constexpr COLORREF kInfoLabelColour = 0xFF0000; // blue, red in the low byte
constexpr std::string_view kValidationCaption = "Validation Error";
constexpr std::string_view kNoLensTip = "Choose a lens of the lens database";

} // namespace

CDUVUzizDlg::CDUVUzizDlg(CWnd* parent)
    : CDialog(res::kCalculatorDialog, parent), m_editDiopter(9, 4), m_editDistance(9, 4),
      m_hIcon(LoadIcon(IDR_MAINFRAME))
{
}

void CDUVUzizDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EFFECTIVE_FOCAL, m_editEffectiveFocal);
    DDX_Control(dx, IDC_COC_REFERENCE, m_comboCoCReference);
    DDX_Control(dx, IDC_DIOPTER, m_editDiopter);
    DDX_Control(dx, IDC_INFO, m_staticInfo);
    DDX_Control(dx, IDC_DISTANCE, m_editDistance);
    DDX_Control(dx, IDC_UNITS, m_comboUnits);
    DDX_Control(dx, IDC_FSTOP, m_comboFStop);
    DDX_Control(dx, IDC_FOCAL, m_comboFocal);
    DDX_Control(dx, IDC_CAMERA, m_comboCamera);
    DDX_Control(dx, IDC_DOF_DIAGRAM, m_diagram);
}

const MessageMap* CDUVUzizDlg::GetMessageMap() const
{
    // The camera has a handler of its own because one of its entries opens a dialog instead of
    // naming a camera. Changes typed into the distance, diopter and focal length fields have no
    // entry here, so they wait for Calculate or the next choice in a list.
    static const MessageMapEntry entries[] = {
        ON(Notify::Clicked, IDC_CALCULATE, &CDUVUzizDlg::OnCalculate),
        ON(Notify::SelChange, IDC_CAMERA, &CDUVUzizDlg::OnCameraChange),
        ON(Notify::SelChange, IDC_FOCAL, &CDUVUzizDlg::OnSelectionChange),
        ON(Notify::SelChange, IDC_FSTOP, &CDUVUzizDlg::OnSelectionChange),
        ON(Notify::SelChange, IDC_UNITS, &CDUVUzizDlg::OnSelectionChange),
        ON(Notify::SelChange, IDC_COC_REFERENCE, &CDUVUzizDlg::OnSelectionChange),
        ON(Notify::Clicked, IDC_INFO, &CDUVUzizDlg::OnInfo),
        ON(Notify::Command, ID_FILE_EXIT, &CDUVUzizDlg::OnExit),
        ON(Notify::Command, ID_HELP_ABOUT, &CDUVUzizDlg::OnAbout),
        ON(Notify::Command, ID_TOOLS_HYPERFOCAL_CHART, &CDUVUzizDlg::OnHyperfocalChart),
        ON(Notify::Command, ID_TOOLS_DOF_CHART, &CDUVUzizDlg::OnDofChart),
        ON(Notify::Command, ID_TOOLS_PLAN_SHARP_ZONE, &CDUVUzizDlg::OnPlanSharpZone),
        ON(Notify::Command, ID_TOOLS_COC_FOR_PRINT, &CDUVUzizDlg::OnCocForPrint),
        ON(Notify::Clicked, IDC_LENS, &CDUVUzizDlg::OnLens),
        ON(Notify::Command, ID_TOOLS_STEPS_WHOLE, &CDUVUzizDlg::OnWholeStops),
        ON(Notify::Command, ID_TOOLS_STEPS_HALF, &CDUVUzizDlg::OnHalfStops),
        ON(Notify::Command, ID_TOOLS_STEPS_THIRD, &CDUVUzizDlg::OnThirdStops),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool CDUVUzizDlg::OnInitDialog()
{
    // Attaches the control members; none of the lists can be filled before it.
    CDialog::OnInitDialog();
    // Loaded before FillFStopList runs, as that marks the current aperture steps in this menu.
    m_menu.LoadMenu(res::kCalculatorMenu);
    SetMenu(&m_menu);
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);

    // A missing or damaged file is replaced at once by what could be read, or the defaults.
    if (!LoadSettings(&m_state))
        SaveSettings(&m_state);

    m_staticInfo.SetTextColor(kInfoLabelColour);
    // Each list is filled before its saved choice is selected, since the choice is found by its
    // text among the entries.
    FillCameraList();
    m_cameras.Restore(m_state.m_strCamera);
    FillFocalList();
    ShowFocalLength(m_comboFocal, m_state.m_strFocal);
    m_tipLens.Create(this);
    m_tipLens.AddTool(GetDlgItem(IDC_LENS), kNoLensTip);
    FillFStopList();
    // Selecting from code sends no SelChange in Windows, so restoring the choices starts no
    // calculation.
    RestoreSelection(m_comboFStop, m_state.m_strFStop);
    FillUnitList();
    RestoreSelection(m_comboUnits, m_state.m_strUnit);
    FillCoCReferenceList();
    RestoreSelection(m_comboCoCReference, m_state.m_strCoCReference);
    return true;
}

void CDUVUzizDlg::FillCameraList()
{
    m_cameras.Fill();
}

void CDUVUzizDlg::FillFocalList()
{
    m_comboFocal.ResetContent();
    for (const std::string& lens : charts::MakeLensList()) {
        const int item = m_comboFocal.AddString(lens);
        m_comboFocal.SetItemDataText(item, lens);
    }
    EnlargeDropDown(m_comboFocal, 7);
}

void CDUVUzizDlg::FillFStopList()
{
    // The steps are remembered apart from m_state: ChooseSteps stores them the moment they are
    // chosen, and they are recalled here.
    const optics::ApertureSteps steps = RecallApertureSteps();
    m_fStops.Fill(steps);
    // Adds the value of the enum to the first menu id, so the three ids have to be consecutive and
    // in the order of optics::ApertureSteps.
    m_menu.CheckMenuRadioItem(ID_TOOLS_STEPS_WHOLE, ID_TOOLS_STEPS_THIRD,
                              ID_TOOLS_STEPS_WHOLE + static_cast<int>(steps));
    EnlargeDropDown(m_comboFStop, 7);
}

void CDUVUzizDlg::FillUnitList()
{
    m_comboUnits.ResetContent();
    for (std::size_t code = 0; code < optics::kDistanceUnitNames.size(); ++code) {
        const int item = m_comboUnits.AddString(optics::kDistanceUnitNames[code]);
        // The data is the unit's code, which SelectedUnit casts back to the enum.
        // SelectedChartInputs also uses the code as a list position, so the entries have to stay
        // in the order of the codes.
        m_comboUnits.SetItemDataText(item, std::to_string(code));
    }
    // Every unit in view, without a scroll bar.
    EnlargeDropDown(m_comboUnits, static_cast<int>(optics::kDistanceUnitNames.size()));
}

// 0.0050 to 0.0400 by 0.0001. The counter runs in single-precision steps; rounded to four
// decimals it still gives every value once.
void CDUVUzizDlg::FillCoCReferenceList()
{
    m_comboCoCReference.ResetContent();
    // Neither 0.0001 nor 0.005 is exact in single precision, but after 350 additions the sum is
    // off by only about 0.000000001, far less than the half step of 0.00005 that would change a
    // label.
    const double step = static_cast<double>(0.0001f);
    double reference = static_cast<double>(0.005f);
    for (std::size_t k = 0; k < kCoCReferenceCount; ++k) {
        const std::string label = text::FormatFixed(reference, 4);
        const int item = m_comboCoCReference.AddString(label);
        // The label doubles as the data, so the calculation uses the rounded reference the user
        // sees and not the running sum.
        m_comboCoCReference.SetItemDataText(item, label);
        reference += step;
    }
    EnlargeDropDown(m_comboCoCReference, 7);
}

void CDUVUzizDlg::RestoreSelection(CComboBox& list, const std::string& savedText)
{
    // Searches from the top for an entry that begins with the saved text; if there is none, the
    // selection stays as it was.
    list.SelectString(-1, savedText);
}

// Compares whole texts, unlike SelectString, which would also accept a longer entry that merely
// begins with `text`. Without a match the selection stays as it was.
void CDUVUzizDlg::SelectExactly(CComboBox& list, std::string_view text)
{
    for (int item = 0; item < list.GetCount(); ++item) {
        if (list.GetLBText(item) == text) {
            list.SetCurSel(item);
            return;
        }
    }
}

bool CDUVUzizDlg::RequireSelections(std::initializer_list<CComboBox*> lists)
{
    // Each list passed to this method needs an entry here, because the lookup below takes a match
    // for granted. The focal length is not among them: it can be typed, so RequireFocalLength
    // judges its text instead.
    const std::pair<const CComboBox*, std::string_view> messages[] = {
        {&m_comboCamera, "Please select a film or digital camera from the list."},
        {&m_comboFStop, "Please select an aperture f-stop from the list."},
        {&m_comboUnits, "Please select a distance unit from the list."},
        {&m_comboCoCReference,
         "Please select a 35 mm circle of confusion reference from the list."},
    };
    // The caller's order is the order of the questions: the first list without a selection gets
    // the message and the focus, and the rest are not looked at.
    for (CComboBox* list : lists) {
        if (list->GetCurSel() != CB_ERR)
            continue;
        const auto named = std::find_if(std::begin(messages), std::end(messages),
                                        [list](const auto& entry) { return entry.first == list; });
        MessageBox(named->second, kValidationCaption, MB_OK);
        list->SetFocus();
        return false;
    }
    return true;
}

std::string CDUVUzizDlg::SelectedData(const CComboBox& list)
{
    // Needs a selected entry; callers make sure of it through RequireSelections.
    return list.GetItemDataText(list.GetCurSel());
}

optics::CameraFormat CDUVUzizDlg::SelectedCamera() const
{
    return m_cameras.Selected();
}

std::string CDUVUzizDlg::FocalLengthText() const
{
    // Reads the text of the box and not the selected entry, as a focal length may be typed without
    // being in the list.
    return m_comboFocal.GetWindowText(kFieldBufferSize);
}

// Has already told the user and moved the focus when it returns nothing, so callers simply return.
std::optional<double> CDUVUzizDlg::RequireFocalLength()
{
    const std::string text = FocalLengthText();
    const std::optional<double> length = ReadFocalLength(text);
    if (!length) {
        MessageBox(text.empty() ? "Please select a lens focal length from the list."
                                : "Please type a focal length from 1 to 2000 mm, or select one "
                                  "from the list.",
                   kValidationCaption, MB_OK);
        m_comboFocal.SetFocus();
    }
    return length;
}

optics::DistanceUnit CDUVUzizDlg::SelectedUnit() const
{
    // Turns the code stored by FillUnitList back into the enum.
    return static_cast<optics::DistanceUnit>(text::ReadInt(SelectedData(m_comboUnits)));
}

void CDUVUzizDlg::OnCalculate()
{
    const std::optional<double> focalLength = RequireFocalLength();
    // A bad focal length ends the test before RequireSelections runs, so the user gets one message
    // at a time.
    if (!focalLength ||
        !RequireSelections({&m_comboFStop, &m_comboCamera, &m_comboUnits, &m_comboCoCReference}))
        return;
    optics::DofInput input;
    input.focalLengthMm = *focalLength;
    // The f-number comes from the entry's data, not from its label; the label is needed only for
    // the diffraction note further down.
    input.fNumber = text::ReadDouble(SelectedData(m_comboFStop));
    input.cropFactor = SelectedCamera().cropFactor;
    input.unit = SelectedUnit();
    const std::string distanceText = m_editDistance.GetWindowText(kFieldBufferSize);
    input.distance = text::ReadTypedNumber(distanceText);
    input.diopter = text::ReadTypedNumber(m_editDiopter.GetWindowText(kFieldBufferSize));
    input.referenceCocMm = text::ReadDouble(SelectedData(m_comboCoCReference));

    // The effective focal length is shown before the distance is judged, so the calculation
    // runs first; a refused distance leaves the rest of its result unshown.
    const optics::DofResult result = optics::CalculateDepthOfField(input);
    m_editEffectiveFocal.SetWindowText(optics::EffectiveFocalText(result.effectiveFocalMm));
    // The negated comparison refuses zero, negative values and NaN alike; the empty field is
    // tested by its text.
    if (distanceText.empty() || !(input.distance > 0.0)) {
        MessageBox("You must enter a non-zero, positive distance to the subject.",
                   kValidationCaption, MB_OK);
        return;
    }

    const optics::DofResultTexts texts = optics::FormatResultTexts(result);
    SetDlgItemText(IDC_NEAR, texts.nearLimit);
    SetDlgItemText(IDC_FAR, texts.farLimit);
    SetDlgItemText(IDC_HYPERFOCAL, texts.hyperfocal);
    SetDlgItemText(IDC_COC, texts.circleOfConfusion);
    SetDlgItemText(IDC_TOTAL, texts.totalDepth);
    // The diagram receives the numbers and not the texts above, so it is passed the user's number
    // format to write its own. The diffraction note is judged by the circle of confusion just
    // calculated, which already includes the crop factor.
    m_diagram.SetPicture(
        ResultDiagram(input, result,
                      optics::DiffractionNoteFor(result.cocMm, input.fNumber,
                                                 m_comboFStop.GetLBText(m_comboFStop.GetCurSel())),
                      text::UserNumberFormatSettings()));
}

// Typing recalculates nothing; a new choice in a list does, once there is a distance.
void CDUVUzizDlg::OnSelectionChange()
{
    // Has to come before the calculation: dropping the lens of another camera changes the aperture
    // list that OnCalculate reads.
    ForgetLensOfAnotherCamera();
    // Without this test, a user who is still choosing from the lists would be told at every choice
    // that the distance is missing.
    if (m_editDistance.GetWindowTextLength() > 0)
        OnCalculate();
}

// "More cameras .." opens the chooser; a camera chosen there, like any other, recalculates.
void CDUVUzizDlg::OnCameraChange()
{
    // The chooser opens only for the entry that asks for more cameras. If it is cancelled, the
    // earlier camera returns and nothing is recalculated, so the results on show still belong to
    // the selected camera.
    if (m_cameras.IsMoreCamerasSelected() && !ChooseMoreCamera()) {
        m_cameras.RevertSelection();
        return;
    }
    m_cameras.SettleSelection();
    OnSelectionChange();
}

bool CDUVUzizDlg::ChooseMoreCamera()
{
    MoreCamerasDlg chooser;
    if (chooser.DoModal() != IDOK)
        return false;
    // The chosen camera is added before OnCameraChange settles the selection and recalculates with
    // it.
    m_cameras.Add(chooser.Chosen());
    return true;
}

void CDUVUzizDlg::OnInfo()
{
    // Both information dialogs need the reference as well as the camera, but no lens, aperture or
    // unit.
    if (!RequireSelections({&m_comboCamera, &m_comboCoCReference}))
        return;
    const optics::CameraFormat camera = SelectedCamera();
    const double reference = text::ReadDouble(SelectedData(m_comboCoCReference));
    // Decides which dialog can show the camera: only a format from the table has a row that
    // tableIndex leads to.
    if (camera.source != optics::FormatSource::Table) {
        CameraFormatInfoDlg info;
        info.SetCamera(camera, reference);
        info.DoModal();
        return;
    }
    CCameraInfoDlg info;
    info.SetCamera(optics::CameraTable[static_cast<std::size_t>(camera.tableIndex)], reference);
    info.DoModal();
}

void CDUVUzizDlg::OnExit()
{
    // A list without a selection is saved as an empty text, since there is no entry to read.
    const auto selectedText = [](const CComboBox& list) {
        const int selected = list.GetCurSel();
        return selected == CB_ERR ? std::string() : list.GetLBText(selected);
    };
    m_state.m_strCamera = selectedText(m_comboCamera);
    // Taken from the text of the box, so that a typed focal length is saved too.
    m_state.m_strFocal = FocalLengthText();
    m_state.m_strFStop = selectedText(m_comboFStop);
    m_state.m_strUnit = selectedText(m_comboUnits);
    m_state.m_strCoCReference = selectedText(m_comboCoCReference);
    // A failed save is reported but does not keep the window open.
    if (!SaveSettings(&m_state))
        AfxMessageBox("Could not save your settings!", MB_OK | MB_ICONEXCLAMATION);
    EndDialog(IDOK);
}

// Enter neither calculates nor closes.
void CDUVUzizDlg::OnOK() {}

// Escape, the close box and Alt+F4 save the choices and close.
void CDUVUzizDlg::OnCancel()
{
    // OnExit saves and ends the dialog with IDOK, then the base class ends it as cancelled. The
    // application ignores the result of DoModal, so this closes the program just as the Exit
    // command does.
    OnExit();
    CDialog::OnCancel();
}

void CDUVUzizDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        return;
    }
    // Needed even for the icon alone: CPaintDC marks the window as painted, and without it Windows
    // would keep sending paint messages.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int iconSize = GetSystemMetricsIconSize();
    // Centres the icon; the added 1 rounds an odd remainder up. In a client area 37 wide, a 32
    // pixel icon starts at (37 - 32 + 1) / 2 = 3.
    DrawIcon(&dc, (client.Width() - iconSize + 1) / 2, (client.Height() - iconSize + 1) / 2,
             m_hIcon);
}

// Needs a selected unit, reference and camera. The focal length fields are left at their defaults,
// for the callers that need them to fill.
charts::ChartInputs CDUVUzizDlg::SelectedChartInputs() const
{
    charts::ChartInputs inputs;
    inputs.unit = SelectedUnit();
    // The code of the unit serves as its position in the list, which holds because FillUnitList
    // adds the units in the order of their codes.
    inputs.unitsText = m_comboUnits.GetLBText(static_cast<int>(inputs.unit));
    const optics::CameraFormat camera = SelectedCamera();
    inputs.cameraName = camera.name;
    // The charts get the circle of confusion for the camera's format, not the 35 mm reference. The
    // number keeps its full precision for calculating, while the text for display is rounded to
    // four decimals.
    inputs.circleOfConfusionMm = optics::CircleOfConfusion(
        text::ReadDouble(SelectedData(m_comboCoCReference)), camera.cropFactor);
    inputs.circleOfConfusionText = text::FormatFixed(inputs.circleOfConfusionMm, 4);
    return inputs;
}

// The charts take no close-up lens and no distance from here.
void CDUVUzizDlg::OnHyperfocalChart()
{
    // Asks for exactly the three lists SelectedChartInputs reads; this chart gets no focal length
    // from the calculator.
    if (!RequireSelections({&m_comboUnits, &m_comboCoCReference, &m_comboCamera}))
        return;
    HyperfocusChartDlg chart;
    chart.SetChartInputs(SelectedChartInputs());
    chart.DoModal();
}

void CDUVUzizDlg::OnDofChart()
{
    if (!RequireSelections({&m_comboUnits, &m_comboCoCReference, &m_comboCamera}))
        return;
    // Read after the lists are checked, so a missing choice there is reported before a bad focal
    // length.
    const std::optional<double> focalLength = RequireFocalLength();
    if (!focalLength)
        return;
    charts::ChartInputs inputs = SelectedChartInputs();
    // The text is passed on as the user sees it, and the number as it was read from that same
    // text.
    inputs.focalLengthText = FocalLengthText();
    inputs.focalLengthMm = *focalLength;
    CDOFChart chart;
    chart.SetChartInputs(inputs);
    chart.DoModal();
}

void CDUVUzizDlg::OnAbout()
{
    CAboutDlg about;
    about.DoModal();
}

// Planning works from the lens with its close-up lens, as the calculator computes, and picks
// from its aperture steps.
void CDUVUzizDlg::OnPlanSharpZone()
{
    // The checks are split in two so that questions come in the order camera, focal length and
    // then the remaining lists.
    if (!RequireSelections({&m_comboCamera}))
        return;
    const std::optional<double> focalLength = RequireFocalLength();
    if (!focalLength || !RequireSelections({&m_comboFStop, &m_comboUnits, &m_comboCoCReference}))
        return;
    const std::string diopterText = m_editDiopter.GetWindowText(kFieldBufferSize);
    // The close-up lens goes along both as typed and as a number.
    charts::PlanInputs inputs = charts::PlanInputsFor(
        SelectedChartInputs(), *focalLength, diopterText, text::ReadTypedNumber(diopterText));
    // The plan uses the same steps as the aperture list, so that the f-stop it hands back can be
    // found there by its label.
    inputs.steps = m_fStops.Steps();

    PlanSharpZoneDlg plan;
    plan.SetPlanInputs(inputs, m_comboFStop.GetLBText(m_comboFStop.GetCurSel()));
    // A plan can also close with OK without giving anything to use; then the calculator stays as
    // it was.
    if (plan.DoModal() != IDOK || !plan.Used())
        return;
    m_editDistance.SetWindowText(plan.Used()->distanceText);
    SelectExactly(m_comboFStop, plan.Used()->fStopLabel);
    // Called directly because selecting from code sends no SelChange; both the distance and the
    // f-stop have to be in place first.
    OnCalculate();
}

void CDUVUzizDlg::OnCocForPrint()
{
    if (!RequireSelections({&m_comboCamera, &m_comboUnits, &m_comboCoCReference}))
        return;
    CocForPrintDlg coc;
    coc.SetCamera(SelectedCamera(), SelectedUnit());
    if (coc.DoModal() != IDOK)
        return;
    // The reference has the form of the list's labels, four decimals with a point such as
    // "0.0266", so it can be compared as text.
    SelectExactly(m_comboCoCReference, coc.Reference());
    // Goes through OnSelectionChange and not OnCalculate, so that an empty distance field brings
    // no message here.
    OnSelectionChange();
}

// A prime sets its focal length, a zoom keeps the one it reaches; the aperture list then starts
// at the lens's widest stop.
void CDUVUzizDlg::OnLens()
{
    if (!RequireSelections({&m_comboCamera}))
        return;
    LensesDlg lenses;
    lenses.SetCamera(SelectedCamera());
    if (lenses.DoModal() != IDOK || !lenses.Chosen())
        return;
    const gear::Lens& lens = *lenses.Chosen();
    // The current focal length goes in as read, which may be nothing when the text is empty or out
    // of range, so none is required before choosing a lens.
    ShowFocalLength(m_comboFocal, charts::LensText(FocalLengthWithLens(
                                      lens, ReadFocalLength(FocalLengthText()))));
    // Has to be set before OnSelectionChange below. With the name of an earlier camera still in
    // it, ForgetLensOfAnotherCamera would drop the new lens at once.
    m_lensCamera = SelectedCamera().name;
    m_tipLens.UpdateTipText(lens.name, GetDlgItem(IDC_LENS));
    m_fStops.SetWidestFNumber(lens.widestFNumber);
    OnSelectionChange();
}

void CDUVUzizDlg::ForgetLensOfAnotherCamera()
{
    // An empty name means that no lens was chosen. The selection is tested before SelectedCamera
    // is called, as there may be no camera to ask for.
    if (m_lensCamera.empty() || m_comboCamera.GetCurSel() == CB_ERR ||
        SelectedCamera().name == m_lensCamera)
        return;
    m_lensCamera.clear();
    m_tipLens.UpdateTipText(kNoLensTip, GetDlgItem(IDC_LENS));
    // Zero lifts the limit the lens had put on the start of the aperture list.
    m_fStops.SetWidestFNumber(0.0);
}

void CDUVUzizDlg::ChooseSteps(optics::ApertureSteps steps)
{
    // The list changes before the recalculation at the end, which reads the f-stop from it.
    m_fStops.SetSteps(steps);
    m_menu.CheckMenuRadioItem(ID_TOOLS_STEPS_WHOLE, ID_TOOLS_STEPS_THIRD,
                              ID_TOOLS_STEPS_WHOLE + static_cast<int>(steps));
    // Stored at once and not with the settings in OnExit; FillFStopList recalls it at the next
    // start.
    RememberApertureSteps(steps);
    OnSelectionChange();
}

void CDUVUzizDlg::OnWholeStops()
{
    ChooseSteps(optics::ApertureSteps::Whole);
}

void CDUVUzizDlg::OnHalfStops()
{
    ChooseSteps(optics::ApertureSteps::Half);
}

void CDUVUzizDlg::OnThirdStops()
{
    ChooseSteps(optics::ApertureSteps::Third);
}
