#include "controls/GraphLegend.h"

#include "controls/ColourMix.h"
#include "controls/CurveLooks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{

// A dash-dotted line shows its pattern at least once on this length.
constexpr int kShortestSwatch = 24;
// The smaller fonts, as shares of the DC's; none below this many pixels.
constexpr std::array kFontShares = {0.85, 0.7};
constexpr int kSmallestFontPixels = 7;
// A hidden group's entry fades this far towards the background.
constexpr double kDimming = 0.65;

constexpr UINT kOneLine = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER;

// The DC's font, or one `height` high in its place, for as long as it lives.
class LegendFont
{
public:
    LegendFont(CDC& dc, const std::optional<LOGFONT>& font, int height)
    {
        if (height == 0 || !font)
            return;
        LOGFONT smaller = *font;
        smaller.lfHeight = height;
        m_font.CreateFontIndirect(smaller);
        m_selected.emplace(dc, &m_font);
    }

private:
    CFont m_font;
    std::optional<ScopedFont> m_selected;
};

// The font heights to try, the DC's own (0) first.
std::vector<int> FontHeights(const std::optional<LOGFONT>& font)
{
    std::vector<int> heights = {0};
    if (!font)
        return heights;
    for (const double share : kFontShares) {
        const int height = static_cast<int>(std::lround(font->lfHeight * share));
        if (std::abs(height) >= kSmallestFontPixels && height != font->lfHeight)
            heights.push_back(height);
    }
    return heights;
}

// What every label starts with, up to its first digit: "f/" of "f/2.8" and "f/11". Each label
// keeps something after it.
std::string SharedPrefix(std::span<const std::string> labels)
{
    if (labels.size() < 2)
        return {};
    std::string_view prefix = labels.front();
    for (const std::string& label : labels) {
        const auto differs =
            std::mismatch(prefix.begin(), prefix.end(), label.begin(), label.end());
        prefix = prefix.substr(0, static_cast<std::size_t>(differs.first - prefix.begin()));
    }
    prefix = prefix.substr(0, prefix.find_first_of("0123456789"));
    const bool allKeepSome =
        std::all_of(labels.begin(), labels.end(),
                    [&](const std::string& label) { return label.size() > prefix.size(); });
    return allKeepSome ? std::string(prefix) : std::string();
}

// A legend's entries measured in the DC's font: a line each, a swatch and its label.
struct EntrySizes {
    int lineHeight = 0;
    int swatchWidth = 0;
    int labelIndent = 0; // from an entry's left to its label's
    int columnWidth = 0;
    int columnGap = 0;
    std::vector<std::string> labels; // as shown
    std::vector<int> labelWidths;
};

// The entries of `labels` shorn of `prefix`, measured in the DC's font.
EntrySizes MeasureEntries(CDC& dc, std::span<const std::string> labels, const std::string& prefix)
{
    EntrySizes sizes;
    sizes.lineHeight = dc.GetTextExtent("0").cy;
    sizes.swatchWidth = std::max(2 * sizes.lineHeight, kShortestSwatch);
    sizes.labelIndent = sizes.swatchWidth + sizes.lineHeight / 3;
    sizes.columnGap = sizes.lineHeight;
    int widestLabel = 0;
    for (const std::string& label : labels) {
        sizes.labels.push_back(label.substr(prefix.size()));
        sizes.labelWidths.push_back(dc.GetTextExtent(sizes.labels.back()).cx);
        widestLabel = std::max(widestLabel, sizes.labelWidths.back());
    }
    sizes.columnWidth = sizes.labelIndent + widestLabel;
    return sizes;
}

// The entries' places, down columns of `rows` rows from `topLeft`.
std::vector<LegendEntryPlace> PlaceEntries(const EntrySizes& sizes, CPoint topLeft, int rows)
{
    std::vector<LegendEntryPlace> places;
    for (int k = 0; k < static_cast<int>(sizes.labels.size()); ++k) {
        const int x = topLeft.x + (k / rows) * (sizes.columnWidth + sizes.columnGap);
        const int y = topLeft.y + (k % rows) * sizes.lineHeight;
        const int labelLeft = x + sizes.labelIndent;
        const int labelWidth = sizes.labelWidths[static_cast<std::size_t>(k)];
        places.push_back({{x, y, x + sizes.swatchWidth, y + sizes.lineHeight},
                          {labelLeft, y, labelLeft + labelWidth, y + sizes.lineHeight},
                          {x, y, x + sizes.columnWidth, y + sizes.lineHeight}});
    }
    return places;
}

// The lines of the marks' title in a legend `width` wide from `left`, the marks' swatch at
// `markTop`: beside the swatch where the title's words fit there, else under it.
std::vector<PlacedText> FlowMarkTitle(CDC& dc, std::string_view markTitle, int narrowestTitle,
                                      const EntrySizes& sizes, int left, int markTop, int width)
{
    if (markTitle.empty())
        return {};
    const TextRun run{markTitle, 0};
    if (sizes.labelIndent + narrowestTitle <= width)
        return FlowText(dc, {&run, 1}, {left + sizes.labelIndent, markTop},
                        width - sizes.labelIndent);
    return FlowText(dc, {&run, 1}, {left, markTop + sizes.lineHeight}, width);
}

