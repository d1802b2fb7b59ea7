#pragma once

// Inside the platform: one page of the print preview. The page is printed alone into a PDF in
// memory, exactly as the print job prints it (PrinterDevice: the same PDF writer, resolution,
// page layout and device font), and the preview shows that PDF as poppler renders it, as
// pdftoppm renders the printed file: what the user sees is what comes out.

#include "platform/print/PrintPreview.h"

#include <QByteArray>
#include <QImage>

// Page `page` (from 1) of the document `drawPage` draws, printed alone as `choice` prints it:
// the bytes of a one-page PDF.
QByteArray PreviewPagePdf(const PrinterChoice& choice, const CPrintPreview::PageDrawer& drawPage,
                          int page);

// The first page of `pdf` at `dotsPerInch`, as large as pdftoppm makes it (the page in points
// × dots per inch / 72, rounded up); a null image when `pdf` holds no page, or where the print
// services module is missing.
QImage PreviewPageImage(const QByteArray& pdf, double dotsPerInch);
