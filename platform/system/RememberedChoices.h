#pragma once

// What the user chose last beyond the calculator's five settings (the printer, the print setup),
// kept for the rest of the run and, once the program names a file for it, from one run to the
// next. The file is an INI file of its own, so the calculator's settings file keeps its exact
// bytes. A missing or damaged file means nothing is remembered: every value falls back to its
// default, never an error.
//
//   RememberedValues printer = Recall("Printer");     // {"paper": "A4", ...}, or empty
//   printer["paper"] = "A3";
//   Remember("Printer", printer);

#include <functional>
#include <map>
#include <string>
#include <string_view>

// One group's values, by key; all texts.
using RememberedValues = std::map<std::string, std::string, std::less<>>;

RememberedValues Recall(std::string_view group);
// Replaces what `group` holds with `values`, for the run and in the file. A file that cannot be
// written leaves the values remembered for the run only.
void Remember(std::string_view group, const RememberedValues& values);

// Keeps the remembered values in the file `path` from now on, starting from what it holds when
// a value is first asked for or kept (what only this run remembered is forgotten). An empty path
// remembers for the run only.
void KeepRememberedChoicesIn(std::string path);
