#include "platform/print/WindowlessPrinting.h"

#include <QGuiApplication>
#include <cstdio>

namespace
{

char g_programName[] = "mirsekdof-cli";
char g_platformOption[] = "-platform";
char g_offscreen[] = "offscreen";

// A command's standard error carries its own one-line reasons; Qt's notes on its environment
// (a runtime folder not set, say) are not the user's business there.
void KeepOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

struct WindowlessPrinting::Session {
    QtMessageHandler previousHandler = qInstallMessageHandler(KeepOnlyQtErrors);
    // Qt takes the options it reads out of the arguments, and keeps them for the application's
    // life: each session has its own.
    int argumentCount = 3;
    char* arguments[4] = {g_programName, g_platformOption, g_offscreen, nullptr};
    // None when the program already has one.
    std::unique_ptr<QGuiApplication> application =
        QCoreApplication::instance() ? nullptr
                                     : std::make_unique<QGuiApplication>(argumentCount, arguments);

    ~Session()
    {
        application.reset();
        qInstallMessageHandler(previousHandler);
    }
};

WindowlessPrinting::WindowlessPrinting() : m_session(std::make_unique<Session>()) {}

WindowlessPrinting::~WindowlessPrinting() = default;
