/*
 * Turns a typed sharp zone into a one-frame answer and a focus stack. "Plan" reads the zone, shows
 * the answer, may move the stack's stop and then builds the stack; choosing another stop rebuilds
 * only the stack, from the zone kept in m_planned. m_answer stands behind "Use" and m_planned
 * behind "Print List", and each button is enabled and disabled together with its member.
 * SetPlanInputs has to be called before DoModal, because initialisation already reads the inputs.
 * Cancel and "Use" both store the fields for the next opening.
 */
#include "app/PlanSharpZoneDlg.h"

#include "app/ChartCommands.h"
#include "app/ChartDialogLists.h"
#include "app/ChartPrinting.h"
#include "app/PlanTexts.h"
#include "optics/ApertureSteps.h"
#include "optics/DepthOfField.h"
#include "optics/FocusReach.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/LocalNumberFormat.h"
#include "text/UserLocale.h"

#include <algorithm>

namespace
{

constexpr int kDistanceWholeDigits = -9; // no minus sign
constexpr int kDistanceDecimals = 4;
constexpr int kOverlapDigits = -2;
constexpr int kFieldBufferSize = 30;
constexpr std::string_view kInitialOverlap = "20";
constexpr std::string_view kValidationCaption = "Validation Error";
constexpr std::string_view kName = "Focus Stacking Plan";
// Why "Print List" is not offered before a plan stands.
constexpr std::string_view kNoPlanToPrint =
    "No shot list to print yet: type the sharp zone and press Plan.";

// Where the window keeps what it remembers.
constexpr std::string_view kNear = "near";
constexpr std::string_view kFar = "far";
constexpr std::string_view kFarIsInfinite = "farIsInfinite";
constexpr std::string_view kOverlap = "overlap";
constexpr std::string_view kStackFStop = "stackFStop";

std::string FieldText(const CWnd& field)
{
    return field.GetWindowText(kFieldBufferSize);
}

} // namespace

PlanSharpZoneDlg::PlanSharpZoneDlg(CWnd* parent)
    : CDialog(res::kPlanSharpZoneDialog, parent),
      m_editNear(kDistanceWholeDigits, kDistanceDecimals),
      m_editFar(kDistanceWholeDigits, kDistanceDecimals), m_editOverlap(kOverlapDigits, 0)
{
}

void PlanSharpZoneDlg::SetPlanInputs(const charts::PlanInputs& inputs,
                                     std::string_view calculatorFStop)
{
    m_inputs = inputs;
    // Kept as a string of its own, so the caller's text need not last until the dialog opens.
    m_calculatorFStop = calculatorFStop;
}

void PlanSharpZoneDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLAN_NEAR, m_editNear);
    DDX_Control(dx, IDC_PLAN_FAR, m_editFar);
    DDX_Control(dx, IDC_PLAN_FAR_INFINITY, m_checkInfinity);
    DDX_Control(dx, IDC_PLAN_OVERLAP, m_editOverlap);
    DDX_Control(dx, IDC_PLAN_USE, m_buttonUse);
    DDX_Control(dx, IDC_PLAN_PRINT, m_buttonPrint);
    DDX_Control(dx, IDC_PLAN_STACK_FSTOP, m_comboStackFStop);
    DDX_Control(dx, IDC_PLAN_LIST, m_listFrames);
    DDX_Control(dx, IDC_PLAN_PICTURE, m_picture);
}

