/*
 * Passes an address to the desktop through Qt, or starts a browser command as a detached process.
 * Neither function calls the other, so going on to the second after a false from the first is left
 * to the caller.
 */
#include "platform/system/ShellOpen.h"

#include "platform/QtText.h"
#include "platform/system/DefaultBrowser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace
{

UrlOpener& Opener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

bool ShellOpenUrl(std::string_view address)
{
    if (Opener())
        return Opener()(address);
    // "www.example.com" is a web address too, as in the shell.
    const QUrl url = QUrl::fromUserInput(QStringOf(address));
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool StartDefaultBrowser(std::string_view address)
{
    const std::vector<std::string> command = DefaultBrowserCommand();
    if (command.empty())
        return false;
    QStringList arguments;
    // The first element is the program itself, so the arguments start at the second; the empty
    // check above keeps this range valid.
    for (auto argument = command.begin() + 1; argument != command.end(); ++argument)
        arguments << QString::fromStdString(*argument);
    arguments << QStringOf(address);
    return QProcess::startDetached(QString::fromStdString(command.front()), arguments);
}

void SetUrlOpenerForTesting(UrlOpener opener)
{
    Opener() = std::move(opener);
}
