#pragma once

// The colours of the program's drawn distance pictures, taken from the palette so that they
// follow a light or a dark desktop, and how every picture begins: filled and framed.

#include "platform/Types.h"

class CDC;

struct DiagramColours {
    COLORREF background;
    COLORREF frame;
    COLORREF text;
    COLORREF quiet; // a hint in place of a picture
    COLORREF zone;
    COLORREF warning; // an orange that reads on either
    COLORREF ruler;   // the axis's ticks, quieter than the picture's labels
};

// The start of every picture: `area` filled with the background and framed, and text drawn on it
// as it is; the palette's colours to go on with.
DiagramColours BeginDiagram(CDC& dc, const CRect& area);
