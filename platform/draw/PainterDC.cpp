#include "platform/draw/PainterDC.h"

#include "platform/draw/QtConversions.h"
#include "platform/window/Wnd.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

PainterDC::PainterDC(QPaintDevice& device, const QFont& font)
    : m_ownPainter(std::make_unique<QPainter>(&device)), m_painter(m_ownPainter.get()),
      m_deviceFont(std::make_unique<QFont>(font))
{
    m_painter->setFont(font);
}

PainterDC::PainterDC(QPainter& painter)
    : m_painter(&painter), m_deviceFont(std::make_unique<QFont>(painter.font()))
{
    m_painter->save();
}

PainterDC::~PainterDC()
{
    if (!m_ownPainter)
        m_painter->restore();
}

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
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

} // namespace

int PainterDC::DrawText(std::string_view text, CRect* rect, UINT format)
{
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QRect box(rect->left, rect->top, rect->Width(), rect->Height());
    const int flags = QtFlagsOf(format);
    if (format & DT_CALCRECT) {
        const QRect bounds = m_painter->fontMetrics().boundingRect(box, flags, qtext);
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
    if (!(format & DT_NOCLIP))
        m_painter->setClipRect(box);
    QRect drawn;
    m_painter->drawText(box, flags, qtext, &drawn);
    m_painter->setClipping(false);
    return drawn.height();
}

CSize PainterDC::GetTextExtent(std::string_view text)
{
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics = m_painter->fontMetrics();
    return {metrics.horizontalAdvance(qtext), metrics.height()};
}

int PainterDC::GetDeviceCaps(int index) const
{
    const QPaintDevice* device = m_painter->device();
    switch (index) {
    case LOGPIXELSX:
        return device ? device->logicalDpiX() : 0;
    case LOGPIXELSY:
        return device ? device->logicalDpiY() : 0;
    default:
        return 0;
    }
}

void PainterDC::OnFontSelected()
{
    m_painter->setFont(GetCurrentFont() ? QFontOf(*GetCurrentFont()) : *m_deviceFont);
}

CPaintDC::CPaintDC(CWnd* window) : PainterDC(*window->GetSafeHwnd(), window->GetSafeHwnd()->font())
{
}

namespace
{

// Where a CClientDC "draws": one pixel, enough for the painter to measure with a window's font.
QImage& MeasuringSurface()
{
    static QImage surface(1, 1, QImage::Format_ARGB32);
    return surface;
}

} // namespace

CClientDC::CClientDC(CWnd* window) : PainterDC(MeasuringSurface(), window->GetSafeHwnd()->font()) {}

CClientDC::~CClientDC() = default;
