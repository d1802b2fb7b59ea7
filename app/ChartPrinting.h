#pragma once

// "Print Chart" in both chart dialogs: the chart list as ruled pages under a header naming the
// chart, with the maker's web address as footer and "Page n of m" at the top right.

#include <string>

class CListCtrl;
class CWnd;

// Prints `list`, shown in `dialog`, under `header`. Nothing happens for a list without rows; the
// user may cancel at every step. The dialog takes no input while the job runs, so that no
// Generate or sort changes the list the pages are read from.
void PrintChart(CWnd& dialog, CListCtrl& list, const std::string& header);
