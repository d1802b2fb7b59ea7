#pragma once

// A printer device: where the pages of one print job go, a CUPS queue or a PDF file. Pages are
// drawn into a PDF file first (at the printer's resolution, on its paper, inside its unprintable
// border) and handed over only when the document ends, so an aborted job leaves nothing behind:
// no partial file, no pages in the queue. A PDF file is replaced as every file the program
// writes is (FileReplacement.h): through a symbolic link, keeping the old file's mode. Writing
// a PDF file needs no print server; only handing pages to a queue talks to CUPS.

#include "platform/print/PrinterChoice.h"

#include <memory>
#include <optional>
#include <string>

class QPagedPaintDevice;

class PrinterDevice
{
public:
    // A device printing as `choice` says.
    explicit PrinterDevice(const PrinterChoice& choice);
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    // The CUPS queue `choice.queue` with its resolution and unprintable border, on `choice`'s
    // paper (the queue's own when none is named); none when the system has no such queue.
    static std::unique_ptr<PrinterDevice> ForQueue(PrinterChoice choice);

    // The paint device the pages are drawn on (inside the platform).
    QPagedPaintDevice& Pages() const;

    // The document: opened for `title`, to `output` when given (a file path) or else to the
    // device's own destination. Finish hands the pages over; Discard drops them. Open and Finish
    // tell why they could not: the file or queue, and the system's or the print server's words
    // ("/home/ana/charts/chart.pdf: Permission denied").
    std::optional<std::string> Open(const std::string& title, const std::string& output);
    std::optional<std::string> Finish();
    void Discard();

private:
    struct Document;

    PrinterChoice m_choice;
    std::unique_ptr<Document> m_document;
};
