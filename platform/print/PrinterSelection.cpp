/*
 * Keeps the printer choice between dialogs as text values in one remembered group. Resolution,
 * border and job options are not stored, so an offered choice has PrinterChoice's defaults for
 * them.
 */
#include "platform/print/PrinterSelection.h"

#include "platform/print/PaperSizes.h"
#include "platform/system/RememberedChoices.h"

namespace
{

constexpr std::string_view kGroup = "Printer";
constexpr std::string_view kLandscape = "landscape";
constexpr std::string_view kPortrait = "portrait";
constexpr std::string_view kTrue = "true";

// A key never remembered reads as empty, so with nothing stored the offer is a PDF file without a
// name, on the locale's paper, in portrait.
std::string ValueOf(const RememberedValues& values, std::string_view key)
{
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

} // namespace

PrinterChoice OfferedPrinterChoice()
{
    const RememberedValues remembered = Recall(kGroup);
    PrinterChoice choice;
    choice.queue = ValueOf(remembered, "queue");
    choice.pdfFile = ValueOf(remembered, "pdfFile");
    // A paper size this Qt does not know is the locale's again.
    choice.paper = PaperSizeKey(ValueOf(remembered, "paper")).value_or("");
    choice.landscape = ValueOf(remembered, "orientation") == kLandscape;
    choice.orientationChosen = ValueOf(remembered, "orientationChosen") == kTrue;
    return choice;
}

// Replaces the file name with an empty one when a queue is chosen: queue "Office" with file
// "a.pdf" is remembered as "Office" and "".
void RememberPrinterChoice(const PrinterChoice& choice)
{
    Remember(kGroup, {{"queue", choice.queue},
                      {"pdfFile", choice.PrintsToFile() ? choice.pdfFile : std::string()},
                      {"paper", choice.paper},
                      {"orientation", std::string(choice.landscape ? kLandscape : kPortrait)},
                      {"orientationChosen", choice.orientationChosen ? "true" : "false"}});
}
