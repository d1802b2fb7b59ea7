#pragma once

// The texts a user types into the depth-of-field chart, under arbitrary input: the first line is
// the start distance, the second the end and the rest the step. Each text goes through the
// classic number readers and the local number formatter, and the three make a distance list.
// The properties: the readers agree with one another and read back what the formatters write;
// the local formats map back to the classic one; and the distance list keeps to its entry limit,
// starts at the start, moves the way its step goes and lists nothing past the end.

#include "BrokenProperties.h"

#include <string_view>

BrokenProperties CheckChartInputs(std::string_view input);
