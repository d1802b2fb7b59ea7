#include "app/DOFChart.h"

#include "app/ChartCommands.h"
#include "app/ChartDialogLists.h"
#include "app/ChartPrinting.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "platform/window/MessageBox.h"
#include "res/Dialogs.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

namespace
{

// The dialog reads at most this many characters of the start and end fields.
constexpr int kRangeFieldBufferSize = 15;
// What the start and end fields take: nine digits, a point and four decimals fill their 14
// characters; no minus sign.
constexpr int kRangeWholeDigits = -9;
constexpr int kRangeDecimals = 4;

// Where the window keeps what it remembers.
constexpr std::string_view kStart = "start";
constexpr std::string_view kEnd = "end";
constexpr std::string_view kIncrement = "increment";
constexpr std::string_view kDistances = "distances";
constexpr std::string_view kFStops = "fstops";

// The start or end kept under `key`. One that is no positive distance (the user left the field
// so, or the file is damaged) gives way to the window's own, so the window opens without a word.
std::string RememberedDistance(const ChartMemory& memory, std::string_view key,
                               std::string_view initial)
{
    const std::string text = memory.Text(key, initial);
    return text::ReadDouble(text) > 0 ? text : std::string(initial);
}

// The graph of a chart: for each f-stop the near and far limits are the band's lower and upper
// curve and the hyperfocal distance its mark. The far limit is at most twice the near limit up to
// a third of the hyperfocal distance, so the graph's y axis keeps every far curve in view at least
// that far. The curves move over as they are.
LineGraphData GraphOf(charts::DofCurves curves, const std::string& units)
{
    LineGraphData graph;
    graph.x = std::move(curves.distances);
    graph.groups.reserve(curves.fStops.size());
    for (charts::DofStop& fStop : curves.fStops)
        graph.groups.push_back({std::move(fStop.label), fStop.hyperfocal});
    // Both keep each row's near and far limits side by side, f-stop by f-stop.
    graph.values = std::move(curves.limits);
    graph.xTitle = "Distance (" + units + ")";
    graph.yTitle = "Near and far limits (" + units + ")";
    graph.markTitle = "Hyperfocal distance";
    return graph;
}

} // namespace

CDOFChart::CDOFChart(CWnd* parent)
    : CDialog(res::kDofChartDialog, parent), m_editEnd(kRangeWholeDigits, kRangeDecimals),
      m_editStart(kRangeWholeDigits, kRangeDecimals)
{
    // The chart reads the fields with '.' as the point, whatever the user's language.
    m_editEnd.UseClassicSymbols();
    m_editStart.UseClassicSymbols();
}

void CDOFChart::SetChartInputs(const charts::ChartInputs& inputs)
{
    m_nUnits = inputs.unit;
    m_dCoC = inputs.circleOfConfusionMm;
    m_strUnits = inputs.unitsText;
    m_strCoC = inputs.circleOfConfusionText;
    m_strFocalLength = inputs.focalLengthText;
    m_dFocalLength = inputs.focalLengthMm;
    m_strCamera = inputs.cameraName;
}

void CDOFChart::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DOF_CHART, m_listChart);
    DDX_Control(dx, IDC_DOF_GRAPH, m_graphChart);
    DDX_Control(dx, IDC_DOF_END, m_editEnd);
    DDX_Control(dx, IDC_DOF_START, m_editStart);
    DDX_Control(dx, IDC_DOF_INCREMENT, m_comboIncrement);
    DDX_Control(dx, IDC_DOF_DISTANCE_LIST, m_listDistance);
    DDX_Control(dx, IDC_DOF_FSTOP_LIST, m_listFStop);
    DDX_Text(dx, IDC_DOF_COC, m_strCoC);
    DDX_Text(dx, IDC_DOF_FOCAL, m_strFocalLength);
    DDX_Text(dx, IDC_DOF_UNITS, m_strUnits);
}

