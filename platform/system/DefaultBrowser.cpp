#include "platform/system/DefaultBrowser.h"

#include "platform/QtText.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>

namespace
{

// xdg-settings is a shell script that asks the desktop; it answers at once or not at all.
constexpr int kXdgSettingsTimeoutMs = 3000;

// The string escapes of desktop entry values: \s, \n, \t, \r and \\. Other backslashes stay for
// the Exec quoting rules.
std::string UnescapeValue(std::string_view value)
{
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            result += value[i];
            continue;
        }
        switch (value[i + 1]) {
        case 's':
            result += ' ';
            break;
        case 'n':
            result += '\n';
            break;
        case 't':
            result += '\t';
            break;
        case 'r':
            result += '\r';
            break;
        case '\\':
            result += '\\';
            break;
        default:
            result += value.substr(i, 2);
            break;
        }
        ++i;
    }
    return result;
}

// What a '%' and the character after it stand for outside quotes: a literal '%', the address's
// place (nullopt), or nothing.
std::optional<std::string> FieldCodeText(char code)
{
    switch (code) {
    case '%':
        return "%";
    case 'u':
    case 'U':
    case 'f':
    case 'F':
        return std::nullopt;
    default:
        return "";
    }
}

std::string DefaultBrowserDesktopId()
{
    QProcess settings;
    settings.start(QStringLiteral("xdg-settings"),
                   {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    if (!settings.waitForFinished(kXdgSettingsTimeoutMs)) {
        settings.kill();
        settings.waitForFinished();
        return {};
    }
    if (settings.exitStatus() != QProcess::NormalExit || settings.exitCode() != 0)
        return {};
    const QString id = QStringOf(settings.readAllStandardOutput().toStdString()).trimmed();
    // A desktop file id is a file name; anything else is not an answer we can look up.
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(QLatin1Char('/')))
        return {};
    return id.toStdString();
}

// The raw Exec value of the [Desktop Entry] group of the desktop file at `path`.
std::string DesktopEntryExec(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inDesktopEntry = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            inDesktopEntry = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inDesktopEntry && equals > 0 && line.left(equals).trimmed() == "Exec")
            return line.mid(equals + 1).trimmed().toStdString();
    }
    return {};
}

} // namespace

std::vector<std::string> ExecArgumentsBeforeUrl(std::string_view exec)
{
    const std::string line = UnescapeValue(exec);
    std::vector<std::string> arguments;
    std::string argument;
    bool inArgument = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (inArgument)
                arguments.push_back(std::move(argument));
            argument.clear();
            inArgument = false;
        } else if (c == '"') {
            // A quoted part: \", \`, \$ and \\ stand for the character; field codes are text.
            inArgument = true;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                const bool escaped =
                    line[i] == '\\' && i + 1 < line.size() &&
                    std::string_view("\"`$\\").find(line[i + 1]) != std::string_view::npos;
                if (escaped)
                    ++i;
                argument += line[i];
            }
            if (i == line.size())
                return {};
        } else if (c == '%') {
            if (i + 1 == line.size())
                return {};
            const std::optional<std::string> text = FieldCodeText(line[++i]);
            if (!text)
                return arguments; // the address goes here; the rest belongs after it
            argument += *text;
            inArgument = inArgument || !text->empty();
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(std::move(argument));
    return arguments;
}

std::vector<std::string> DefaultBrowserCommand()
{
    const QStringList browsers =
        qEnvironmentVariable("BROWSER").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (!browsers.isEmpty())
        return {browsers.front().toStdString()};
    const std::string id = DefaultBrowserDesktopId();
    if (id.empty())
        return {};
    const QString path =
        QStandardPaths::locate(QStandardPaths::ApplicationsLocation, QString::fromStdString(id));
    return path.isEmpty() ? std::vector<std::string>{}
                          : ExecArgumentsBeforeUrl(DesktopEntryExec(path));
}
