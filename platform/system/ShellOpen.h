#pragma once

// Opening a web address as the desktop opens links: its URL opener first; when that fails, the
// configured web browser (DefaultBrowserCommand) started directly, with no shell in between and
// the address as one argument of its own, whatever quotes, spaces or ';' it holds.

#include <functional>
#include <string_view>

// Hands `address` to the desktop's URL opener; false when the desktop could not open it.
bool ShellOpenUrl(std::string_view address);

// Starts the configured web browser with `address` appended to its arguments; false when no
// browser is configured or it does not start.
bool StartDefaultBrowser(std::string_view address);

// Test seam: while an opener is set, ShellOpenUrl hands addresses to it instead of the desktop
// and returns its answer. An empty opener restores the desktop's.
using UrlOpener = std::function<bool(std::string_view address)>;
void SetUrlOpenerForTesting(UrlOpener opener);
