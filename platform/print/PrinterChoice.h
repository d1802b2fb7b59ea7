#pragma once

// What the user chose in the printer dialog, as plain values: where the pages go (a CUPS queue or
// a PDF file), on which paper, and what the printer is to do with them beyond drawing them.

#include <string>
#include <utility>
#include <vector>

// Which of a document's pages print.
enum class PageSet { All, Odd, Even };

// The margins of a sheet a printer cannot print on, in millimetres.
struct UnprintableBorder {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PrinterChoice {
    std::string queue;   // a CUPS queue; empty: a PDF file
    std::string pdfFile; // the file, when printing to one
    std::string paper;   // a page size's key ("A4", "Letter"); empty: the locale's
    bool landscape = false;
    // The user turned the sheet in the dialog: the orientation stays theirs, whatever fits a
    // document best.
    bool orientationChosen = false;

    // Of the printer chosen, for one job:
    int resolution = 1200; // dots per inch
    UnprintableBorder border;
    // Everything else the dialog set (copies, sides, page set, order, pages per sheet, ...) as
    // the queue's job options, name and value.
    std::vector<std::pair<std::string, std::string>> jobOptions;

    bool PrintsToFile() const { return queue.empty(); }
    // The value of job option `name`; empty when not set.
    std::string JobOption(const std::string& name) const;
};
