#pragma once

// A drawing outside its window: on the clipboard as a picture, or as the bytes of a PNG or SVG
// file. It is drawn anew for each, through a DC, as the window draws it on screen.

#include "platform/draw/DC.h"

#include <functional>
#include <string>
#include <string_view>

// Draws over all of `area`.
using Drawing = std::function<void(CDC& dc, const CRect& area)>;

// `size` is the drawing's size in the screen's logical pixels; pictures have the screen's
// device pixel ratio, so that they are as sharp as the window.
void CopyDrawingToClipboard(CSize size, const Drawing& draw);
std::string DrawingAsPng(CSize size, const Drawing& draw);
// An SVG file, its title `title`.
std::string DrawingAsSvg(CSize size, std::string_view title, const Drawing& draw);
