#pragma once

// Drawing: CDC is the interface the controls and the printing code draw through; PainterDC draws
// with Qt (on a widget, a printer or a PDF), tests may record. CBrush and CFont are the graphic
// objects a DC uses.

#include "platform/Types.h"

#include <string>
#include <string_view>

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

// What GetDeviceCaps tells.
inline constexpr int LOGPIXELSX = 88; // pixels per logical inch, across
inline constexpr int LOGPIXELSY = 90; // and down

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

class CFont
{
public:
    bool CreateFontIndirect(const LOGFONT& font);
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
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_backgroundColour; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_backgroundMode; }
    // Returns the font selected before; nullptr stands for the device's own font.
    CFont* SelectObject(CFont* font);
    CFont* GetCurrentFont() const { return m_font; }

    void FillRect(const CRect& rect, const CBrush* brush);
    virtual void FillSolidRect(const CRect& rect, COLORREF colour) = 0;
    // Draws (or with DT_CALCRECT measures, setting rect's right and bottom) `text` in `rect`;
    // returns the text's height.
    virtual int DrawText(std::string_view text, CRect* rect, UINT format) = 0;
    virtual CSize GetTextExtent(std::string_view text) = 0;
    // A property of the device (LOGPIXELSX, LOGPIXELSY); 0 for any other index.
    virtual int GetDeviceCaps(int index) const = 0;

protected:
    virtual void OnFontSelected() {}

private:
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_backgroundColour = RGB(255, 255, 255);
    int m_backgroundMode = OPAQUE;
    CFont* m_font = nullptr;
};