const MessageMap* PlanSharpZoneDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Clicked, IDC_PLAN_COMPUTE, &PlanSharpZoneDlg::OnPlan),
        ON(Notify::Clicked, IDC_PLAN_USE, &PlanSharpZoneDlg::OnUse),
        ON(Notify::Clicked, IDC_PLAN_PRINT, &PlanSharpZoneDlg::OnPrintList),
        ON(Notify::Clicked, IDC_PLAN_FAR_INFINITY, &PlanSharpZoneDlg::OnFarInfinity),
        ON(Notify::SelChange, IDC_PLAN_STACK_FSTOP, &PlanSharpZoneDlg::OnStackFStopChange),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool PlanSharpZoneDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PLAN_UNITS, m_inputs.unitsText);
    SetDlgItemText(IDC_PLAN_FOCAL, optics::EffectiveFocalText(m_inputs.effectiveFocalMm));
    SetDlgItemText(IDC_PLAN_COC, m_inputs.circleOfConfusionText);
    // The combo box is filled in the order of Stops(), and its selection is later used directly as
    // an index into Stops(). Sorting or filtering the entries here would make the stack use a
    // different stop from the one shown.
    for (const optics::FStopEntry& stop : Stops())
        m_comboStackFStop.AddString(stop.label);
    // A stop remembered from other steps than these gives way to the calculator's.
    std::optional<std::size_t> stackStop =
        optics::FindStop(Stops(), m_memory.Text(kStackFStop, m_calculatorFStop));
    // When the calculator's label is not among the stops either, stackStop stays empty and the
    // first entry is selected below.
    if (!stackStop)
        stackStop = optics::FindStop(Stops(), m_calculatorFStop);
    m_comboStackFStop.SetCurSel(static_cast<int>(stackStop.value_or(0)));
    m_editNear.SetWindowText(m_memory.Text(kNear, ""));
    m_editFar.SetWindowText(m_memory.Text(kFar, ""));
    m_checkInfinity.SetCheck(m_memory.Text(kFarIsInfinite, "") == "1" ? BST_CHECKED
                                                                      : BST_UNCHECKED);
    // Setting the check mark from code sends no click notification, so the far field's enabled
    // state has to be brought into line by hand.
    OnFarInfinity();
    m_editOverlap.SetWindowText(m_memory.Text(kOverlap, kInitialOverlap));
    // Starts with no answer and no stack even when a zone was remembered: the fields are filled
    // again, but nothing is computed until "Plan" is pressed. Both buttons are disabled by these
    // two calls.
    ClearAnswer();
    ClearStack();
    m_listFrames.ShowGridLines(true);
    SetChartKeys(m_listFrames, nullptr);
    m_memory.RestorePlacement(*this);
    return true;
}

// Collects placement, field texts, stop and column widths into m_memory before its single Remember
// call. It reads the live controls, so it has to run while the window still exists. The texts are
// kept as typed, without validation, and are only checked when a plan is made.
void PlanSharpZoneDlg::Remember()
{
    m_memory.KeepPlacement(*this);
    m_memory.KeepText(kNear, FieldText(m_editNear));
    m_memory.KeepText(kFar, FieldText(m_editFar));
    m_memory.KeepText(kFarIsInfinite, m_checkInfinity.GetCheck() == BST_CHECKED ? "1" : "0");
    m_memory.KeepText(kOverlap, FieldText(m_editOverlap));
    m_memory.KeepText(kStackFStop, StackFStopLabel());
    m_memory.KeepColumnWidths(m_listFrames);
    m_memory.Remember();
}

void PlanSharpZoneDlg::OnCancel()
{
    // The fields are read before the base class ends the dialog.
    Remember();
    CDialog::OnCancel();
}

// A zone open to infinity has no far end to type.
void PlanSharpZoneDlg::OnFarInfinity()
{
    // Only the field's enabled state changes. A distance typed earlier stays in it and counts
    // again once the box is unchecked; while it is checked, ReadZone ignores that text.
    m_editFar.EnableWindow(m_checkInfinity.GetCheck() != BST_CHECKED);
}

