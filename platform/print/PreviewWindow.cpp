#include "platform/print/PreviewWindow.h"

#include "platform/print/PreviewPage.h"
#include "platform/print/PreviewSheet.h"
#include "platform/print/QtPrinterChoice.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <optional>

namespace
{

// A button of the tool row. None is a default button: Enter in the page number goes to the
// page, and nothing else.
QPushButton* AddButton(QBoxLayout& row, const QString& text, const char* name)
{
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

} // namespace

PreviewWindow::PreviewWindow(QWidget* parent, const PrinterChoice& choice, int pageCount,
                             CPrintPreview::PageDrawer drawPage)
    : QDialog(parent), m_choice(choice), m_pageCount(std::max(pageCount, 0)),
      m_drawPage(std::move(drawPage)),
      m_sheetInches(PageLayoutOf(choice).fullRect(QPageLayout::Inch).size())
{
    setObjectName("printPreview");
    setWindowTitle("Print Preview");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(BuildToolRow());
    layout->addWidget(BuildPageView(), 1);

    const QRect screen = this->screen()->availableGeometry();
    resize(screen.width() * 4 / 5, screen.height() * 9 / 10);
    m_view->setFocus();
    if (m_pageCount > 0)
        ShowPage(1);
}

QWidget* PreviewWindow::BuildToolRow()
{
    auto* row = new QWidget;
    auto* tools = new QHBoxLayout(row);
    // Between groups of tools.
    const int gap = fontMetrics().averageCharWidth() * 2;

    m_previous = AddButton(*tools, "Previous", "previousPage");
    m_next = AddButton(*tools, "Next", "nextPage");
    tools->addSpacing(gap);
    auto* pageLabel = new QLabel("Page");
    tools->addWidget(pageLabel);
    m_pageNumber = new QSpinBox;
    m_pageNumber->setObjectName("pageNumber");
    m_pageNumber->setRange(std::min(1, m_pageCount), m_pageCount);
    m_pageNumber->setSuffix(QString(" of %1").arg(m_pageCount));
    // A typed number goes to its page when it is complete (Enter, or leaving the field), not at
    // every digit: typing 500 draws page 500 only.
    m_pageNumber->setKeyboardTracking(false);
    pageLabel->setBuddy(m_pageNumber);
    tools->addWidget(m_pageNumber);
    tools->addSpacing(gap);
    QPushButton* fitWidth = AddButton(*tools, "Fit Width", "fitWidth");
    QPushButton* fitPage = AddButton(*tools, "Fit Page", "fitPage");
    tools->addStretch();
    QPushButton* print = AddButton(*tools, "Print ..", "print");
    QPushButton* close = AddButton(*tools, "Close", "close");

    // The fit in use stays pressed.
    auto* fits = new QButtonGroup(row);
    for (QPushButton* fit : {fitWidth, fitPage}) {
        fit->setCheckable(true);
        fits->addButton(fit);
    }
    fitPage->setChecked(true);
    if (m_pageCount == 0) {
        for (QWidget* tool :
             std::initializer_list<QWidget*>{m_previous, m_next, m_pageNumber, fitWidth, fitPage})
            tool->setEnabled(false);
    }

    connect(m_previous, &QPushButton::clicked, this,
            [this] { m_pageNumber->setValue(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_pageNumber->setValue(m_page + 1); });
    connect(m_pageNumber, &QSpinBox::valueChanged, this, &PreviewWindow::ShowPage);
    connect(fitWidth, &QPushButton::clicked, this, [this] { SetFit(Fit::Width); });
    connect(fitPage, &QPushButton::clicked, this, [this] { SetFit(Fit::Page); });
    connect(print, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return row;
}

QWidget* PreviewWindow::BuildPageView()
{
    m_view = new QScrollArea;
    m_view->setObjectName("pageView");
    m_view->setBackgroundRole(QPalette::Dark);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setAlignment(Qt::AlignCenter);
    // Both fits make the sheet as wide as the view at most.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sheet = new PreviewSheet(m_view);
    m_sheet->setObjectName("pageSheet");
    m_view->setWidget(m_sheet);
    // For its size and the keys that move between pages.
    m_view->installEventFilter(this);
    return m_view;
}

PreviewWindow::~PreviewWindow() = default;

QImage PreviewWindow::PageImage(double dotsPerInch) const
{
    return PreviewPageImage(m_pagePdf, dotsPerInch);
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view && event->type() == QEvent::Resize) {
        RenderFitted();
    } else if (watched == m_view && event->type() == QEvent::KeyPress) {
        if (const std::optional<int> page = PageAfterKey(static_cast<QKeyEvent*>(event)->key())) {
            m_pageNumber->setValue(*page); // kept to the document's pages
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<int> PreviewWindow::PageAfterKey(int key) const
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_Up:
    case Qt::Key_Left:
        return m_page - 1;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
    case Qt::Key_Right:
        return m_page + 1;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return m_pageCount;
    default:
        return std::nullopt;
    }
}

void PreviewWindow::ShowPage(int page)
{
    m_page = page;
    m_pagePdf = PreviewPagePdf(m_choice, m_drawPage, page);
    m_renderedDotsPerInch = 0;
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < m_pageCount);
    RenderFitted();
}

void PreviewWindow::SetFit(Fit fit)
{
    m_fit = fit;
    RenderFitted();
}

void PreviewWindow::RenderFitted()
{
    const double dotsPerInch = FittedDotsPerInch() * devicePixelRatioF();
    if (m_pagePdf.isEmpty() || dotsPerInch <= 0 || dotsPerInch == m_renderedDotsPerInch)
        return;
    // Rendered in the screen's own pixels, so that text stays sharp at any scale.
    QPixmap picture = QPixmap::fromImage(PreviewPageImage(m_pagePdf, dotsPerInch));
    picture.setDevicePixelRatio(devicePixelRatioF());
    m_sheet->SetPicture(picture);
    m_renderedDotsPerInch = dotsPerInch;
}

double PreviewWindow::FittedDotsPerInch() const
{
    // The view without scroll bars, less the sheet's margins and the pixel a picture rounded up
    // to whole pixels may take.
    const QSize room = m_view->maximumViewportSize() -
                       QSize(2 * PreviewSheet::kMargin + 1, 2 * PreviewSheet::kMargin + 1);
    const double across = room.width() / m_sheetInches.width();
    const double down = room.height() / m_sheetInches.height();
    if (m_fit == Fit::Page || across <= down)
        return std::min(across, down);
    // Fitted to the width, the sheet is taller than the view: the scroll bar takes its width.
    const int scrollBar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    return (room.width() - scrollBar) / m_sheetInches.width();
}
