/*
 * Lays out coloured runs as one paragraph and draws the result later. FlowText splits each run
 * into words, measures the growing line in the DC's font and emits one piece per run and line;
 * FlowHeight and DrawFlow then work from those pieces alone. The same font must be selected for
 * measuring and drawing, or the boxes won't fit the text.
 */
#include "controls/TextFlow.h"

#include "platform/draw/DC.h"

#include <algorithm>

namespace
{

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        // With no space left, find gives npos and min turns it into the text's end. Repeated
        // spaces give empty stretches, which are skipped.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

std::vector<PlacedText> FlowText(CDC& dc, std::span<const TextRun> runs, CPoint origin, int width)
{
    const int lineHeight = dc.GetTextExtent("0").cy;
    std::vector<PlacedText> placed;
    std::string line; // the words set on the current line so far
    int top = origin.y;
    for (const TextRun& run : runs) {
        // A new run needs a piece of its own even in mid-line, because a piece has one colour.
        bool startsPiece = true;
        for (const std::string_view word : Words(run.text)) {
            std::string widened = line.empty() ? std::string(word) : line + " " + std::string(word);
            // An empty line accepts any word; otherwise a first word wider than the width would
            // leave a blank line above it.
            if (!line.empty() && dc.GetTextExtent(widened).cx > width) {
                top += lineHeight;
                line.clear();
                widened = word;
                startsPiece = true;
            }
            if (startsPiece) {
                // It starts where the line's words so far and a space end.
                const int left = origin.x + (line.empty() ? 0 : dc.GetTextExtent(line + " ").cx);
                placed.push_back(
                    {std::string(word), {left, top, left, top + lineHeight}, run.colour});
                startsPiece = false;
            } else {
                placed.back().text += " " + std::string(word);
            }
            PlacedText& piece = placed.back();
            // The whole piece is measured again after each word, so the box includes the spaces
            // between its words.
            piece.box.right = piece.box.left + dc.GetTextExtent(piece.text).cx;
            line = std::move(widened);
        }
    }
    return placed;
}

int NarrowestFlowWidth(CDC& dc, std::string_view text)
{
    int widest = 0;
    for (const std::string_view word : Words(text))
        widest = std::max(widest, dc.GetTextExtent(word).cx);
    return widest;
}

// Pieces are stored from top to bottom, so the last has the lowest edge: two lines of 16 from top
// 10 end at 42 and give 32.
int FlowHeight(std::span<const PlacedText> placed, int top)
{
    return placed.empty() ? 0 : placed.back().box.bottom - top;
}

void DrawFlow(CDC& dc, std::span<const PlacedText> placed, int dy)
{
    for (const PlacedText& piece : placed) {
        CRect box{piece.box.left, piece.box.top + dy, piece.box.right, piece.box.bottom + dy};
        dc.SetTextColor(piece.colour);
        dc.DrawText(piece.text, &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
}
