#pragma once

// A CDC that draws with Qt's painter on any paint device: a window (WindowDC.h), a printer or a
// PDF, a picture of a page.

#include "platform/draw/DC.h"

#include <memory>

class QFont;
class QPaintDevice;
class QPainter;
class QPen;

class PainterDC : public CDC
{
public:
    // Paints on `device` with `font` as the device's own font.
    PainterDC(QPaintDevice& device, const QFont& font);
    // Draws with a painter that is painting already (an item view's delegate has one), with the
    // painter's font as the device's own; the painter is left as it was found.
    explicit PainterDC(QPainter& painter);
    // The same, measuring text and telling the device's size as on `metrics`: a printer's page
    // drawn onto a picture of it at another scale.
    PainterDC(QPainter& painter, const QPaintDevice& metrics);
    ~PainterDC() override;

    QPainter& Painter() { return *m_painter; }
    // Ends painting of a DC that began it, so the window's own painting can follow.
    void End();

    void FillSolidRect(const CRect& rect, COLORREF colour) override;
    int DrawText(std::string_view text, CRect* rect, UINT format) override;
    CSize GetTextExtent(std::string_view text) override;
    bool Rectangle(const CRect& rect) override;
    int GetDeviceCaps(int index) const override;

protected:
    // Measures on `device` at once but paints only after Begin: a printer, before its document
    // starts.
    struct PaintLater {
    };
    PainterDC(QPaintDevice& device, const QFont& font, PaintLater);
    bool Begin();
    bool IsPainting() const;

    void OnFontSelected() override;
    void DrawLine(CPoint from, CPoint to) override;
    void DrawPolyline(std::span<const CPoint> points) override;

private:
    // The selected pen as Qt draws it.
    QPen LinePen() const;

    QPaintDevice& m_device;
    const QPaintDevice& m_metrics; // measured on: the device, unless a page is drawn to scale
    std::unique_ptr<QPainter> m_ownPainter; // none while drawing with a painter begun elsewhere
    QPainter* m_painter;
    std::unique_ptr<QFont> m_deviceFont;
    std::unique_ptr<QFont> m_font; // the font selected now
};
