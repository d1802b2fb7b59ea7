/*
 * Looks up desktop colours by index in the application's palette, which is read at each call, so a
 * changed palette shows at the next one.
 */
#include "platform/draw/SystemColour.h"

#include "platform/draw/QtConversions.h"

#include <QApplication>
#include <QPalette>

COLORREF GetSysColor(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return ColourOf(palette.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
        return ColourOf(palette.color(QPalette::Text));
    case COLOR_HIGHLIGHT:
        return ColourOf(palette.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
        return ColourOf(palette.color(QPalette::HighlightedText));
    case COLOR_BTNFACE:
        return ColourOf(palette.color(QPalette::Button));
    case COLOR_BTNSHADOW:
        return ColourOf(palette.color(QPalette::Dark));
    // Greyed text is the text role of the disabled group; the other cases use the palette's
    // current group.
    case COLOR_GRAYTEXT:
        return ColourOf(palette.color(QPalette::Disabled, QPalette::Text));
    default:
        return 0;
    }
}
