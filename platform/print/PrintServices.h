#pragma once

// Inside the platform: what printing asks of poppler (drawing a preview page) and of CUPS
// (handing a job to a queue). Both live in a module of their own, mirsekdof-print-services,
// which is loaded the first time either is asked for: starting the program loads neither library,
// nor the libraries they bring in, which made up about a fifth of the calculator's start-up.

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PrintServices {
    using JobOptions = std::vector<std::pair<std::string, std::string>>;

    // The first page of `pdf` at `dotsPerInch`, as large as pdftoppm makes it (the page in points
    // × dots per inch / 72, rounded up); a null image when `pdf` holds no page.
    QImage (*renderFirstPage)(const QByteArray& pdf, double dotsPerInch);
    // Prints the PDF file `path` on `queue` as the job `title`; the print server's reason where
    // it refused.
    std::optional<std::string> (*printFile)(const std::string& queue, const std::string& path,
                                            const std::string& title, const JobOptions& options);
};

// The module's one exported function, `extern "C" const PrintServices* MirsekdofPrintServices()`,
// by which the loader finds its services.
inline constexpr const char* kPrintServicesEntry = "MirsekdofPrintServices";
using PrintServicesEntry = const PrintServices* (*)();

// The services, loaded on the first call; where the module cannot be loaded, an error naming it
// and the reason.
struct LoadedPrintServices {
    const PrintServices* services = nullptr;
    std::string failure;
};
const LoadedPrintServices& LoadPrintServices();
