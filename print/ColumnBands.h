#pragma once

// How the columns of a table too wide for its page share out into bands: each band is printed
// on pages of its own, repeats the first column at its left (it names the row) and takes as many
// of the other columns, in order, as fit across the page at their natural widths. The bands are
// balanced, the fewest that can hold the table and as even as they can be, and a band breaks
// preferably where a group of columns ends (columns whose headings start with the same word,
// such as "f/8 Near", "f/8 Far" and "f/8 DOF"). A band's columns then stretch in proportion to
// fill the width.
//
//   SplitIntoBands({30, 20, 20, 20}, {false, true, false, true}, 75)
//       == bands {0, 1, 2} and {0, 3}, their edges spread over 0 to 75

#include <optional>
#include <span>
#include <vector>

struct ColumnBand {
    std::vector<int> columns; // the table's columns in the band, the first column first
    std::vector<int> edges;   // one more than the columns: from 0 to the page width
};

// The bands for columns of `naturalWidths` on a page `pageWidth` wide; `startsGroup[c]` tells
// whether a band may break well before column c. None when a column does not fit beside the
// first even alone.
std::optional<std::vector<ColumnBand>> SplitIntoBands(std::span<const int> naturalWidths,
                                                      const std::vector<bool>& startsGroup,
                                                      int pageWidth);
