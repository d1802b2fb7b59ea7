#include "platform/window/FileDialog.h"

#include "platform/QtText.h"
#include "platform/window/WinApp.h"
#include "platform/window/Wnd.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{

FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}

// "CSV files (*.csv)|*.csv|All files (*)|*||" as Qt writes its filters:
// "CSV files (*.csv);;All files (*)": the descriptions, which carry their patterns.
QString QtFilterOf(std::string_view filter)
{
    QStringList descriptions;
    const QStringList parts = QStringOf(filter).split('|');
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        if (!parts[k].isEmpty())
            descriptions << parts[k];
    }
    return descriptions.join(";;");
}

// The extension of a filter's first pattern: "svg" for "SVG drawings (*.svg)"; none for "*".
QString ExtensionOf(const QString& filter)
{
    const qsizetype pattern = filter.indexOf("*.");
    if (pattern < 0)
        return {};
    QString extension = filter.mid(pattern + 2);
    const qsizetype end = extension.indexOf(QRegularExpression("[^A-Za-z0-9]"));
    return end < 0 ? extension : extension.left(end);
}

} // namespace

CFileDialog::CFileDialog(bool openFileDialog, std::string_view defaultExtension,
                         std::string_view fileName, UINT flags, std::string_view filter,
                         CWnd* parent)
    : m_open(openFileDialog), m_defaultExtension(defaultExtension), m_fileName(fileName),
      m_flags(flags), m_filter(filter), m_parent(parent)
{
}

int CFileDialog::DoModal()
{
    m_path.clear();
    const int result = Hook() ? Hook()(*this) : RunDialog();
    if (result != IDOK || m_path.empty())
        return IDCANCEL;
    return IDOK;
}

int CFileDialog::RunDialog()
{
    CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
    QWidget* parent = owner ? owner->GetSafeHwnd() : QApplication::activeModalWidget();
    const QString start = QDir::home().filePath(QStringOf(m_fileName));
    const QFileDialog::Options options =
        m_flags & OFN_OVERWRITEPROMPT ? QFileDialog::Options{} : QFileDialog::DontConfirmOverwrite;
    QString selectedFilter;
    const QString chosen =
        m_open ? QFileDialog::getOpenFileName(parent, {}, start, QtFilterOf(m_filter),
                                              &selectedFilter, options)
               : QFileDialog::getSaveFileName(parent, {}, start, QtFilterOf(m_filter),
                                              &selectedFilter, options);
    if (chosen.isEmpty())
        return IDCANCEL;
    QString path = chosen;
    if (!m_open && QFileInfo(path).suffix().isEmpty()) {
        const QString extension = ExtensionOf(selectedFilter);
        if (!extension.isEmpty())
            path += '.' + extension;
        else if (!m_defaultExtension.empty())
            path += '.' + QStringOf(m_defaultExtension);
    }
    m_path = QFile::encodeName(path).toStdString();
    return IDOK;
}

void SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}
