/*
 * Carries out CDC's drawing with a QPainter that is either owned here or borrowed from a caller
 * already painting. m_ownPainter tells the two apart: an owned painter goes with the DC, a
 * borrowed one gets its state back in the destructor. Text is measured with m_font on m_metrics,
 * without the painter, so measuring also works before Begin. Pens and text colours are taken from
 * CDC's state at each drawing call, while a font is passed on when it is selected.
 */
#include "platform/draw/PainterDC.h"

#include "platform/QtText.h"
#include "platform/draw/QtConversions.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>

PainterDC::PainterDC(QPaintDevice& device, const QFont& font)
    : PainterDC(device, font, PaintLater{})
{
    Begin();
}

PainterDC::PainterDC(QPaintDevice& device, const QFont& font, PaintLater)
    : m_device(device), m_metrics(device), m_ownPainter(std::make_unique<QPainter>()),
      m_painter(m_ownPainter.get()), m_deviceFont(std::make_unique<QFont>(font)),
      m_font(std::make_unique<QFont>(font))
{
}

PainterDC::PainterDC(QPainter& painter) : PainterDC(painter, *painter.device()) {}

PainterDC::PainterDC(QPainter& painter, const QPaintDevice& metrics)
    : m_device(*painter.device()), m_metrics(metrics), m_painter(&painter),
      m_deviceFont(std::make_unique<QFont>(painter.font())),
      m_font(std::make_unique<QFont>(painter.font()))
{
    // Pairs with the restore in the destructor, so that the pens, brushes and fonts set here do
    // not stay with the painter's owner.
    m_painter->save();
}

PainterDC::~PainterDC()
{
    if (!m_ownPainter)
        m_painter->restore();
}

// QPainter::begin resets the painter's settings, so the font is set after it; a font selected
// earlier waits in m_font until then.
bool PainterDC::Begin()
{
    if (!m_painter->begin(&m_device))
        return false;
    m_painter->setFont(*m_font);
    return true;
}

bool PainterDC::IsPainting() const
{
    return m_painter->isActive();
}

// Leaves a borrowed painter active, as whoever began it has to end it.
void PainterDC::End()
{
    if (m_ownPainter)
        m_ownPainter->end();
}

void PainterDC::FillSolidRect(const CRect& rect, COLORREF colour)
{
    m_painter->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()), QColorOf(colour));
}

namespace
{

// Left and top have no bit to test, so they apply when no other alignment is given; centre wins
// over right, and vertical centre over bottom. DT_CENTER | DT_SINGLELINE, for example, becomes
// AlignHCenter, AlignTop, TextSingleLine and TextShowMnemonic.
int QtFlagsOf(UINT format)
{
    int flags = 0;
    flags |= (format & DT_CENTER)  ? Qt::AlignHCenter
             : (format & DT_RIGHT) ? Qt::AlignRight
                                   : Qt::AlignLeft;
    flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
             : (format & DT_BOTTOM) ? Qt::AlignBottom
                                    : Qt::AlignTop;
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    // The sense is reversed here: without DT_NOPREFIX an ampersand underlines the next letter
    // instead of being drawn.
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    if (format & DT_NOCLIP)
        flags |= Qt::TextDontClip;
    return flags;
}

} // namespace

int PainterDC::DrawText(std::string_view text, CRect* rect, UINT format)
{
    QString qtext = QStringOf(text);
    // A carriage return and line feed start a new line, as a line feed does for Qt.
    if (text.find('\r') != std::string_view::npos)
        qtext.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRect box(rect->left, rect->top, rect->Width(), rect->Height());
    const int flags = QtFlagsOf(format);
    // Measuring paints nothing and keeps left and top: with left at 10 and bounds 80 wide, right
    // becomes 90. With DT_WORDBREAK the width passed in is where lines wrap, so the caller must
    // set it first.
    if (format & DT_CALCRECT) {
        const QRect bounds = QFontMetrics(*m_font, &m_metrics).boundingRect(box, flags, qtext);
        rect->right = rect->left + bounds.width();
        rect->bottom = rect->top + bounds.height();
        return bounds.height();
    }
    if (GetBkMode() == OPAQUE) {
        m_painter->setBackgroundMode(Qt::OpaqueMode);
        m_painter->setBackground(QColorOf(GetBkColor()));
    } else {
        m_painter->setBackgroundMode(Qt::TransparentMode);
    }
    m_painter->setPen(QColorOf(GetTextColor()));
    // Qt clips to the box only a text that does not fit in it (unless told not to clip).
    QRect drawn;
    m_painter->drawText(box, flags, qtext, &drawn);
    return drawn.height();
}

