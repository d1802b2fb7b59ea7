#pragma once

// "Plan Sharp Zone": from the zone the photographer wants sharp, [near, far], where to focus and
// which f-stop to set, and, for a zone no single stop covers well, a focus-stacking shot list at
// a chosen stop, in a report list (sorted, copied, saved and printed as the charts are) and as a
// picture of every frame's zone along the distance axis. "Use" hands the one-frame answer to the
// calculator.

#include "app/ChartMemory.h"
#include "charts/StackPlan.h"
#include "controls/AMSNumericEdit.h"
#include "controls/ReportCtrl.h"
#include "controls/StackDiagram.h"
#include "optics/ZonePlan.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialog/Dialog.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

struct ChartView;

class PlanSharpZoneDlg : public CDialog
{
public:
    explicit PlanSharpZoneDlg(CWnd* parent = nullptr);

    // What the calculator chose, and its f-stop, which the stack starts from.
    void SetPlanInputs(const charts::PlanInputs& inputs, std::string_view calculatorFStop);

    // What "Use" hands over: the focus as the distance field takes it, and the stop's label.
    struct UsedAnswer {
        std::string distanceText;
        std::string fStopLabel;
    };
    // After "Use" closed the window (DoModal returned IDOK).
    const std::optional<UsedAnswer>& Used() const { return m_used; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    void OnCancel() override;
    bool OnContextMenu(CWnd* window, CPoint point) override;
    bool OnCmdMsg(int id, Notify code) override;

    void OnPlan();
    void OnUse();
    void OnPrintList();
    void OnFarInfinity();
    void OnStackFStopChange();

private:
    // The zone the fields ask for, or nothing after telling the user what is wrong with it.
    std::optional<optics::SharpZone> ReadZone();
    // The overlap share the field asks for, or nothing after telling the user.
    std::optional<double> ReadOverlap();
    void ShowAnswer(const optics::ZonePlan& plan);
    // Empties the answer and its notes, and takes "Use" away.
    void ClearAnswer();
    void ShowStack(const optics::SharpZone& zone);
    void ClearStack();
    // The stops the plan picks from: the calculator's steps.
    std::span<const optics::FStopEntry> Stops() const;
    std::string StackFStopLabel() const;
    ChartView View();
    void Remember();

    charts::PlanInputs m_inputs;
    std::string m_calculatorFStop;
    // What the list and the picture show, for the header of their pages.
    struct PlannedStack {
        optics::SharpZone zone;
        std::string fStopLabel;
        double overlap = 0.0;
        std::vector<std::string> notes;
    };
    std::optional<PlannedStack> m_planned; // what "Print List" prints
    std::optional<UsedAnswer> m_answer;    // what "Use" would hand over
    std::optional<UsedAnswer> m_used;
    int m_listColumns = 0;

    CAMSNumericEdit m_editNear;
    CAMSNumericEdit m_editFar;
    CAMSNumericEdit m_editOverlap;
    CButton m_checkInfinity;
    CButton m_buttonUse;
    CButton m_buttonPrint;
    CComboBox m_comboStackFStop;
    CReportCtrl m_listFrames;
    CStackDiagram m_picture;
    ChartMemory m_memory{"PlanSharpZone"};
};
