// The program as it starts, linked as the program is: the application object runs the
// calculator, which reports its first paint and closes. The settings files live in the folder
// given as the argument.

#include "FirstPaint.h"
#include "app/DUVUzizApp.h"
#include "platform/dialog/Dialog.h"
#include "platform/system/ModulePath.h"
#include "platform/window/MessageBox.h"

#include <filesystem>

namespace
{

// The program's application, timed from the start of its own work (the calculator is made in
// it) to the calculator's first paint.
class TimedApp : public CDUVUzizApp
{
public:
    bool InitInstance() override
    {
        QElapsedTimer started;
        started.start();
        SetModalRunHook([&started](CDialog& calculator) {
            QWidget& window = *calculator.GetSafeHwnd();
            WaitForFirstPaint(window);
            ReportFirstPaint(window, started);
            calculator.EndDialog(IDCANCEL);
        });
        return CDUVUzizApp::InitInstance();
    }
};

// Made before main, as the program's is.
TimedApp theApp;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SetModuleFileNameForTesting((std::filesystem::path(argv[1]) / "mirsekdof").string());
    // The first run finds no settings file and says so.
    SetMessageBoxHandler([](const MessageBoxRequest&) { return IDOK; });
    return AfxWinMain(argc, argv);
}