// The height is the font's line height whatever the text, so an empty text is 0 wide but still one
// line high.
CSize PainterDC::GetTextExtent(std::string_view text)
{
    const QString qtext = QStringOf(text);
    const QFontMetrics metrics(*m_font, &m_metrics);
    return {metrics.horizontalAdvance(qtext), metrics.height()};
}

bool PainterDC::Rectangle(const CRect& rect)
{
    // The rectangle's right and bottom edges lie outside it, as for every CRect.
    m_painter->setPen(QPen(Qt::black, 0));
    m_painter->setBrush(Qt::white);
    // Qt's one-pixel outline reaches one pixel past the width and height it is given: a CRect from
    // 0 to 10 is passed as 9 and covers pixels 0 to 9.
    m_painter->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
    return true;
}

int PainterDC::GetDeviceCaps(int index) const
{
    // A printer's page knows its sheet; any other device is all drawable.
    const auto* page = dynamic_cast<const QPagedPaintDevice*>(&m_metrics);
    const int resolution = m_metrics.logicalDpiX();
    const QRect sheet = page ? page->pageLayout().fullRectPixels(resolution)
                             : QRect(0, 0, m_metrics.width(), m_metrics.height());
    // On a page the offsets are where the paintable area starts within the sheet; elsewhere both
    // rectangles are the same, so the offsets are 0.
    const QRect drawable = page ? page->pageLayout().paintRectPixels(resolution) : sheet;
    switch (index) {
    case HORZRES:
        return m_metrics.width();
    case VERTRES:
        return m_metrics.height();
    case LOGPIXELSX:
        return m_metrics.logicalDpiX();
    case LOGPIXELSY:
        return m_metrics.logicalDpiY();
    case PHYSICALWIDTH:
        return sheet.width();
    case PHYSICALHEIGHT:
        return sheet.height();
    case PHYSICALOFFSETX:
        return drawable.left();
    case PHYSICALOFFSETY:
        return drawable.top();
    default:
        return 0;
    }
}

// Selecting nullptr brings back the device's own font. Before Begin only m_font changes, which is
// enough for measuring.
void PainterDC::OnFontSelected()
{
    *m_font = GetCurrentFont() ? QFontOf(*GetCurrentFont()) : *m_deviceFont;
    if (IsPainting())
        m_painter->setFont(*m_font);
}

QPen PainterDC::LinePen() const
{
    const CPen* pen = GetCurrentPen();
    // Width 0 is Qt's cosmetic pen, one pixel wide however the painter is scaled.
    if (!pen || !pen->IsCreated())
        return QPen(Qt::black, 0);
    QPen line(QColorOf(pen->Colour()), pen->Width());
    line.setStyle(pen->Style() == PS_DASH  ? Qt::DashLine
                  : pen->Style() == PS_DOT ? Qt::DotLine
                                           : Qt::SolidLine);
    return line;
}

void PainterDC::DrawLine(CPoint from, CPoint to)
{
    m_painter->setPen(LinePen());
    m_painter->drawLine(from.x, from.y, to.x, to.y);
}

// Curves are smoothed; straight lines stay on whole pixels, crisp.
void PainterDC::DrawPolyline(std::span<const CPoint> points)
{
    QPolygon polygon(static_cast<int>(points.size()));
    for (std::size_t k = 0; k < points.size(); ++k)
        polygon.setPoint(static_cast<int>(k), points[k].x, points[k].y);
    // Save and restore keep the smoothing to this curve, so that later straight lines are drawn
    // without it.
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing);
    m_painter->setPen(LinePen());
    m_painter->drawPolyline(polygon);
    m_painter->restore();
}
