#pragma once

// The list of a search window ("More Cameras", "Lenses"): one row per match, the best first and
// selected, so that Enter takes it. The columns share the list's width.

#include "platform/list/ListCtrl.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SearchColumn {
    std::string_view heading;
    int format; // LVCFMT_LEFT or LVCFMT_RIGHT
    int share;  // of the list's width, in percent; the rest is for its frame and scroll bar
};

// Makes `list` a single-choice list of whole rows with `columns`. Called from OnInitDialog: the
// list's viewport is laid out only once it shows, so its frame gives the width to share.
void PrepareSearchResults(CListCtrl& list, std::span<const SearchColumn> columns);

// Replaces the rows with `rowCount` rows whose texts `cells` gives, and selects the first.
void ShowSearchResults(CListCtrl& list, std::size_t rowCount,
                       const std::function<std::vector<std::string>(std::size_t row)>& cells);

// The selected row, or -1.
int SelectedSearchResult(const CListCtrl& list);
