#include "app/HyperfocusChartDlg.h"

#include "app/ChartDialogLists.h"
#include "app/ChartPrinting.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "res/Dialogs.h"

HyperfocusChartDlg::HyperfocusChartDlg(CWnd* parent) : CDialog(res::kHyperfocalChartDialog, parent)
{
}

void HyperfocusChartDlg::SetChartInputs(const charts::ChartInputs& inputs)
{
    m_nUnits = inputs.unit;
    m_dCoC = inputs.circleOfConfusionMm;
    m_strUnits = inputs.unitsText;
    m_strCoC = inputs.circleOfConfusionText;
    m_strCamera = inputs.cameraName;
}

void HyperfocusChartDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HF_CHART, m_listChart);
    DDX_Control(dx, IDC_HF_LENS_LIST, m_listLens);
    DDX_Control(dx, IDC_HF_FSTOP_LIST, m_listFStop);
    DDX_Text(dx, IDC_HF_UNITS, m_strUnits);
    DDX_Text(dx, IDC_HF_COC, m_strCoC);
}

const MessageMap* HyperfocusChartDlg::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::Clicked, IDC_HF_GENERATE, &HyperfocusChartDlg::OnGenerateChart),
        ON(Notify::Clicked, IDC_HF_PRINT, &HyperfocusChartDlg::OnPrintChart),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool HyperfocusChartDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_listChart.ShowGridLines(true);
    for (const std::string& lens : charts::MakeLensList())
        m_listLens.AddString(lens);
    FillFStopList(m_listFStop);
    return true;
}

void HyperfocusChartDlg::OnGenerateChart()
{
    const int width = ClearChart(m_listChart, m_nChartColumns, *this);
    charts::ChartInputs inputs;
    inputs.unit = m_nUnits;
    inputs.circleOfConfusionMm = m_dCoC;
    m_nChartColumns = ShowChart(
        m_listChart, charts::BuildHyperfocalTable(SelectedTexts(m_listLens),
                                                  SelectedFStops(m_listFStop), inputs, width));
}

void HyperfocusChartDlg::OnPrintChart()
{
    PrintChart(*this, m_listChart, IDC_HF_PRINT,
               charts::HyperfocalChartHeader(m_strUnits, m_strCamera, m_strCoC));
}
