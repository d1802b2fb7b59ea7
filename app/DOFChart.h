#pragma once

// "Depth of Field Chart": for the calculator's lens and the distances and f-stops the user picks,
// the near limit, far limit and depth of field, closed by a row of hyperfocal distances. The
// distance list follows the start, end and increment fields. The chart shows as a table or as a
// graph of the near and far limits over the distance.

#include "charts/ChartBuilders.h"
#include "controls/LineGraph.h"
#include "controls/ReportCtrl.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/window/Dialog.h"

#include <string>

class CDOFChart : public CDialog
{
public:
    explicit CDOFChart(CWnd* parent = nullptr);

    // What the calculator hands over: unit, circle of confusion, focal length, their texts and
    // the camera.
    void SetChartInputs(const charts::ChartInputs& inputs);

    optics::DistanceUnit m_nUnits = optics::DistanceUnit::Feet;
    double m_dCoC = 0.0;
    double m_dFocalLength = 0.0;
    int m_nChartColumns = 0;
    CReportCtrl m_listChart;
    CLineGraph m_graphChart;
    CEdit m_editEnd;
    CEdit m_editStart;
    CComboBox m_comboIncrement;
    CListBox m_listDistance;
    CListBox m_listFStop;
    std::string m_strCoC;
    std::string m_strFocalLength;
    std::string m_strUnits;
    std::string m_strCamera;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    // Enter in the start, end or increment field applies that field; elsewhere it closes.
    void OnOK() override;
    const MessageMap* GetMessageMap() const override;

    void RebuildDistanceList();
    void OnGenerateChart();
    void OnPrintChart();
    // Shows the chart as a graph in place of the table, or the table again.
    void OnSwitchView();

private:
    bool m_showingGraph = false;
    // The range whose distance list last stopped at the limit, so the user hears of it once.
    std::string m_limitToldFor;
};
