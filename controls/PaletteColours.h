#pragma once

// The colours of the program's drawn controls, taken from the window's palette so that they
// follow a light or a dark desktop, and how a distance picture begins: filled and framed.

#include "platform/Types.h"

class CDC;

struct PaletteColours {
    COLORREF background;
    COLORREF text;
    COLORREF quiet;   // a hint in place of a picture
    COLORREF zone;    // the palette's highlight
    COLORREF warning; // an orange that reads on either
    COLORREF frame;   // around a distance picture
    COLORREF ruler;   // an axis's ticks, quieter than a picture's labels
    COLORREF grid;    // a graph's grid, just off the background
    COLORREF axis;    // a graph's axes, between the grid and the text
};

PaletteColours CurrentPalette();

// The start of every distance picture: `area` filled with the background and framed, and text
// drawn on it as it is; the palette's colours to go on with.
PaletteColours BeginDiagram(CDC& dc, const CRect& area);
