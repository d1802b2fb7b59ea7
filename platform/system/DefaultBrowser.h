#pragma once

// The web browser the desktop is configured with, as a program and the arguments that go before
// the address: what opening a link falls back on when the desktop's URL opener fails.

#include <string>
#include <string_view>
#include <vector>

// The first entry of $BROWSER (a ':'-separated list of programs), else the command of the desktop
// entry that `xdg-settings get default-web-browser` names, found in the applications folders of
// $XDG_DATA_HOME and $XDG_DATA_DIRS. Empty when neither gives a browser.
std::vector<std::string> DefaultBrowserCommand();

// The arguments of a desktop entry's Exec value (as written in the file) that go before the
// address: split by the desktop entry rules for quoting and escapes and cut at the file or URL
// field code (%u, %U, %f, %F); other field codes are dropped and "%%" is a '%'. Empty when the
// value is malformed (an unclosed quote, a '%' at its end).
std::vector<std::string> ExecArgumentsBeforeUrl(std::string_view exec);
