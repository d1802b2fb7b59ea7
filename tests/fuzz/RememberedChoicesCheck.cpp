#include "RememberedChoicesCheck.h"

#include "FileBytes.h"
#include "OffscreenApplication.h"
#include "UiTestSupport.h"
#include "app/CocForPrintDlg.h"
#include "app/DOFChart.h"
#include "app/DUVUzizDlg.h"
#include "app/DataState.h"
#include "app/HyperfocusChartDlg.h"
#include "app/KeptCameras.h"
#include "app/PlanSharpZoneDlg.h"
#include "app/Settings.h"
#include "optics/CameraTable.h"
#include "platform/print/PrintDialog.h"
#include "platform/system/RememberedChoices.h"
#include "print/ListPrintSetup.h"
#include "res/Resource.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The calculator and the windows of its Tools menu, in the order a start opens them.
const std::vector<std::string> kWindowsOfAStart = {"calculator", "hyperfocal chart",
                                                   "depth-of-field chart", "Plan Sharp Zone",
                                                   "Circle of Confusion for Print"};
constexpr std::string_view kListPrint = "List Print";
// What a remembered range may rightly make the depth-of-field chart say.
constexpr std::string_view kDistanceLimit = "The distance list stops at its first ";

void Click(CDialog& dialog, int id)
{
    qobject_cast<QPushButton*>(dialog.GetDlgItem(id)->GetSafeHwnd())->click();
}

// Closed as the user closes it (Escape, the close box), the window remembers.
void Close(CDialog& dialog)
{
    qobject_cast<QDialog*>(dialog.GetSafeHwnd())->reject();
}

// The tools work for the first camera kept from earlier choices, where the list offers one.
void ChooseKeptCamera(CDialog& calculator)
{
    auto* cameras = qobject_cast<QComboBox*>(calculator.GetDlgItem(IDC_CAMERA)->GetSafeHwnd());
    const int firstKept = static_cast<int>(optics::kCameraCount);
    if (cameras->count() > firstKept + 1)
        ChooseItem(cameras, cameras->itemText(firstKept));
}

// The user's steps in each window the program opens; the windows' names, as they open.
void Steps(CDialog& dialog, std::vector<std::string>& opened)
{
    if (dynamic_cast<CListPrintSetup*>(&dialog)) {
        opened.emplace_back(kListPrint);
        Click(dialog, IDOK); // "Print ..", on to the printer dialog
        return;
    }
    if (dynamic_cast<CDUVUzizDlg*>(&dialog)) {
        opened.push_back("calculator");
        ChooseKeptCamera(dialog);
        for (const int command : {ID_TOOLS_HYPERFOCAL_CHART, ID_TOOLS_DOF_CHART,
                                  ID_TOOLS_PLAN_SHARP_ZONE, ID_TOOLS_COC_FOR_PRINT})
            static_cast<CWnd&>(dialog).OnCmdMsg(command, Notify::Command);
    } else if (dynamic_cast<HyperfocusChartDlg*>(&dialog)) {
        opened.push_back("hyperfocal chart");
        Click(dialog, IDC_HF_GENERATE);
        Click(dialog, IDC_HF_PRINT);
    } else if (dynamic_cast<CDOFChart*>(&dialog)) {
        opened.push_back("depth-of-field chart");
        Click(dialog, IDC_DOF_GENERATE);
        Click(dialog, IDC_DOF_PRINT);
    } else if (dynamic_cast<PlanSharpZoneDlg*>(&dialog)) {
        opened.push_back("Plan Sharp Zone");
    } else if (dynamic_cast<CocForPrintDlg*>(&dialog)) {
        opened.push_back("Circle of Confusion for Print");
    } else {
        opened.push_back("another window");
    }
    Close(dialog);
}

// What one start did.
struct Start {
    std::vector<std::string> opened; // the windows, as they opened
    std::vector<std::string> boxes;  // the message boxes' texts
    bool windowsLeftOpen = false;
    std::optional<std::string> fileAfter;
};

// A start of the program on the remembered file as it is: the calculator and its tools.
Start RunStart()
{
    Start start;
    KeepRememberedChoicesIn(RememberedChoicesFilePath());
    {
        const MessageBoxRecorder boxes;
        const ModalRunScope steps([&start](CDialog& dialog) { Steps(dialog, start.opened); });
        SetPrintDialogHook([](CPrintDialog&) { return IDCANCEL; });
        CDUVUzizDlg calculator;
        calculator.DoModal();
        SetPrintDialogHook({});
        start.boxes = boxes.Texts();
    }
    // Ended windows are deleted from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* window : QApplication::topLevelWidgets())
        start.windowsLeftOpen = start.windowsLeftOpen || window->isVisible();
    start.fileAfter = FileBytes(RememberedChoicesFilePath());
    return start;
}

// The program's folder, of the check's own, with the calculator's settings in it: a start tells
// of no missing settings file.
void PrepareProgramFolder()
{
    static const TemporaryProgramFolder folder;
    static const bool settingsSaved = [] {
        CDataState defaults;
        return SaveSettings(&defaults);
    }();
    (void)settingsSaved;
}

void CheckStart(const Start& start, BrokenProperties& broken)
{
    std::vector<std::string> windows = start.opened;
    std::erase(windows, kListPrint);
    broken.Expect(windows == kWindowsOfAStart,
                  "the calculator opens each window of its Tools menu");
    broken.Expect(!start.windowsLeftOpen, "every window closes");
    bool silent = true;
    for (const std::string& box : start.boxes)
        silent = silent && box.starts_with(kDistanceLimit);
    broken.Expect(silent, "a damaged file means defaults, silently");
    const KeptCameras kept = KeptCameras::Recall();
    broken.Expect(std::all_of(kept.Cameras().begin(), kept.Cameras().end(),
                              [](const optics::CameraFormat& camera) {
                                  return std::isfinite(camera.cropFactor) &&
                                         camera.cropFactor > 0.0;
                              }),
                  "every kept camera has a positive crop factor");
}

} // namespace

BrokenProperties CheckRememberedChoices(std::string_view input)
{
    BrokenProperties broken;
    EnsureOffscreenApplication();
    PrepareProgramFolder();
    if (!WriteFileBytes(RememberedChoicesFilePath(), input)) {
        broken.Expect(false, "the remembered file can be laid out");
        return broken;
    }
    const Start first = RunStart();
    CheckStart(first, broken);
    const Start second = RunStart();
    CheckStart(second, broken);
    broken.Expect(second.opened == first.opened && second.fileAfter == first.fileAfter,
                  "a second start takes what the first kept and keeps it unchanged");
    KeepRememberedChoicesIn({});
    return broken;
}
