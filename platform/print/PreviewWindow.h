#pragma once

// Inside the platform: the print preview's window. A row of tools (previous and next page, the
// page number, the sheet fitted to the view's width or whole, "Print ..", "Close") over the page,
// a white sheet on grey that scrolls. Only the page shown is drawn, when it is shown; its PDF is
// kept, so a new zoom or window size renders it again without drawing it again.

#include "platform/print/PrintPreview.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QSizeF>
#include <optional>

class PreviewSheet;
class QPushButton;
class QScrollArea;
class QSpinBox;

class PreviewWindow : public QDialog
{
    Q_OBJECT

public:
    PreviewWindow(QWidget* parent, const PrinterChoice& choice, int pageCount,
                  CPrintPreview::PageDrawer drawPage);
    ~PreviewWindow() override;

    // The page shown, from 1; 0 for a document without pages.
    int Page() const { return m_page; }
    // The page shown at `dotsPerInch`, from the PDF it was drawn into: no drawing.
    QImage PageImage(double dotsPerInch) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Fit { Width, Page };

    QWidget* BuildToolRow();
    QWidget* BuildPageView();

    void ShowPage(int page);
    void SetFit(Fit fit);
    // Renders the page as large as the fit and the view's size make it, unless it is so already.
    void RenderFitted();
    // Dots per inch, in the view's own pixels, at which the sheet fits the view.
    double FittedDotsPerInch() const;
    // The page a key moves to (before it is kept to the document's pages); none for keys that
    // do not move between pages.
    std::optional<int> PageAfterKey(int key) const;

    PrinterChoice m_choice;
    int m_pageCount;
    CPrintPreview::PageDrawer m_drawPage;
    QSizeF m_sheetInches;
    Fit m_fit = Fit::Page;
    int m_page = 0;
    QByteArray m_pagePdf;
    double m_renderedDotsPerInch = 0; // of the picture shown; 0: none yet

    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QSpinBox* m_pageNumber = nullptr;
    QScrollArea* m_view = nullptr;
    PreviewSheet* m_sheet = nullptr;
};