// Checks in two stages: first that the needed fields hold positive numbers, then whether the
// optics allow the zone. Each refusal shows one message and returns nothing, so the caller only
// has to clear what it shows.
std::optional<optics::SharpZone> PlanSharpZoneDlg::ReadZone()
{
    const bool farIsInfinite = m_checkInfinity.GetCheck() == BST_CHECKED;
    const std::string nearText = FieldText(m_editNear);
    const std::string farText = FieldText(m_editFar);
    const double nearDistance = text::ReadTypedNumber(nearText);
    const double farDistance = text::ReadTypedNumber(farText);
    CWnd* wrong = nullptr;
    // Written as a negated comparison so that a value that is not a number is refused as well. The
    // near end is tested first, so with both fields wrong the focus goes to the near one.
    if (nearText.empty() || !(nearDistance > 0.0))
        wrong = &m_editNear;
    else if (!farIsInfinite && (farText.empty() || !(farDistance > 0.0)))
        wrong = &m_editFar;
    if (wrong) {
        MessageBox("You must enter a non-zero, positive distance for both ends of the sharp zone.",
                   kValidationCaption, MB_OK);
        wrong->SetFocus();
        return std::nullopt;
    }
    // The zone is held in millimetres whatever unit the fields use. An infinite zone carries 0.0
    // as its far distance, so farIsInfinite has to be tested before that number is used.
    const optics::SharpZone zone{
        optics::ToMillimetres(nearDistance, m_inputs.unit),
        farIsInfinite ? 0.0 : optics::ToMillimetres(farDistance, m_inputs.unit), farIsInfinite};
    switch (optics::CheckZone(m_inputs.effectiveFocalMm, m_inputs.FarthestFocusMm(), zone)) {
    case optics::ZoneProblem::None:
        return zone;
    // No field gets the focus here, because the cause is the lens set in the calculator and not a
    // typed distance.
    case optics::ZoneProblem::LensFormsNoImage:
        MessageBox("With this close-up lens the lens forms no image.", kValidationCaption, MB_OK);
        break;
    case optics::ZoneProblem::NearNotBeyondFocalLength:
        MessageBox("The sharp zone must begin beyond the effective focal length of " +
                       optics::EffectiveFocalText(m_inputs.effectiveFocalMm) + ".",
                   kValidationCaption, MB_OK);
        m_editNear.SetFocus();
        break;
    case optics::ZoneProblem::NearBeyondReach:
        MessageBox(optics::BeyondReachSentence(m_inputs.diopter, m_inputs.unit,
                                               text::UserNumberFormatSettings()),
                   kValidationCaption, MB_OK);
        m_editNear.SetFocus();
        break;
    case optics::ZoneProblem::NearNotBeforeFar:
        MessageBox("The sharp zone must end farther away than it begins.", kValidationCaption,
                   MB_OK);
        m_editFar.SetFocus();
        break;
    }
    return std::nullopt;
}

// The field holds percent while the stack planning takes a share, so a typed 20 is returned as
// 0.2. An empty field is refused rather than read as zero.
std::optional<double> PlanSharpZoneDlg::ReadOverlap()
{
    const std::string text = FieldText(m_editOverlap);
    const double percent = text::ReadTypedNumber(text);
    if (text.empty() || percent < 0.0 || percent > optics::kMaxStackOverlap * 100.0) {
        MessageBox("Enter an overlap from 0 to 90 percent.", kValidationCaption, MB_OK);
        m_editOverlap.SetFocus();
        return std::nullopt;
    }
    return percent / 100.0;
}

std::span<const optics::FStopEntry> PlanSharpZoneDlg::Stops() const
{
    return optics::StopsFor(m_inputs.steps);
}

std::string PlanSharpZoneDlg::StackFStopLabel() const
{
    const int selected = m_comboStackFStop.GetCurSel();
    // An empty label stands for no selection, so the combo box is never asked for the text of
    // index CB_ERR.
    return selected == CB_ERR ? std::string() : m_comboStackFStop.GetLBText(selected);
}

