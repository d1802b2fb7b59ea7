#pragma once

// A table of texts as it is copied and saved: the column headings, then rows of cells, in the
// order they are shown. A computed chart is one; so is the chart a window shows, sorted as the
// user sorted it.

#include <cstddef>
#include <string_view>

namespace charts
{

class TableTexts
{
public:
    virtual ~TableTexts() = default;

    virtual std::size_t ColumnCount() const = 0;
    virtual std::string_view Heading(std::size_t column) const = 0;
    virtual std::size_t RowCount() const = 0;
    // Empty for a cell never filled; valid until the next call.
    virtual std::string_view Cell(std::size_t row, std::size_t column) const = 0;
};

} // namespace charts
