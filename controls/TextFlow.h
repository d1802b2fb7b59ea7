#pragma once

// Sentences of several colours set as one paragraph: word by word in lines of a given width, each
// sentence in its own colour. DrawText wraps a text of one colour only.

#include "platform/Types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDC;

struct TextRun {
    std::string_view text;
    COLORREF colour;
};

// A line's words of one run, where they go.
struct PlacedText {
    std::string text;
    CRect box;
    COLORREF colour;
};

// Sets `runs` one after the other, a space between them, in lines no wider than `width` from
// `origin` (their top left corner) in the DC's font. A word that would pass the width starts the
// next line; one wider than the width stands alone on its line. Empty runs take no room.
std::vector<PlacedText> FlowText(CDC& dc, std::span<const TextRun> runs, CPoint origin, int width);

// The narrowest width FlowText sets `text` in without a word passing it: its widest word's.
int NarrowestFlowWidth(CDC& dc, std::string_view text);

// The height from `top` to the last line's bottom; 0 when nothing was placed.
int FlowHeight(std::span<const PlacedText> placed, int top);

// Draws what FlowText placed, moved down by `dy`.
void DrawFlow(CDC& dc, std::span<const PlacedText> placed, int dy = 0);