// A zone refused leaves no answer of an earlier zone to use or print.
void PlanSharpZoneDlg::OnPlan()
{
    // ReadZone has already told the user what is wrong, so a refusal is handled here without
    // another message.
    const std::optional<optics::SharpZone> zone = ReadZone();
    if (!zone) {
        ClearAnswer();
        ClearStack();
        return;
    }
    const optics::ZonePlan plan =
        optics::PlanZone(m_inputs.effectiveFocalMm, m_inputs.circleOfConfusionMm,
                         m_inputs.FarthestFocusMm(), *zone, Stops());
    // The answer is shown before the stack is attempted, so it stays even when ShowStack gives up
    // over the overlap or the number of frames.
    ShowAnswer(plan);
    // Where one frame serves badly, the stack at the stop that serves best is offered.
    if (plan.OneFrameServesBadly() && !plan.focusBeyondReach)
        m_comboStackFStop.SetCurSel(static_cast<int>(plan.stackStop));
    // Called directly because selecting a combo box entry from code sends no SelChange. It comes
    // after the selection, which ShowStack reads to find its stop.
    ShowStack(*zone);
}

// Another stop re-plans the zone the list shows; a new zone waits for "Plan".
void PlanSharpZoneDlg::OnStackFStopChange()
{
    // Passes a copy of the zone: ShowStack takes a reference and may reset or overwrite m_planned,
    // which would otherwise change the zone under it. After a refused overlap or too many frames
    // m_planned is empty, so further stop changes do nothing until "Plan" is pressed again.
    if (m_planned)
        ShowStack(optics::SharpZone(m_planned->zone));
}

void PlanSharpZoneDlg::ShowAnswer(const optics::ZonePlan& plan)
{
    const text::NumberFormatSettings settings = text::UserNumberFormatSettings();
    // Clearing first means that a way out without a usable stop leaves "Use" disabled and no
    // limits of an earlier plan on view.
    ClearAnswer();
    // No frame focused beyond a close-up lens's reach is sharp: there is nothing to set.
    if (plan.focusBeyondReach) {
        SetDlgItemText(IDC_PLAN_NOTE,
                       optics::BeyondReachSentence(m_inputs.diopter, m_inputs.unit, settings));
        return;
    }
    SetDlgItemText(IDC_PLAN_NOTE, JoinedSentences(optics::ZonePlanNotes(plan, Stops())));
    const ZoneAnswerTexts texts = AnswerTexts(plan, Stops(), m_inputs.unit, settings);
    SetDlgItemText(IDC_PLAN_FOCUS, texts.focus);
    SetDlgItemText(IDC_PLAN_FNUMBER, texts.fNumber);
    SetDlgItemText(IDC_PLAN_STOP, texts.stop);
    SetDlgItemText(IDC_PLAN_STOP_NEAR, texts.nearLimit);
    SetDlgItemText(IDC_PLAN_STOP_FAR, texts.farLimit);
    // A plan without a stop still shows its focus, exact f-number and notes, but there is no stop
    // label to hand over, so m_answer stays empty. The distance is formatted separately from the
    // displayed focus, in the form a number field takes.
    if (plan.stop) {
        m_answer = UsedAnswer{
            TypedDistanceText(optics::ToUnit(plan.exact.focusMm, m_inputs.unit), settings),
            texts.stop};
        m_buttonUse.EnableWindow(true);
    }
}

void PlanSharpZoneDlg::ClearAnswer()
{
    for (const int field : {IDC_PLAN_FOCUS, IDC_PLAN_FNUMBER, IDC_PLAN_STOP, IDC_PLAN_STOP_NEAR,
                            IDC_PLAN_STOP_FAR, IDC_PLAN_NOTE})
        SetDlgItemText(field, "");
    m_answer.reset();
    m_buttonUse.EnableWindow(false);
}