// The legend in the font `fontHeight` high, with labels shorn of `prefix`, in the fewest columns
// that fit the height of `room`; nothing when that is wider than `maxWidth`.
std::optional<LegendLayout> LayoutIn(CDC& dc, std::span<const std::string> labels,
                                     std::string_view markTitle, const CRect& room, int maxWidth,
                                     const std::optional<LOGFONT>& font, int fontHeight,
                                     const std::string& prefix)
{
    const LegendFont selected(dc, font, fontHeight);
    EntrySizes sizes = MeasureEntries(dc, labels, prefix);
    const int entriesTop = room.top + (prefix.empty() ? 0 : sizes.lineHeight);
    const int narrowestTitle = markTitle.empty() ? 0 : NarrowestFlowWidth(dc, markTitle);
    const int count = static_cast<int>(labels.size());
    for (int columns = 1; columns <= count; ++columns) {
        const int width =
            std::max(columns * sizes.columnWidth + (columns - 1) * sizes.columnGap, narrowestTitle);
        if (width > maxWidth)
            return std::nullopt;
        const int rows = (count + columns - 1) / columns;
        const int left = room.right - width;
        const int entriesBottom = entriesTop + rows * sizes.lineHeight;
        const int markTop = entriesBottom + sizes.lineHeight / 2;
        std::vector<PlacedText> markLines =
            FlowMarkTitle(dc, markTitle, narrowestTitle, sizes, left, markTop, width);
        const int bottom = markLines.empty() ? entriesBottom : markLines.back().box.bottom;
        if (bottom > room.bottom)
            continue;

        LegendLayout layout;
        layout.area = {left, room.top, room.right, bottom};
        layout.fontHeight = fontHeight;
        layout.heading = prefix;
        layout.headingBox = {left, room.top, room.right, room.top + sizes.lineHeight};
        layout.entries = PlaceEntries(sizes, {left, entriesTop}, rows);
        layout.labels = std::move(sizes.labels);
        if (!markLines.empty())
            layout.markSwatch = {left, markTop, left + sizes.swatchWidth,
                                 markTop + sizes.lineHeight};
        layout.markTitle = std::move(markLines);
        return layout;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> LegendLayout::EntryAt(CPoint point) const
{
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (entries[k].target.PtInRect(point))
            return k;
    }
    return std::nullopt;
}

std::optional<LegendLayout> LayoutLegend(CDC& dc, std::span<const std::string> labels,
                                         std::string_view markTitle, const CRect& room,
                                         int maxWidth, const std::optional<LOGFONT>& font)
{
    const std::string shared = SharedPrefix(labels);
    std::vector<std::string> prefixes = {std::string()};
    if (!shared.empty())
        prefixes.push_back(shared);
    for (const std::string& prefix : prefixes) {
        for (const int height : FontHeights(font)) {
            if (auto layout = LayoutIn(dc, labels, markTitle, room, maxWidth, font, height, prefix))
                return layout;
        }
    }
    return std::nullopt;
}

void DrawLegend(CDC& dc, const LegendLayout& layout, const std::optional<LOGFONT>& font,
                const std::vector<bool>& hidden, COLORREF text, COLORREF background)
{
    const LegendFont selected(dc, font, layout.fontHeight);
    const auto drawText = [&dc](std::string_view shown, CRect box, COLORREF colour) {
        dc.SetTextColor(colour);
        dc.DrawText(shown, &box, kOneLine);
    };
    const auto middleLine = [](const CRect& swatch) {
        const int middle = (swatch.top + swatch.bottom) / 2;
        return std::array{CPoint{swatch.left, middle}, CPoint{swatch.right, middle}};
    };
    if (!layout.heading.empty())
        drawText(layout.heading, layout.headingBox, text);
    for (std::size_t group = 0; group < layout.entries.size(); ++group) {
        const LegendEntryPlace& entry = layout.entries[group];
        CurveLook look = CurveLookOf(group);
        const bool dimmed = group < hidden.size() && hidden[group];
        if (dimmed)
            look.colour = MixColours(look.colour, background, kDimming);
        DrawCurve(dc, middleLine(entry.swatch), look, kCurveWidth);
        drawText(layout.labels[group], entry.label,
                 dimmed ? MixColours(text, background, kDimming) : text);
    }
    if (layout.markTitle.empty())
        return;
    {
        const ScopedPen dotted(dc, PS_DOT, 1, text);
        const auto line = middleLine(layout.markSwatch);
        dc.MoveTo(line[0].x, line[0].y);
        dc.LineTo(line[1].x, line[1].y);
    }
    for (const PlacedText& piece : layout.markTitle)
        drawText(piece.text, piece.box, text);
}
