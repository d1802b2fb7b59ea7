/*
 * Runs the hyperfocal chart window on inputs copied from its caller. Opening fills the two pick
 * lists and then restores the remembered placement and selections; generating builds a table from
 * the selected lenses and f-stops and puts it into the report list. The chart's menu, its keys and
 * printing share the same header texts. Both ways of closing store the window's state first.
 */
#include "app/HyperfocusChartDlg.h"

#include "app/ChartCommands.h"
#include "app/ChartDialogLists.h"
#include "app/ChartPrinting.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "res/Dialogs.h"

namespace
{

// Where the window keeps what it remembers.
constexpr std::string_view kLenses = "lenses";
constexpr std::string_view kFStops = "fstops";

} // namespace

HyperfocusChartDlg::HyperfocusChartDlg(CWnd* parent) : CDialog(res::kHyperfocalChartDialog, parent)
{
}

// The numbers feed the calculation, while the texts only go to the window's fields and the chart
// header. Both must describe the same choice, so they are set together.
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
    // Chained to the base class's map, so notifications not listed here are still looked up there.
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool HyperfocusChartDlg::OnInitDialog()
{
    // The base class comes first because its data exchange ties the list members to their
    // controls, which the lines below use.
    CDialog::OnInitDialog();
    m_listChart.ShowGridLines(true);
    for (const std::string& lens : charts::MakeLensList())
        m_listLens.AddString(lens);
    FillFStopList(m_listFStop);
    m_memory.RestorePlacement(*this);
    // Selections can only be restored once both lists have their entries.
    m_memory.RestoreSelection(m_listLens, kLenses);
    m_memory.RestoreSelection(m_listFStop, kFStops);
    SetChartKeys(m_listChart, nullptr);
    return true;
}

void HyperfocusChartDlg::RememberChart()
{
    m_memory.KeepPlacement(*this);
    m_memory.KeepSelection(m_listLens, kLenses);
    m_memory.KeepSelection(m_listFStop, kFStops);
    m_memory.KeepColumnWidths(m_listChart);
    m_memory.Remember();
}

// The state is stored before the base class closes the dialog, while the window and its lists can
// still be asked for it.
void HyperfocusChartDlg::OnOK()
{
    RememberChart();
    CDialog::OnOK();
}

void HyperfocusChartDlg::OnCancel()
{
    RememberChart();
    CDialog::OnCancel();
}

ChartView HyperfocusChartDlg::View()
{
    return {*this, m_listChart, nullptr, "Hyperfocal Chart",
            charts::HyperfocalChartHeader(m_strUnits, m_strCamera, m_strCoC)};
}

// Only the chart list has its own menu; a click on any other window goes to the base class.
bool HyperfocusChartDlg::OnContextMenu(CWnd* window, CPoint point)
{
    if (window != &m_listChart)
        return CDialog::OnContextMenu(window, point);
    ShowChartMenu(View(), point);
    return true;
}

// A command is offered to the chart first and reaches the base class only when the chart did not
// take it; other notifications go straight there.
bool HyperfocusChartDlg::OnCmdMsg(int id, Notify code)
{
    return (code == Notify::Command && RunChartCommand(View(), id)) || CDialog::OnCmdMsg(id, code);
}

// Only unit and circle of confusion are passed on; the texts in the inputs stay unset. The column
// count of the previous chart goes into ReplaceChart and the new one comes back, so
// m_nChartColumns has to be updated with each chart.
void HyperfocusChartDlg::OnGenerateChart()
{
    charts::ChartInputs inputs;
    inputs.unit = m_nUnits;
    inputs.circleOfConfusionMm = m_dCoC;
    m_nChartColumns = ReplaceChart(m_listChart, m_nChartColumns, *this, m_memory, [&](int width) {
        return charts::BuildHyperfocalTable(SelectedTexts(m_listLens), SelectedFStops(m_listFStop),
                                            inputs, width);
    });
}

void HyperfocusChartDlg::OnPrintChart()
{
    PrintChart(*this, m_listChart, IDC_HF_PRINT,
               charts::HyperfocalChartHeader(m_strUnits, m_strCamera, m_strCoC));
}
