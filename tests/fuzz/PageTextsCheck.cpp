/*
 * Turns arbitrary input into a list layout and runs the shared page checks on it. The format is
 * first filled on its own; then the lines from kFirstColumn on become columns, and the earlier
 * ones, found by their fixed position, set the rows, texts, margins and font sizes. Values are
 * clamped where an extreme one would only make the check slow or fall outside what the setup
 * gives.
 */
#include "PageTextsCheck.h"

#include "InputLines.h"
#include "ListPagesCheck.h"
#include "OwnedText.h"
#include "print/ListPrintPage2.h"
#include "text/ClassicNumberText.h"
#include "text/FillTemplate.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Each value is the index of a line in the input; every line from kFirstColumn on describes one
// column.
enum Line : std::size_t { kFormat, kHeader, kFooter, kMargins, kFontSizes, kRows, kFirstColumn };

// Few enough that measuring every cell stays fast, enough for more pages than a print job takes.
constexpr std::size_t kMostColumns = 8;
constexpr int kMostCells = 100'000;
// Wider than any list's column on screen.
constexpr int kWidestColumn = 4096;

// Word `index` of `words` as a field reads it, or `value` kept without one.
void ReadWord(const std::vector<std::string_view>& words, std::size_t index, int& value)
{
    // Two spaces in a row make an empty word, so "5  7" sets the first and third values and leaves
    // the second alone.
    if (index < words.size() && !words[index].empty())
        value = text::ReadInt(words[index]);
}

void ReadMargins(std::string_view line, ListPrintLayout& layout)
{
    const std::vector<std::string_view> words = Split(line, ' ');
    ReadWord(words, 0, layout.m_nMarginLeft);
    ReadWord(words, 1, layout.m_nMarginTop);
    ReadWord(words, 2, layout.m_nMarginRight);
    ReadWord(words, 3, layout.m_nMarginBottom);
    // The top margin is left out on purpose: it may be any int, negative or huge.
    for (int* margin : {&layout.m_nMarginLeft, &layout.m_nMarginRight, &layout.m_nMarginBottom})
        *margin = std::clamp(*margin, 0, kMaxMargin);
}

void ReadFontSizes(std::string_view line, ListPrintLayout& layout)
{
    const std::vector<std::string_view> words = Split(line, ' ');
    ReadWord(words, 0, layout.m_nHeaderFontSize);
    ReadWord(words, 1, layout.m_nContentFontSize);
    ReadWord(words, 2, layout.m_nFooterFontSize);
}

void CheckFillTemplate(std::string_view format, BrokenProperties& broken)
{
    const OwnedText owned(format);
    const OwnedText page("3");
    const OwnedText pages("12");
    // Too few values for the format: the results are dropped, as these calls only exercise the
    // reads of the buffers.
    text::FillTemplate(owned.View(), {});
    text::FillTemplate(owned.View(), {page.View()});
    const std::string filled = text::FillTemplate(owned.View(), {page.View(), pages.View()});
    if (format.find('%') == std::string_view::npos)
        broken.Expect(filled == format, "a format without '%' fills to itself");
}

} // namespace

BrokenProperties CheckPageTexts(std::string_view input)
{
    BrokenProperties broken;
    const std::vector<std::string> lines = InputLines(input);
    CheckFillTemplate(LineAt(lines, kFormat), broken);

    std::vector<PrintColumn> columns;
    std::vector<std::vector<std::string>> cells;
    for (std::size_t k = kFirstColumn; k < lines.size() && columns.size() < kMostColumns; ++k) {
        // Such as the one after the last line feed.
        if (lines[k].empty())
            continue;
        const std::vector<std::string_view> parts = Split(lines[k], '\t');
        // Split returns at least one part, so the first is there even on a line without tabs.
        const int width = std::clamp(text::ReadInt(parts[0]), 0, kWidestColumn);
        columns.push_back({width, HDF_LEFT, parts.size() > 1 ? std::string(parts[1]) : ""});
        // With fewer than three parts, begin + 2 could pass the end, so an empty range is used and
        // the column gets no cells.
        cells.emplace_back(parts.size() > 2 ? parts.begin() + 2 : parts.end(), parts.end());
    }
    // A list prints only with a column and a row.
    if (columns.empty()) {
        columns.push_back({});
        cells.emplace_back();
    }
    int rows = 1;
    ReadWord({LineAt(lines, kRows)}, 0, rows);
    // Columns are never empty here, so the division is sound: 8 columns allow 12,500 rows, and one
    // allows 100,000.
    rows = std::clamp(rows, 1, kMostCells / static_cast<int>(columns.size()));

    CycledCellsLayout layout(columns, std::move(cells), rows);
    layout.m_strPageFormat = LineAt(lines, kFormat);
    layout.m_strHeader = LineAt(lines, kHeader);
    layout.m_strFooter = LineAt(lines, kFooter);
    ReadMargins(LineAt(lines, kMargins), layout);
    ReadFontSizes(LineAt(lines, kFontSizes), layout);
    CheckListPages(layout, broken);
    return broken;
}
