// The print services module (PrintServices.h): the only code of the program that calls poppler
// and libcups, so that only this module links them.

#include "platform/print/PrintServices.h"

#include <cmath>
#include <cups/cups.h>
#include <memory>
#include <poppler-qt6.h>

namespace
{

// pdftoppm's size of an image: a pixel the page covers at all is a whole pixel of it.
int PixelsOf(double points, double dotsPerInch)
{
    return static_cast<int>(std::ceil(points * dotsPerInch / 72));
}

QImage RenderFirstPage(const QByteArray& pdf, double dotsPerInch)
{
    if (pdf.isEmpty())
        return {};
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document)
        return {};
    // pdftoppm's defaults: smoothed shapes and text, no font hinting.
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page)
        return {};
    const QSizeF points = page->pageSizeF();
    return page->renderToImage(dotsPerInch, dotsPerInch, 0, 0,
                               PixelsOf(points.width(), dotsPerInch),
                               PixelsOf(points.height(), dotsPerInch));
}

// Options a CUPS queue takes with a PDF file.
class CupsOptions
{
public:
    explicit CupsOptions(const PrintServices::JobOptions& options)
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

std::optional<std::string> PrintFile(const std::string& queue, const std::string& path,
                                     const std::string& title,
                                     const PrintServices::JobOptions& options)
{
    const CupsOptions cupsOptions(options);
    if (cupsPrintFile(queue.c_str(), path.c_str(), title.c_str(), cupsOptions.Count(),
                      cupsOptions.Options()) == 0)
        return cupsLastErrorString();
    return std::nullopt;
}

constexpr PrintServices kServices{RenderFirstPage, PrintFile};

} // namespace

extern "C" Q_DECL_EXPORT const PrintServices* MirsekdofPrintServices()
{
    return &kServices;
}
