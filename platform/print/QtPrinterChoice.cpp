/*
 * Carries a printer choice into a QPrinter before the dialog and back out of it afterwards, and
 * gives a PDF writer the page to draw on. LoadIntoPrinter sets only the destination, paper and
 * orientation; ChoiceOf also collects the job options and, for a queue, the resolution and border
 * that SetUpPages and PageLayoutOf work from. Nothing is kept here between calls.
 */
#include "platform/print/QtPrinterChoice.h"

#include "platform/QtText.h"
#include "platform/print/QtPaperSizes.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace
{

// Where Qt's printer dialog keeps the CUPS job options it sets (page set, pages per sheet and
// their layout, banners, ...) on the printer's print engine: name, value, name, value, ...
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// An empty result, for DuplexAuto, makes JobOptionsOf leave "sides" out, so the job does not
// override the queue's own setting.
std::string SidesOf(QPrinter::DuplexMode duplex)
{
    switch (duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
        break;
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> JobOptionsOf(const QPrinter& printer)
{
    std::vector<std::pair<std::string, std::string>> options;
    options.emplace_back("copies", std::to_string(printer.copyCount()));
    options.emplace_back("collate", printer.collateCopies() ? "true" : "false");
    if (const std::string sides = SidesOf(printer.duplex()); !sides.empty())
        options.emplace_back("sides", sides);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        options.emplace_back("outputorder", "reverse");
    const QStringList cups = printer.printEngine()->property(kCupsOptions).toStringList();
    // Steps by pairs and drops a name left without a value: of five strings, those at 0 to 3 make
    // two options and the fifth is skipped.
    for (qsizetype k = 0; k + 1 < cups.size(); k += 2)
        options.emplace_back(cups[k].toStdString(), cups[k + 1].toStdString());
    return options;
}

UnprintableBorder BorderOf(const QPrinter& printer)
{
    // This is a copy, so the change of units leaves the printer alone. It has to come before the
    // margins are read, because PageLayoutOf takes the border as millimetres.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF margins = layout.minimumMargins();
    return {margins.left(), margins.top(), margins.right(), margins.bottom()};
}

} // namespace

void LoadIntoPrinter(const PrinterChoice& choice, QPrinter& printer)
{
    // A PDF choice without a path enters neither branch, so the printer keeps the destination it
    // came with, as it does for an unknown queue.
    if (choice.PrintsToFile() && !choice.pdfFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(choice.pdfFile)));
    } else if (!choice.PrintsToFile() &&
               !QPrinterInfo::printerInfo(QStringOf(choice.queue)).isNull()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QStringOf(choice.queue));
    }
    // PageSizeOf would turn an empty key into the locale's paper; skipping the call keeps the
    // printer's own.
    if (!choice.paper.empty())
        printer.setPageSize(PageSizeOf(choice.paper));
    printer.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

PrinterChoice ChoiceOf(const QPrinter& printer)
{
    PrinterChoice choice;
    // For a file, the resolution and border keep the defaults of PrinterChoice.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        choice.pdfFile = QFile::encodeName(printer.outputFileName()).toStdString();
    } else {
        choice.queue = printer.printerName().toStdString();
        choice.resolution = printer.resolution();
        choice.border = BorderOf(printer);
    }
    // A file takes the page set and the order as the job prints them; the rest is the queue's.
    choice.jobOptions = JobOptionsOf(printer);
    choice.paper = printer.pageLayout().pageSize().key().toStdString();
    choice.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return choice;
}

QPageLayout PageLayoutOf(const PrinterChoice& choice)
{
    const UnprintableBorder& border = choice.border;
    return QPageLayout(
        PageSizeOf(choice.paper), choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(border.left, border.top, border.right, border.bottom), QPageLayout::Millimeter);
}

void SetUpPages(QPdfWriter& pages, const PrinterChoice& choice)
{
    pages.setResolution(choice.resolution);
    pages.setPageLayout(PageLayoutOf(choice));
}
