#include "platform/window/WinApp.h"

#include "platform/QtText.h"
#include "platform/system/ModulePath.h"
#include "platform/window/Wnd.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace
{

CWinApp* g_application = nullptr;

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void SayNoDisplay(const char* detail)
{
    std::fprintf(stderr,
                 "mirsekdof: cannot open a window: %s. Start it on a desktop, or without one under "
                 "xvfb-run (xvfb-run ./dev run).\n",
                 detail);
}

// Qt reports a display it cannot reach with a stack of warnings and a fatal error; one line
// saying what to do is worth more.
void QuietWindowSystemMessages(QtMsgType type, const QMessageLogContext& context,
                               const QString& message)
{
    const bool windowSystem = context.category && QByteArray(context.category).startsWith("qt.qpa");
    if (type == QtFatalMsg) {
        SayNoDisplay("no display could be reached");
        std::_Exit(EXIT_FAILURE);
    }
    if (!windowSystem)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

CWinApp::CWinApp()
{
    g_application = this;
}

CWinApp::~CWinApp()
{
    if (g_application == this)
        g_application = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

void CWinApp::SetRegistryKey(std::string_view) {}

void CWinApp::LoadStdProfileSettings(unsigned) {}

CWinApp* AfxGetApp()
{
    return g_application;
}

CWnd* AfxGetMainWnd()
{
    return g_application ? g_application->m_pMainWnd : nullptr;
}

int AfxMessageBox(std::string_view text, unsigned type)
{
    const CWnd* owner = AfxGetMainWnd();
    return ShowMessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, AfxGetAppName(), type);
}

void AfxEnableControlContainer() {}

int AfxWinMain(int argc, char** argv, std::string_view desktopEntry)
{
    if (!HasDisplay()) {
        SayNoDisplay("no display is set (DISPLAY is empty)");
        return EXIT_FAILURE;
    }
    // Under a file-size limit a write that would pass it then fails, and the save says so, instead
    // of the signal ending the program halfway through.
    std::signal(SIGXFSZ, SIG_IGN);
    const QtMessageHandler previous = qInstallMessageHandler(QuietWindowSystemMessages);
    QGuiApplication::setDesktopFileName(QStringOf(desktopEntry));
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);
    if (g_application)
        g_application->InitInstance();
    return EXIT_SUCCESS;
}
