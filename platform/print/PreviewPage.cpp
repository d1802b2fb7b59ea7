/*
 * Draws one page of a document into PDF bytes held in memory, and has the print services render
 * such bytes as a picture.
 */
#include "platform/print/PreviewPage.h"

#include "platform/draw/PainterDC.h"
#include "platform/print/PrintServices.h"
#include "platform/print/QtPrinterChoice.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QPdfWriter>

QByteArray PreviewPagePdf(const PrinterChoice& choice, const CPrintPreview::PageDrawer& drawPage,
                          int page)
{
    // The buffer outlives the writer, and the inner block ends before the bytes are read: the PDF
    // is complete only once painting has finished.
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
    const PrintServices* services = LoadPrintServices().services;
    return services ? services->renderFirstPage(pdf, dotsPerInch) : QImage();
}
