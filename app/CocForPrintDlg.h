#pragma once

// "Circle of Confusion for Print": the circle of confusion of what the picture becomes, a print
// of a size seen from a distance or the sensor's pixels, and the 35 mm reference of the
// calculator's list it selects. The result follows every change of the fields; OK hands the
// reference to the calculator.

#include "app/ChartMemory.h"
#include "controls/AMSNumericEdit.h"
#include "optics/CameraFormat.h"
#include "optics/DistanceUnit.h"
#include "platform/controls/ComboBox.h"
#include "platform/dialog/Dialog.h"

#include <optional>
#include <string>

namespace optics
{
}

class CocForPrintDlg : public CDialog
{
public:
    explicit CocForPrintDlg(CWnd* parent = nullptr);

    // The calculator's format, and its unit, which chooses centimetres or inches for the print.
    void SetCamera(const optics::CameraFormat& camera, optics::DistanceUnit unit);

    // The reference to select, after OK (DoModal returned IDOK): "0.0266".
    const std::string& Reference() const { return m_reference; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;
    void OnOK() override;
    void OnCancel() override;

    void OnChange();

private:
    struct Outcome {
        std::string coc;       // the format's, shown; empty without an answer
        std::string reference; // empty without an answer
        std::string note;      // what is missing, or that the reference was held
    };
    Outcome Compute() const;
    bool BasedOnPixels() const;
    void Remember();

    optics::CameraFormat m_camera;
    optics::DistanceUnit m_unit = optics::DistanceUnit::Feet;
    std::string m_reference;

    CComboBox m_comboMethod;
    CComboBox m_comboPrintUnit;
    CAMSNumericEdit m_editWidth;
    CAMSNumericEdit m_editHeight;
    CAMSNumericEdit m_editViewing;
    CAMSNumericEdit m_editAcuity;
    CAMSNumericEdit m_editPixels;
    ChartMemory m_memory{"CocForPrint"};
};
