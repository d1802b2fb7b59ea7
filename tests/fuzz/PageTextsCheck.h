#pragma once

// The texts a user gives the pages of a printed list, under arbitrary input, one a line (CR LF
// stays in a line, as a new line of the header or footer): the page-number format, the header,
// the footer; the margins in millimetres, left, top, right and bottom; the font sizes in points,
// header, content and footer; the number of rows; then a column a line, its width on screen, its
// title and its cells apart by tabs. A number missing keeps the layout's own; the margins and
// sizes are those the List Print setup can give (all but the top margin within 0..300). The
// format is filled in buffers of its own for the sanitizers, and the list goes through the
// properties of ListPagesCheck.h; besides, a format without '%' fills to itself.

#include "BrokenProperties.h"

#include <string_view>

BrokenProperties CheckPageTexts(std::string_view input);
