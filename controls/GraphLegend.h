#pragma once

// The legend of a line graph: a compact block at the top right, beside the plot, with an entry for
// each group (a short line in its look, and its label) and, when the graph draws marks, one for
// them (a dotted line and their title, wrapped). It never takes more than a fifth of the graph's
// width: as far as it must, it spreads into more columns, then takes a smaller font, then shows
// the labels without the prefix they share ("f/"), once above them. Where nothing fits (a tiny
// window), there is none.

#include "controls/TextFlow.h"
#include "platform/Types.h"
#include "platform/draw/DC.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct LegendEntryPlace {
    CRect swatch;
    CRect label;
    CRect target; // where a click picks the entry: its swatch, its label and the room between
};

struct LegendLayout {
    CRect area;
    int fontHeight = 0;  // the legend's font's LOGFONT height; 0: the DC's own font
    std::string heading; // the prefix the labels share, once above them; empty: whole labels
    CRect headingBox;
    std::vector<std::string> labels; // as shown
    std::vector<LegendEntryPlace> entries;
    CRect markSwatch; // empty without marks
    std::vector<PlacedText> markTitle;

    // The group whose entry lies at `point`, if any.
    std::optional<std::size_t> EntryAt(CPoint point) const;
};

// The legend of groups with `labels`, and of the marks under `markTitle` unless it is empty, in
// the top right corner of `room` and at most `maxWidth` wide. `font` describes the DC's font, from
// which smaller ones are made; without it the legend keeps the DC's font.
std::optional<LegendLayout> LayoutLegend(CDC& dc, std::span<const std::string> labels,
                                         std::string_view markTitle, const CRect& room,
                                         int maxWidth, const std::optional<LOGFONT>& font);

// Draws `layout` in `text` on `background`; the entries of hidden groups are dimmed.
void DrawLegend(CDC& dc, const LegendLayout& layout, const std::optional<LOGFONT>& font,
                const std::vector<bool>& hidden, COLORREF text, COLORREF background);
