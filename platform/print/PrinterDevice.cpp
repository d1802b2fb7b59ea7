#include "platform/print/PrinterDevice.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

struct PrinterDevice::Destination {
    std::string queue; // a CUPS queue, or empty for a file
    std::string file;
    std::string title;
    int copies = 1;
    bool collate = true;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
};

namespace
{

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Options a CUPS queue takes with a PDF file, from the printer dialog's choices.
class CupsOptions
{
public:
    CupsOptions(int copies, bool collate, QPrinter::DuplexMode duplex)
    {
        Add("copies", std::to_string(copies));
        Add("collate", collate ? "true" : "false");
        if (duplex == QPrinter::DuplexNone)
            Add("sides", "one-sided");
        else if (duplex == QPrinter::DuplexLongSide)
            Add("sides", "two-sided-long-edge");
        else if (duplex == QPrinter::DuplexShortSide)
            Add("sides", "two-sided-short-edge");
    }
    ~CupsOptions() { cupsFreeOptions(m_count, m_options); }
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    int Count() const { return m_count; }
    cups_option_t* Options() const { return m_options; }

private:
    void Add(const char* name, const std::string& value)
    {
        m_count = cupsAddOption(name, value.c_str(), m_count, &m_options);
    }

    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

// Qt's PDF writer does not tell of a write that failed (a full disk, a file-size limit). The
// last line it writes is "%%EOF", so a PDF that ends with it reached the disk whole.
bool IsCompletePdf(const std::string& path)
{
    constexpr std::string_view kLastLine = "%%EOF\n";
    std::ifstream file(path, std::ios::binary);
    if (!file.seekg(-static_cast<std::streamoff>(kLastLine.size()), std::ios::end))
        return false;
    std::string tail(kLastLine.size(), '\0');
    return file.read(tail.data(), static_cast<std::streamsize>(tail.size())) && tail == kLastLine;
}

} // namespace

PrinterDevice::PrinterDevice(const QPrinter& printer)
    : m_pages(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      m_destination(std::make_unique<Destination>())
{
    m_pages->setOutputFormat(QPrinter::PdfFormat);
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        m_destination->file = printer.outputFileName().toStdString();
    } else {
        m_destination->queue = printer.printerName().toStdString();
        // The queue's own resolution, so that pages are laid out as the printer prints them.
        m_pages->setResolution(printer.resolution());
    }
    m_pages->setPageLayout(printer.pageLayout());
    m_pages->setColorMode(printer.colorMode());
    m_destination->copies = printer.copyCount();
    m_destination->collate = printer.collateCopies();
    m_destination->duplex = printer.duplex();
}

PrinterDevice::~PrinterDevice()
{
    Discard();
}

std::unique_ptr<PrinterDevice> PrinterDevice::ForPdfFile(const std::string& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(FromUtf8(path));
    return std::make_unique<PrinterDevice>(printer);
}

std::unique_ptr<PrinterDevice> PrinterDevice::ForPrinter(const std::string& name)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(FromUtf8(name));
    if (queue.isNull())
        return nullptr;
    QPrinter printer(queue, QPrinter::HighResolution);
    return std::make_unique<PrinterDevice>(printer);
}

bool PrinterDevice::PrintsToFile() const
{
    return m_destination->queue.empty();
}

QPrinter& PrinterDevice::Pages() const
{
    return *m_pages;
}

bool PrinterDevice::Open(const std::string& title, const std::string& output)
{
    Discard();
    if (!output.empty()) {
        m_destination->queue.clear();
        m_destination->file = output;
    }
    if (PrintsToFile() && m_destination->file.empty())
        return false;
    // A file is written beside its final place and moved there when complete; a queue's pages
    // wait in the temporary folder.
    const QString pattern = PrintsToFile() ? FromUtf8(m_destination->file) + ".XXXXXX"
                                           : QDir::tempPath() + "/mirsekdof-print-XXXXXX.pdf";
    QTemporaryFile pages(pattern);
    pages.setAutoRemove(false);
    if (!pages.open())
        return false;
    if (PrintsToFile())
        pages.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    m_temporaryFile = QFile::encodeName(pages.fileName()).toStdString();
    m_pages->setOutputFileName(pages.fileName());
    m_pages->setDocName(FromUtf8(title));
    m_destination->title = title;
    return true;
}

bool PrinterDevice::Finish(std::string* error)
{
    if (m_temporaryFile.empty())
        return false;
    bool delivered = false;
    if (!IsCompletePdf(m_temporaryFile)) {
        if (error)
            *error = "not all of the pages could be written to disk";
    } else if (PrintsToFile()) {
        std::error_code failure;
        const QByteArray target = QFile::encodeName(FromUtf8(m_destination->file));
        std::filesystem::rename(m_temporaryFile, target.toStdString(), failure);
        delivered = !failure;
        if (failure && error)
            *error = failure.message();
    } else {
        const Destination& to = *m_destination;
        const CupsOptions options(to.copies, to.collate, to.duplex);
        delivered = cupsPrintFile(to.queue.c_str(), m_temporaryFile.c_str(), to.title.c_str(),
                                  options.Count(), options.Options()) != 0;
        if (!delivered && error)
            *error = cupsLastErrorString();
    }
    Discard();
    return delivered;
}

void PrinterDevice::Discard()
{
    if (m_temporaryFile.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(m_temporaryFile, ignored);
    m_temporaryFile.clear();
}
