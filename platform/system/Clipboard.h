#pragma once

// The desktop's clipboard, for what the program copies.

#include <string>

// Puts a text on the clipboard: `plainText` for programs that paste text, and, when given,
// `html` for those that paste formatted text (a spreadsheet takes a table's cells from it). The
// clipboard keeps a copy of the texts' bytes, once: a large chart's copy is hundreds of
// megabytes.
void SetClipboardText(const std::string& plainText, const std::string& html = {});
