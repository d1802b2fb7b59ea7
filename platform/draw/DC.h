#pragma once

// Drawing: CDC is the interface the controls and the printing code draw through; PainterDC draws
// with Qt (on a widget, a printer or a PDF), tests may record. CBrush and CFont are the graphic
// objects a DC uses.

#include "platform/Types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What GetDeviceCaps tells of a device.
inline constexpr int HORZRES = 8;     // drawable width, device units
inline constexpr int VERTRES = 10;    // drawable height, device units
inline constexpr int LOGPIXELSX = 88; // device units per inch, across
inline constexpr int LOGPIXELSY = 90; // device units per inch, down
// Of a printer: the whole sheet, and where the drawable area starts on it (inside the border
// the printer cannot print on), device units.
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;

// Background modes
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// DrawText formats, combined with |.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;
inline constexpr UINT DT_NOPREFIX = 0x0800;

// The reason a control asks its colours (CtlColor).
inline constexpr UINT CTLCOLOR_EDIT = 1;
inline constexpr UINT CTLCOLOR_STATIC = 6;

class CBrush
{
public:
    bool CreateSolidBrush(COLORREF colour);
    void DeleteObject();
    bool IsCreated() const { return m_created; }
    COLORREF Colour() const { return m_colour; }

    // The stock brush that paints nothing (the background shows through).
    static CBrush* Hollow();
    bool IsHollow() const { return m_hollow; }

private:
    COLORREF m_colour = 0;
    bool m_created = false;
    bool m_hollow = false;
};

// Pen styles
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;

// How lines are drawn: style, width in device units, colour.
class CPen
{
public:
    bool CreatePen(int style, int width, COLORREF colour);
    void DeleteObject();
    bool IsCreated() const { return m_created; }
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Colour() const { return m_colour; }

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_colour = 0;
    bool m_created = false;
};

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

// A font description: height in device units (negative: character height, as here always),
// weight, style and face.
struct LOGFONT {
    int lfHeight = 0;
    int lfWidth = 0;
    int lfWeight = FW_NORMAL;
    bool lfItalic = false;
    bool lfUnderline = false;
    bool lfStrikeOut = false;
    std::string lfFaceName;
};

class CDC;

class CFont
{
public:
    bool CreateFontIndirect(const LOGFONT& font);
    // A font of `face` whose characters are `pointTenths` tenths of a point high on `dc`
    // (size × the device's units per inch down / 72), as printing measures fonts.
    bool CreatePointFont(int pointTenths, std::string_view face, CDC* dc);
    bool GetLogFont(LOGFONT* font) const;
    void DeleteObject();
    bool IsCreated() const { return m_created; }

private:
    LOGFONT m_font;
    bool m_created = false;
};

class CDC
{
public:
    virtual ~CDC() = default;

    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_state.textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_state.backgroundColour; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.backgroundMode; }
    // Returns the font selected before; nullptr stands for the device's own font.
    CFont* SelectObject(CFont* font);
    CFont* GetCurrentFont() const { return m_state.font; }
    // Returns the pen selected before; nullptr stands for the device's own pen (solid black, one
    // device unit wide).
    CPen* SelectObject(CPen* pen);
    CPen* GetCurrentPen() const { return m_state.pen; }

    // Saves the colours, background mode, font, pen and pen position; RestoreDC(-1) brings back the
    // last saved, RestoreDC(n) the state SaveDC returned n for (and drops the later ones).
    int SaveDC();
    bool RestoreDC(int saved);

    void FillRect(const CRect& rect, const CBrush* brush);
    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    // Draws (or with DT_CALCRECT measures, setting rect's right and bottom) `text` in `rect`;
    // returns the text's height.
    virtual int DrawText(std::string_view text, CRect* rect, UINT format) = 0;
    virtual CSize GetTextExtent(std::string_view text) = 0;

    // Lines in the selected pen: from the pen position to `x`, `y`, which becomes the pen
    // position.
    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);
    // A line from `from` to `to` in the selected pen; the pen position ends at `to`.
    void Line(CPoint from, CPoint to);
    // Joined lines through `count` points in the selected pen; the pen position stays.
    bool Polyline(const CPoint* points, int count);
    // The outline in the pen, the inside filled with the device's brush (white).
    virtual bool Rectangle(const CRect& rect) = 0;

    virtual int GetDeviceCaps(int index) const = 0;
    // Hundredths of a millimetre to device units, rounded to the nearest.
    void HIMETRICtoDP(CSize* size) const;
    // Device to logical units: the same here, as no mapping mode is ever set.
    void DPtoLP(CRect*) const {}

protected:
    virtual void OnFontSelected() {}
    virtual void DrawLine(CPoint from, CPoint to) = 0;
    virtual void DrawPolyline(std::span<const CPoint> points) = 0;

private:
    struct State {
        COLORREF textColour = RGB(0, 0, 0);
        COLORREF backgroundColour = RGB(255, 255, 255);
        int backgroundMode = OPAQUE;
        CFont* font = nullptr;
        CPen* pen = nullptr;
        CPoint penPosition;
    };

    State m_state;
    std::vector<State> m_saved;
};

// A pen selected into a DC for as long as it lives; the pen before comes back after.
class ScopedPen
{
public:
    ScopedPen(CDC& dc, int style, int width, COLORREF colour) : m_dc(dc)
    {
        m_pen.CreatePen(style, width, colour);
        m_previous = m_dc.SelectObject(&m_pen);
    }
    ~ScopedPen() { m_dc.SelectObject(m_previous); }
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

private:
    CDC& m_dc;
    CPen m_pen;
    CPen* m_previous = nullptr;
};

// A font selected into a DC for as long as it lives; the font before comes back after.
class ScopedFont
{
public:
    ScopedFont(CDC& dc, CFont* font) : m_dc(dc), m_previous(dc.SelectObject(font)) {}
    ~ScopedFont() { m_dc.SelectObject(m_previous); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

private:
    CDC& m_dc;
    CFont* m_previous;
};
