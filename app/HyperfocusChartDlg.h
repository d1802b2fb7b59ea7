#pragma once

// "Hyperfocal Chart": for the lenses and f-stops the user picks, the hyperfocal distance (HF)
// and the near focus distance at that setting (NF), in a report list the user can sort.

#include "app/ChartMemory.h"
#include "charts/ChartBuilders.h"
#include "controls/ReportCtrl.h"
#include "platform/controls/ListBox.h"
#include "platform/dialog/Dialog.h"

#include <string>

struct ChartView;

class HyperfocusChartDlg : public CDialog
{
public:
    explicit HyperfocusChartDlg(CWnd* parent = nullptr);

    // What the calculator hands over: unit, circle of confusion, their texts and the camera.
    void SetChartInputs(const charts::ChartInputs& inputs);

    optics::DistanceUnit m_nUnits = optics::DistanceUnit::Feet;
    double m_dCoC = 0.0;
    int m_nChartColumns = 0;
    CReportCtrl m_listChart;
    CListBox m_listLens;
    CListBox m_listFStop;
    std::string m_strUnits;
    std::string m_strCoC;
    std::string m_strCamera;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    bool OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    void OnGenerateChart();
    void OnPrintChart();
    // Closing keeps the window's place and selections for its next opening.
    void OnOK() override;
    void OnCancel() override;
    // The chart's commands (ChartCommands.h), from its context menu and its keys.
    bool OnContextMenu(CWnd* window, CPoint point) override;
    bool OnCmdMsg(int id, Notify code) override;

private:
    ChartView View();
    void RememberChart();

    ChartMemory m_memory{"HyperfocalChart"};
};
