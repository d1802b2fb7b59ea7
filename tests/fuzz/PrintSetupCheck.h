#pragma once

// The List Print setup's fields under arbitrary texts, one a line (CR LF stays in a line, as a
// new line of the header or footer): the top, right, left and bottom margins; the header,
// content and footer font sizes; the page-number format, the header and the footer. They go
// into one setup dialog, made once per process on Qt's offscreen platform (with an application
// of its own when there is none) and never shown, and "Print .." is clicked; message boxes are
// recorded, never shown. The properties: margins that are integers, all but the top within
// 0..300, print: the dialog closes without a word and gives each margin as the classic reader
// reads its field, each size as the leading number of its field and every text as typed (as far
// as Qt's fields keep it); the setup then lays out and draws a chart with the properties of
// ListPagesCheck.h. Other margins keep the dialog open on its Margins page, with the focus and
// the whole text selected in the first field wrong in the order they are read (bottom, right,
// left, top), and one box that says what that field lacks.

#include "BrokenProperties.h"

#include <string_view>

BrokenProperties CheckPrintSetup(std::string_view input);
