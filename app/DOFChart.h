#pragma once

// "Depth of Field Chart": for the calculator's lens and the distances and f-stops the user picks,
// the near limit, far limit and depth of field, closed by a row of hyperfocal distances. The
// distance list follows the start, end and increment fields. The chart shows as a table or as a
// graph of the near and far limits over the distance.

#include "app/ChartMemory.h"
#include "charts/ChartBuilders.h"
#include "controls/AMSNumericEdit.h"
#include "controls/LineGraph.h"
#include "controls/ReportCtrl.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/dialog/Dialog.h"

#include <string>

struct ChartView;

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
    CAMSNumericEdit m_editEnd;
    CAMSNumericEdit m_editStart;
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
    void OnCancel() override;
    // The chart's commands (ChartCommands.h), from its context menu and its keys.
    bool OnContextMenu(CWnd* window, CPoint point) override;
    bool OnCmdMsg(int id, Notify code) override;
    const MessageMap* GetMessageMap() const override;

    void RebuildDistanceList();
    void OnGenerateChart();
    void OnPrintChart();
    // Shows the chart as a graph in place of the table, or the table again.
    void OnSwitchView();

private:
    ChartView View();
    // Keeps the window's place, inputs and selections for its next opening.
    void RememberChart();
    // Tells the user, once for a range, what is wrong with it: a start or end that is no
    // positive distance, or a list that stops at its limit.
    void TellAboutRange(std::string_view start, std::string_view end, std::string_view step,
                        bool reachedLimit);

    bool m_showingGraph = false;
    bool m_closing = false;
    // The range the user was last told about, so the user hears of it once.
    std::string m_rangeToldFor;
    ChartMemory m_memory{"DofChart"};
};
