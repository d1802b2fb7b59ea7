#pragma once

// The desktop's clipboard, for what the program copies.

#include <string>

// Puts a text on the clipboard: `plainText` for programs that paste text, and, when given,
// `html` for those that paste formatted text (a spreadsheet takes a table's cells from it). The
// clipboard keeps the texts as they are: a large chart's copy is hundreds of megabytes.
void SetClipboardText(std::string plainText, std::string html = {});
