#pragma once

// The print preview: a document's pages as the chosen printer will print them, before they
// print. A page shown is that page printed, alone, into a PDF the way the job prints it (the same
// drawing, the printer's paper, orientation, resolution and unprintable border) and rendered
// from there, so what the user sees is what comes out. Pages are drawn one at a time, when they
// are shown, never all at once: the preview of thousands of pages opens as fast as that of one.
//
//   CPrintPreview preview(choice);
//   layout.Layout(&preview.MeasuringDC(), preview.DrawableRect());
//   if (preview.Run(parent, layout.PageCount(), [&](CDC& dc, int page) { ... }))
//       → the user pressed "Print .."

#include "platform/Types.h"
#include "platform/print/PrinterChoice.h"

#include <functional>
#include <memory>

class CDC;
class CWnd;

class CPrintPreview
{
public:
    // Draws page `page` (from 1) on `dc` as the print job draws it on the printer's device
    // context: the drawable area is (0, 0, HORZRES, VERTRES).
    using PageDrawer = std::function<void(CDC& dc, int page)>;

    // The pages as `choice` prints them.
    explicit CPrintPreview(const PrinterChoice& choice);
    ~CPrintPreview();
    CPrintPreview(const CPrintPreview&) = delete;
    CPrintPreview& operator=(const CPrintPreview&) = delete;

    // Measures as the printer's device context does, with the same fonts, resolution and page:
    // lay the document out on it before Run.
    CDC& MeasuringDC();
    // The drawable area of a page, in the measuring DC's units.
    CRect DrawableRect() const;

    // Shows pages 1 to `pageCount` in a modal window over `parent` (nullptr: the window the user
    // works in, the modal dialog on top or else the main window): a page at a time with
    // "Previous" and "Next", the page number to type, the page fitted to the window's width or
    // whole, and "Print ..". True when the user chose "Print ..", false when they closed the
    // preview.
    bool Run(CWnd* parent, int pageCount, PageDrawer drawPage);

private:
    struct Pages;
    std::unique_ptr<Pages> m_pages;
};
