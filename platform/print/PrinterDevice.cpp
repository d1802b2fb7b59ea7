#include "platform/print/PrinterDevice.h"

#include "platform/QtText.h"
#include "platform/print/QtPrinterChoice.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

// The pages, drawn into a temporary file until they are handed over. The writer keeps its page
// and resolution from the start, for measuring before the document opens.
struct PrinterDevice::Document {
    QFile file;
    QPdfWriter pages{&file};
    std::string temporaryPath; // empty while no document is open
    std::string title;
};

namespace
{

QString FileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Options a CUPS queue takes with a PDF file.
class CupsOptions
{
public:
    explicit CupsOptions(const std::vector<std::pair<std::string, std::string>>& options)
    {
        for (const auto& [name, value] : options)
            m_count = cupsAddOption(name.c_str(), value.c_str(), m_count, &m_options);
    }
    ~CupsOptions() { cupsFreeOptions(m_count, m_options); }
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    int Count() const { return m_count; }
    cups_option_t* Options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// A new file gets the mode every program's new files get (0666 less the umask); a file it
// replaces keeps its own.
std::filesystem::perms ModeFor(const std::string& target)
{
    std::error_code unknown;
    const std::filesystem::file_status existing = std::filesystem::status(target, unknown);
    if (std::filesystem::is_regular_file(existing))
        return existing.permissions();
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<std::filesystem::perms>(0666 & ~mask);
}

// Moves the finished pages to `target`; the reason when they could not go there.
std::optional<std::string> MoveInto(const std::string& pages, const std::string& target)
{
    std::error_code failure;
    std::filesystem::permissions(pages, ModeFor(target), failure);
    if (!failure)
        std::filesystem::rename(pages, target, failure);
    if (!failure)
        return std::nullopt;
    if (failure == std::errc::is_a_directory)
        return "the target is a folder";
    return failure.message();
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

bool PrinterDevice::Open(const std::string& title, const std::string& output)
{
    Discard();
    if (!output.empty()) {
        m_choice.queue.clear();
        m_choice.pdfFile = output;
    }
    if (m_choice.PrintsToFile() && m_choice.pdfFile.empty())
        return false;
    // A file is written beside its final place and moved there when complete; a queue's pages
    // wait in the temporary folder.
    QTemporaryFile unique(m_choice.PrintsToFile()
                              ? FileName(m_choice.pdfFile) + ".XXXXXX"
                              : QDir::tempPath() + "/mirsekdof-print-XXXXXX.pdf");
    unique.setAutoRemove(false);
    if (!unique.open())
        return false;
    Document& document = *m_document;
    document.temporaryPath = QFile::encodeName(unique.fileName()).toStdString();
    unique.close();
    document.file.setFileName(unique.fileName());
    if (!document.file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Discard();
        return false;
    }
    document.pages.setTitle(QStringOf(title));
    document.title = title;
    return true;
}

std::optional<std::string> PrinterDevice::Finish()
{
    Document& document = *m_document;
    if (document.temporaryPath.empty())
        return "the document was never opened";
    // The PDF writer does not tell of a write that failed (a full disk, a file-size limit); the
    // file it writes to does.
    const bool written = document.file.flush() && document.file.error() == QFileDevice::NoError;
    document.file.close();
    std::optional<std::string> failure;
    if (!written) {
        failure = "not all of the pages could be written to disk";
    } else if (m_choice.PrintsToFile()) {
        failure = MoveInto(document.temporaryPath, m_choice.pdfFile);
        if (!failure)
            document.temporaryPath.clear();
    } else {
        // The queue prints the pages on the paper they were laid out on, not its own default.
        std::vector<std::pair<std::string, std::string>> jobOptions = m_choice.jobOptions;
        jobOptions.emplace_back("media",
                                document.pages.pageLayout().pageSize().key().toStdString());
        const CupsOptions options(jobOptions);
        if (cupsPrintFile(m_choice.queue.c_str(), document.temporaryPath.c_str(),
                          document.title.c_str(), options.Count(), options.Options()) == 0)
            failure = cupsLastErrorString();
    }
    Discard();
    return failure;
}

void PrinterDevice::Discard()
{
    Document& document = *m_document;
    document.file.close();
    if (document.temporaryPath.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(document.temporaryPath, ignored);
    document.temporaryPath.clear();
}
