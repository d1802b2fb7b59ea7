#pragma once

// A device context that draws nothing and records what it is asked to draw, with metrics simple
// enough to work out by hand: 254 units an inch (a millimetre is 10 units), every character as
// wide as `kCharWidth` and a line as high as the selected font's character height. Lines,
// polylines and texts keep the colour they were drawn in. Its drawable area is the whole sheet,
// unless a printer's unprintable border is set around it.

#include "platform/draw/DC.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

class RecordingDC : public CDC
{
public:
    static constexpr int kUnitsPerInch = 254;
    static constexpr int kCharWidth = 10;

    struct Text {
        std::string text;
        CRect rect;
        UINT format;
        std::string face;
        COLORREF colour;
        bool bold;
    };
    struct Line {
        CPoint from;
        CPoint to;
        COLORREF colour; // of the pen
        int style;
        int width;
    };
    struct Polyline {
        std::vector<CPoint> points;
        COLORREF colour;
        int style;
    };
    struct Fill {
        CRect rect;
        COLORREF colour;
    };

    RecordingDC(int width, int height) : m_width(width), m_height(height) {}

    // A sheet `width` by `height` whose drawable area starts `left` and `top` in from its edge.
    void SetSheet(int width, int height, int left, int top)
    {
        m_sheet = {width, height};
        m_border = {left, top};
    }

    void FillSolidRect(const CRect& rect, COLORREF colour) override
    {
        fills.push_back({rect, colour});
    }

    int DrawText(std::string_view text, CRect* rect, UINT format) override
    {
        const std::vector<std::string_view> textLines = Lines(text);
        std::size_t widest = 0;
        for (std::string_view line : textLines)
            widest = std::max(widest, line.size());
        const int height = static_cast<int>(textLines.size()) * LineHeight();
        if (format & DT_CALCRECT) {
            rect->right = rect->left + static_cast<int>(widest) * kCharWidth;
            rect->bottom = rect->top + height;
            measured.push_back(std::string(text));
            return height;
        }
        texts.push_back({std::string(text), *rect, format, Face(), GetTextColor(), IsBold()});
        return height;
    }

    CSize GetTextExtent(std::string_view text) override
    {
        return {static_cast<int>(text.size()) * kCharWidth, LineHeight()};
    }

    bool Rectangle(const CRect& rect) override
    {
        rectangles.push_back(rect);
        return true;
    }

    int GetDeviceCaps(int index) const override
    {
        switch (index) {
        case HORZRES:
            return m_width;
        case VERTRES:
            return m_height;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kUnitsPerInch;
        case PHYSICALWIDTH:
            return m_sheet.cx > 0 ? m_sheet.cx : m_width;
        case PHYSICALHEIGHT:
            return m_sheet.cy > 0 ? m_sheet.cy : m_height;
        case PHYSICALOFFSETX:
            return m_border.x;
        case PHYSICALOFFSETY:
            return m_border.y;
        default:
            return 0;
        }
    }

    // What was drawn in `face`, in order.
    std::vector<Text> TextsIn(const std::string& face) const
    {
        std::vector<Text> found;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(found),
                     [&](const Text& t) { return t.face == face; });
        return found;
    }

    std::vector<Text> texts;
    std::vector<std::string> measured;
    std::vector<Line> lines;
    std::vector<Polyline> polylines;
    std::vector<Fill> fills;
    std::vector<CRect> rectangles;

protected:
    void DrawLine(CPoint from, CPoint to) override
    {
        const CPen pen = Pen();
        lines.push_back({from, to, pen.Colour(), pen.Style(), pen.Width()});
    }
    void DrawPolyline(std::span<const CPoint> points) override
    {
        const CPen pen = Pen();
        polylines.push_back({{points.begin(), points.end()}, pen.Colour(), pen.Style()});
    }

private:
    static std::vector<std::string_view> Lines(std::string_view text)
    {
        std::vector<std::string_view> found;
        for (std::size_t start = 0;;) {
            const std::size_t end = text.find("\r\n", start);
            found.push_back(text.substr(start, end - start));
            if (end == std::string_view::npos)
                return found;
            start = end + 2;
        }
    }

    // The selected pen, or the device's own.
    CPen Pen() const
    {
        if (const CPen* pen = GetCurrentPen(); pen && pen->IsCreated())
            return *pen;
        CPen own;
        own.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        return own;
    }

    int LineHeight() const
    {
        LOGFONT font;
        return GetCurrentFont() && GetCurrentFont()->GetLogFont(&font) ? std::abs(font.lfHeight)
                                                                       : 16;
    }

    bool IsBold() const
    {
        LOGFONT font;
        return GetCurrentFont() && GetCurrentFont()->GetLogFont(&font) && font.lfWeight >= FW_BOLD;
    }

    std::string Face() const
    {
        LOGFONT font;
        return GetCurrentFont() && GetCurrentFont()->GetLogFont(&font) ? font.lfFaceName : "";
    }

    int m_width;
    int m_height;
    CSize m_sheet;
    CPoint m_border;
};
