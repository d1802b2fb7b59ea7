#include "platform/print/PreviewPage.h"

#include "platform/draw/PainterDC.h"
#include "platform/print/QtPrinterChoice.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cmath>
#include <memory>
#include <poppler-qt6.h>

namespace
{

// pdftoppm's size of an image: a pixel the page covers at all is a whole pixel of it.
int PixelsOf(double points, double dotsPerInch)
{
    return static_cast<int>(std::ceil(points * dotsPerInch / 72));
}

} // namespace

QByteArray PreviewPagePdf(const PrinterChoice& choice, const CPrintPreview::PageDrawer& drawPage,
                          int page)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // As PrinterDevice sets its pages up, with CPrinterDC's device font.
        QPdfWriter writer(&pdf);
        SetUpPages(writer, choice);
        PainterDC dc(writer, QGuiApplication::font());
        drawPage(dc, page);
    }
    return pdf.data();
}

QImage PreviewPageImage(const QByteArray& pdf, double dotsPerInch)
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