const MessageMap* CDOFChart::GetMessageMap() const
{
    static const MessageMapEntry entries[] = {
        ON(Notify::SelChange, IDC_DOF_INCREMENT, &CDOFChart::RebuildDistanceList),
        ON(Notify::KillFocus, IDC_DOF_START, &CDOFChart::RebuildDistanceList),
        ON(Notify::KillFocus, IDC_DOF_END, &CDOFChart::RebuildDistanceList),
        ON(Notify::Clicked, IDC_DOF_GENERATE, &CDOFChart::OnGenerateChart),
        ON(Notify::Clicked, IDC_DOF_PRINT, &CDOFChart::OnPrintChart),
        ON(Notify::Clicked, IDC_DOF_VIEW, &CDOFChart::OnSwitchView),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

bool CDOFChart::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_memory.RestorePlacement(*this);
    m_editStart.SetWindowText(RememberedDistance(m_memory, kStart, "1.0"));
    m_editEnd.SetWindowText(RememberedDistance(m_memory, kEnd, "100.0"));
    m_listChart.ShowGridLines(true);
    m_graphChart.ShowWindow(SW_HIDE);
    m_graphChart.SetEmptyText("Choose distances and f-stops, then Generate Chart.");
    EnlargeDropDown(m_comboIncrement, 7);
    m_comboIncrement.ResetContent();
    for (const std::string& increment : charts::MakeIncrementList())
        m_comboIncrement.AddString(increment);
    if (m_comboIncrement.SelectString(-1, m_memory.Text(kIncrement, charts::kInitialIncrement)) ==
        CB_ERR)
        m_comboIncrement.SelectString(-1, charts::kInitialIncrement);
    RebuildDistanceList();
    FillFStopList(m_listFStop);
    m_memory.RestoreSelection(m_listDistance, kDistances);
    m_memory.RestoreSelection(m_listFStop, kFStops);
    SetChartKeys(m_listChart, &m_graphChart);
    // A chart starts with its distances: the keyboard does too, at the first one chosen.
    const std::vector<int> chosen = m_listDistance.GetSelItems();
    m_listDistance.SetCaretIndex(chosen.empty() ? 0 : chosen.front());
    m_listDistance.SetFocus();
    return false;
}

void CDOFChart::RememberChart()
{
    m_memory.KeepPlacement(*this);
    m_memory.KeepText(kStart, m_editStart.GetWindowText(kRangeFieldBufferSize));
    m_memory.KeepText(kEnd, m_editEnd.GetWindowText(kRangeFieldBufferSize));
    const int increment = m_comboIncrement.GetCurSel();
    if (increment != CB_ERR)
        m_memory.KeepText(kIncrement, m_comboIncrement.GetLBText(increment));
    m_memory.KeepSelection(m_listDistance, kDistances);
    m_memory.KeepSelection(m_listFStop, kFStops);
    m_memory.KeepColumnWidths(m_listChart);
    m_memory.Remember();
}

ChartView CDOFChart::View()
{
    return {*this, m_listChart, m_showingGraph ? &m_graphChart : nullptr, "Depth of Field Chart",
            charts::DofChartHeader(m_strUnits, m_strCamera, m_strFocalLength, m_strCoC)};
}

bool CDOFChart::OnContextMenu(CWnd* window, CPoint point)
{
    if (window != &m_listChart && window != &m_graphChart)
        return CDialog::OnContextMenu(window, point);
    ShowChartMenu(View(), point);
    return true;
}

bool CDOFChart::OnCmdMsg(int id, Notify code)
{
    return (code == Notify::Command && RunChartCommand(View(), id)) || CDialog::OnCmdMsg(id, code);
}

// A user who presses Enter after typing a range wants the distances, not the dialog closed and
// the chart lost.
void CDOFChart::OnOK()
{
    const CWnd* focus = GetFocus();
    const HWND focused = focus ? focus->GetSafeHwnd() : nullptr;
    if (focused && (focused == m_editStart.GetSafeHwnd() || focused == m_editEnd.GetSafeHwnd() ||
                    focused == m_comboIncrement.GetSafeHwnd())) {
        RebuildDistanceList();
        return;
    }
    m_closing = true;
    RememberChart();
    CDialog::OnOK();
}

void CDOFChart::OnCancel()
{
    m_closing = true;
    RememberChart();
    CDialog::OnCancel();
}

// Runs whenever the increment changes and whenever start or end loses the focus, changed or not.
void CDOFChart::RebuildDistanceList()
{
    const std::string start = m_editStart.GetWindowText(kRangeFieldBufferSize);
    const std::string end = m_editEnd.GetWindowText(kRangeFieldBufferSize);
    const int increment = m_comboIncrement.GetCurSel();
    const std::string step =
        increment == CB_ERR ? std::string() : m_comboIncrement.GetLBText(increment);

    // The distances chosen stay chosen where the new list still holds them.
    const std::vector<std::string> chosen = SelectedTexts(m_listDistance);
    m_listDistance.ResetContent();
    const charts::DistanceList distances =
        charts::MakeDistanceList(start, end, step, charts::kMaxDistanceEntries);
    for (const std::string& distance : distances.entries)
        m_listDistance.AddString(distance);
    SelectEntries(m_listDistance, chosen);
    TellAboutRange(start, end, step, distances.reachedLimit);
}

void CDOFChart::TellAboutRange(std::string_view start, std::string_view end, std::string_view step,
                               bool reachedLimit)
{
    std::string range = std::string(start) + '\n' + std::string(end) + '\n' + std::string(step);
    // A window closing with a field emptied has nothing more to say.
    if (m_closing || range == m_rangeToldFor)
        return;
    const bool positive = text::ReadDouble(start) > 0 && text::ReadDouble(end) > 0;
    if (!positive) {
        MessageBox("You must enter a non-zero, positive distance as Start and as End.",
                   "Depth of Field Chart", MB_OK | MB_ICONEXCLAMATION);
    } else if (reachedLimit) {
        const std::string limit =
            text::FormatLocalNumber(std::to_string(charts::kMaxDistanceEntries), 0);
        MessageBox("The distance list stops at its first " + limit +
                       " distances, short of the end value. Choose a larger increment or a "
                       "shorter range to reach the end.",
                   "Depth of Field Chart", MB_OK | MB_ICONINFORMATION);
    } else {
        return;
    }
    m_rangeToldFor = std::move(range);
}

void CDOFChart::OnGenerateChart()
{
    charts::ChartInputs inputs;
    inputs.unit = m_nUnits;
    inputs.circleOfConfusionMm = m_dCoC;
    inputs.focalLengthMm = m_dFocalLength;
    // The last chart's curves go before the next one's are made.
    m_graphChart.SetData({});
    charts::DofCurves curves;
    m_nChartColumns = ReplaceChart(m_listChart, m_nChartColumns, *this, m_memory, [&](int width) {
        return charts::BuildDofTable(SelectedTexts(m_listDistance), SelectedFStops(m_listFStop),
                                     inputs, width, &curves);
    });
    m_graphChart.SetData(GraphOf(std::move(curves), m_strUnits));
}

void CDOFChart::OnSwitchView()
{
    m_showingGraph = !m_showingGraph;
    m_graphChart.ShowWindow(m_showingGraph ? SW_SHOW : SW_HIDE);
    m_listChart.ShowWindow(m_showingGraph ? SW_HIDE : SW_SHOW);
    SetDlgItemText(IDC_DOF_VIEW, m_showingGraph ? "Show Table" : "Show Graph");
}

// The table prints, whichever way the chart shows.
void CDOFChart::OnPrintChart()
{
    PrintChart(*this, m_listChart, IDC_DOF_PRINT,
               charts::DofChartHeader(m_strUnits, m_strCamera, m_strFocalLength, m_strCoC));
}