// Reads the overlap and the selected stop afresh on each call and takes only the zone from the
// caller. The list, picture, note and m_planned are replaced only after the overlap and the frame
// count have been accepted; a refusal of either clears them all.
void PlanSharpZoneDlg::ShowStack(const optics::SharpZone& zone)
{
    const std::optional<double> overlap = ReadOverlap();
    if (!overlap) {
        ClearStack();
        return;
    }
    // CB_ERR is -1, so with nothing selected the maximum gives 0 and the first stop is used
    // instead of an index out of range.
    const optics::FStopEntry& stop =
        Stops()[static_cast<std::size_t>(std::max(0, m_comboStackFStop.GetCurSel()))];
    const optics::FocusStack stack =
        optics::PlanFocusStack(m_inputs.effectiveFocalMm, m_inputs.circleOfConfusionMm,
                               optics::FNumberOf(stop), m_inputs.FarthestFocusMm(), zone, *overlap);
    // The old stack is cleared before the message appears, so no outdated list stands behind it.
    if (stack.TooManyFrames()) {
        ClearStack();
        MessageBox(charts::TooManyFramesMessage(stack.frameCount), kValidationCaption, MB_OK);
        return;
    }
    // The returned value is kept because the next ReplaceChart or ClearChart needs it to deal with
    // the columns now in the list.
    m_listColumns = ReplaceChart(m_listFrames, m_listColumns, *this, m_memory, [&](int width) {
        return charts::BuildStackTable(stack.frames, m_inputs.unit, width);
    });
    const text::NumberFormatSettings settings = text::UserNumberFormatSettings();
    m_picture.SetPicture(StackPicture(stack, zone, m_inputs.unit, settings));
    // Stores the very zone, stop and overlap the frames were computed from. The printed header is
    // built from these, so editing the fields afterwards does not make it disagree with the list.
    m_planned = PlannedStack{
        zone, std::string(stop.label), *overlap,
        charts::StackNotes(stack, stop.label, optics::FNumberOf(stop), m_inputs, settings)};
    SetDlgItemText(IDC_PLAN_STACK_NOTE, JoinedSentences(m_planned->notes));
    m_buttonPrint.EnableWindow(true);
}

// Undoes everything ShowStack sets up, so list, picture, m_planned and the print button cannot get
// out of step. The note then says why printing is not offered.
void PlanSharpZoneDlg::ClearStack()
{
    ClearChart(m_listFrames, m_listColumns);
    m_listColumns = 0;
    m_picture.SetPicture(std::nullopt);
    m_planned.reset();
    SetDlgItemText(IDC_PLAN_STACK_NOTE, kNoPlanToPrint);
    m_buttonPrint.EnableWindow(false);
}

void PlanSharpZoneDlg::OnUse()
{
    if (!m_answer)
        return;
    // m_used is set only here, so after a cancel Used() stays empty even when an answer was on
    // view. Remember runs before EndDialog because it reads the controls.
    m_used = m_answer;
    Remember();
    EndDialog(IDOK);
}

// Built anew for each menu, command or print, so the header matches the current m_planned. Without
// a plan the header is empty.
ChartView PlanSharpZoneDlg::View()
{
    const std::string header =
        m_planned ? charts::StackPlanHeader(m_inputs, m_planned->fStopLabel, m_planned->zone,
                                            m_planned->overlap, m_planned->notes)
                  : std::string();
    return {*this, m_listFrames, nullptr, std::string(kName), header};
}

void PlanSharpZoneDlg::OnPrintList()
{
    PrintChart(*this, m_listFrames, IDC_PLAN_PRINT, View().header);
}

bool PlanSharpZoneDlg::OnContextMenu(CWnd* window, CPoint point)
{
    // Only the frame list has the chart menu; a right click on another control takes the default
    // path.
    if (window != &m_listFrames)
        return CDialog::OnContextMenu(window, point);
    ShowChartMenu(View(), point);
    return true;
}

bool PlanSharpZoneDlg::OnCmdMsg(int id, Notify code)
{
    // The test of the code comes first, so only menu commands reach RunChartCommand. Whatever it
    // does not handle goes on to the base class, which the dialog's own buttons and notifications
    // depend on.
    return (code == Notify::Command && RunChartCommand(View(), id)) || CDialog::OnCmdMsg(id, code);
}
