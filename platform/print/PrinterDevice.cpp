#include "platform/print/PrinterDevice.h"

#include "platform/QtText.h"
#include "platform/print/PrintServices.h"
#include "platform/print/QtPrinterChoice.h"
#include "platform/system/FileException.h"
#include "platform/system/FileReplacement.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

// The pages, drawn into a file of their own until they are handed over: for a PDF file, the new
// file that takes the old one's place when complete; for a queue, a temporary file. The writer
// keeps its page and resolution from the start, for measuring before the document opens.
struct PrinterDevice::Document {
    QFile file;
    QPdfWriter pages{&file};
    std::unique_ptr<FileReplacement> replacement; // a PDF file's, while its document is open
    std::string temporaryPath;                    // a queue's, while its document is open
    std::string title;

    bool IsOpen() const { return replacement || !temporaryPath.empty(); }
};

namespace
{

// What the user is told of a file error: the file and the system's words.
std::string ReasonOf(const CFileException& error)
{
    return error.m_strFileName + ": " + std::generic_category().message(error.m_lOsError);
}

} // namespace

PrinterDevice::PrinterDevice(const PrinterChoice& choice)
    : m_choice(choice), m_document(std::make_unique<Document>())
{
    SetUpPages(m_document->pages, choice);
}

PrinterDevice::~PrinterDevice()
{
    Discard();
}

std::unique_ptr<PrinterDevice> PrinterDevice::ForQueue(PrinterChoice choice)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(QStringOf(choice.queue));
    if (queue.isNull())
        return nullptr;
    QPrinter printer(queue, QPrinter::HighResolution);
    if (choice.paper.empty())
        choice.paper = printer.pageLayout().pageSize().key().toStdString();
    LoadIntoPrinter(choice, printer);
    const PrinterChoice own = ChoiceOf(printer);
    choice.resolution = own.resolution;
    choice.border = own.border;
    return std::make_unique<PrinterDevice>(choice);
}

QPagedPaintDevice& PrinterDevice::Pages() const
{
    return m_document->pages;
}

std::optional<std::string> PrinterDevice::Open(const std::string& title, const std::string& output)
{
    Discard();
    if (!output.empty()) {
        m_choice.queue.clear();
        m_choice.pdfFile = output;
    }
    Document& document = *m_document;
    if (m_choice.PrintsToFile()) {
        if (m_choice.pdfFile.empty())
            return "no file was named to print to";
        // Written beside the file, it takes the file's place only when complete.
        try {
            document.replacement = std::make_unique<FileReplacement>(m_choice.pdfFile, false);
        } catch (const CFileException& error) {
            return ReasonOf(error);
        }
        document.file.open(document.replacement->Output(), QIODevice::WriteOnly,
                           QFileDevice::DontCloseHandle);
    } else {
        // A queue's pages wait in the temporary folder.
        QTemporaryFile unique(QDir::tempPath() + "/mirsekdof-print-XXXXXX.pdf");
        unique.setAutoRemove(false);
        if (!unique.open())
            return QFile::encodeName(QDir::tempPath()).toStdString() + ": " +
                   unique.errorString().toStdString();
        document.temporaryPath = QFile::encodeName(unique.fileName()).toStdString();
        unique.close();
        document.file.setFileName(unique.fileName());
        if (!document.file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const std::string reason =
                document.temporaryPath + ": " + document.file.errorString().toStdString();
            Discard();
            return reason;
        }
    }
    document.pages.setTitle(QStringOf(title));
    document.title = title;
    return std::nullopt;
}

std::optional<std::string> PrinterDevice::Finish()
{
    Document& document = *m_document;
    if (!document.IsOpen())
        return "the document was never opened";
    const std::string where = m_choice.PrintsToFile() ? m_choice.pdfFile : m_choice.queue;
    // The PDF writer does not tell of a write that failed (a full disk, a file-size limit); the
    // file it writes to does.
    const bool written = document.file.flush() && document.file.error() == QFileDevice::NoError;
    document.file.close();
    std::optional<std::string> failure;
    if (!written) {
        failure = where + ": not all of the pages could be written to disk";
    } else if (document.replacement) {
        try {
            document.replacement->Commit();
        } catch (const CFileException& error) {
            failure = ReasonOf(error);
        }
    } else {
        // The queue prints the pages on the paper they were laid out on, not its own default.
        std::vector<std::pair<std::string, std::string>> jobOptions = m_choice.jobOptions;
        jobOptions.emplace_back("media",
                                document.pages.pageLayout().pageSize().key().toStdString());
        const LoadedPrintServices& loaded = LoadPrintServices();
        const std::optional<std::string> refused =
            loaded.services ? loaded.services->printFile(m_choice.queue, document.temporaryPath,
                                                         document.title, jobOptions)
                            : loaded.failure;
        if (refused)
            failure = where + ": " + *refused;
    }
    Discard();
    return failure;
}

void PrinterDevice::Discard()
{
    Document& document = *m_document;
    document.file.close();
    // Uncommitted, the new file goes and the old one stays.
    document.replacement.reset();
    if (document.temporaryPath.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(document.temporaryPath, ignored);
    document.temporaryPath.clear();
}
