#pragma once

// The calculator, "Fotrima - Mirsek.DOF": the program's main window. Five lists (format, focal
// length, which also takes a typed length, aperture, unit, reference circle of confusion), the
// distance and diopter fields, "Calculate", the result fields and, under them, the result as a
// diagram with the format's diffraction limit. It restores the saved choices when it opens and
// saves them when it closes; the menu opens the charts and the about box and chooses the aperture
// steps, the "(Info):" label the format's data, "Lens .." a lens of the lens database.

#include "app/CameraList.h"
#include "app/DataState.h"
#include "app/FStopList.h"
#include "charts/ChartBuilders.h"
#include "controls/AMSNumericEdit.h"
#include "controls/ColorStatic.h"
#include "controls/DofDiagram.h"
#include "optics/CameraFormat.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ToolTipCtrl.h"
#include "platform/dialog/Dialog.h"
#include "platform/window/Menu.h"

#include <initializer_list>
#include <optional>
#include <string>

class CDUVUzizDlg : public CDialog
{
public:
    explicit CDUVUzizDlg(CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnPaint() override;
    const MessageMap* GetMessageMap() const override;

    void OnCalculate();
    void OnSelectionChange();
    void OnCameraChange();
    void OnInfo();
    void OnExit();
    void OnAbout();
    void OnHyperfocalChart();
    void OnDofChart();
    void OnPlanSharpZone();
    void OnCocForPrint();
    void OnLens();
    void OnWholeStops();
    void OnHalfStops();
    void OnThirdStops();

private:
    // True when each of `lists` has a selected item; otherwise tells the user which list to
    // choose from (a foreign settings file can leave one without selection) and focuses it.
    bool RequireSelections(std::initializer_list<CComboBox*> lists);
    // The data text of a list's selected item, and what it stands for.
    static std::string SelectedData(const CComboBox& list);
    optics::CameraFormat SelectedCamera() const;
    optics::DistanceUnit SelectedUnit() const;
    // What a chart receives: the unit and the format's circle of confusion, with their texts.
    charts::ChartInputs SelectedChartInputs() const;

    void FillCameraList();
    // Opens the chooser of more cameras; true when one was chosen (it is then selected).
    bool ChooseMoreCamera();
    void FillFocalList();
    void FillFStopList();
    // The focal length typed or selected; otherwise tells the user what to do and focuses it.
    std::optional<double> RequireFocalLength();
    std::string FocalLengthText() const;
    void ChooseSteps(optics::ApertureSteps steps);
    // A lens is chosen for one camera: another camera takes other lenses.
    void ForgetLensOfAnotherCamera();
    void FillUnitList();
    void FillCoCReferenceList();
    static void RestoreSelection(CComboBox& list, const std::string& savedText);
    // Selects the item whose text is `text` exactly; nothing changes when there is none.
    static void SelectExactly(CComboBox& list, std::string_view text);

    CDataState m_state;
    CEdit m_editEffectiveFocal;
    CComboBox m_comboCoCReference;
    CAMSNumericEdit m_editDiopter;
    CColorStatic m_staticInfo;
    CAMSNumericEdit m_editDistance;
    CComboBox m_comboUnits;
    CComboBox m_comboFStop;
    FStopList m_fStops{m_comboFStop};
    std::string m_lensCamera; // the camera whose lens limits the f-stops; empty without a lens
    CToolTipCtrl m_tipLens;   // names the chosen lens
    CComboBox m_comboFocal;
    CComboBox m_comboCamera;
    CameraList m_cameras{m_comboCamera};
    CDofDiagram m_diagram;
    HICON m_hIcon;
    CMenu m_menu;
};
