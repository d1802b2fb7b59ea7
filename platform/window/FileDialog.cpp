#include "platform/window/FileDialog.h"

#include "platform/QtText.h"
#include "platform/window/WinApp.h"
#include "platform/window/Wnd.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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
    QFileDialog dialog(parent, {}, QDir::home().filePath(QStringOf(m_fileName)),
                       QtFilterOf(m_filter));
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_flags & OFN_OVERWRITEPROMPT));
    // The dialog itself gives a name typed without an extension that of the kind of file chosen
    // (or else the default one), so that it asks before replacing the file of the whole name.
    const auto takeExtensionOf = [this, &dialog](const QString& filter) {
        const QString extension = ExtensionOf(filter);
        dialog.setDefaultSuffix(extension.isEmpty() ? QStringOf(m_defaultExtension) : extension);
    };
    takeExtensionOf(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, takeExtensionOf);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return IDCANCEL;
    m_path = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    return IDOK;
}

void SetFileDialogHook(FileDialogHook hook)
{
    Hook() = std::move(hook);
}
