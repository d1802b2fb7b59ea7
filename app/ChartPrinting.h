#pragma once

// "Print Chart" in both chart dialogs: the chart list as ruled pages under a header naming the
// chart, with the maker's web address as footer and "Page n of m" at the top right.

#include <string>

class CListCtrl;
class CWnd;

// Prints `list`, shown in `dialog`, under `header`. Nothing happens for a list without rows; the
// user may cancel at every step. The dialog takes no input while the job runs, so that no
// Generate or sort changes the list the pages are read from; afterwards, whatever happened, the
// keyboard is back on the dialog's button `printButton`, so that Enter does not close it.
void PrintChart(CWnd& dialog, CListCtrl& list, int printButton, const std::string& header);
