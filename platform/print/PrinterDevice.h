#pragma once

// A printer device: where the pages of one print job go, a CUPS queue or a PDF file. Pages are
// drawn into a PDF file first (at the printer's resolution, on its page) and handed over only
// when the document ends, so an aborted job leaves nothing behind: no partial file, no pages in
// the queue.

#include <memory>
#include <string>

class QPrinter;

class PrinterDevice
{
public:
    // A device with the settings of `printer` (queue or file, page, resolution, copies).
    explicit PrinterDevice(const QPrinter& printer);
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // The pages go to the PDF file `path`, on the default page, at the PDF's high resolution.
    static std::unique_ptr<PrinterDevice> ForPdfFile(const std::string& path);
    // The pages go to the CUPS queue `name`; none when the system has no such queue.
    static std::unique_ptr<PrinterDevice> ForPrinter(const std::string& name);

    // The paint device the pages are drawn on (inside the platform).
    QPrinter& Pages() const;

    // The document: opened for `title`, to `output` when given (a file path) or else to the
    // device's own destination; false when it cannot be opened (an output folder that cannot
    // be written). Finish hands the pages over and tells why when it could not; Discard drops
    // them.
    bool Open(const std::string& title, const std::string& output);
    bool Finish(std::string* error);
    void Discard();

private:
    struct Destination;
    bool PrintsToFile() const;

    std::unique_ptr<QPrinter> m_pages;
    std::unique_ptr<Destination> m_destination;
    std::string m_temporaryFile;
};
