#pragma once

// The second core of the machine, for the rows of a long chart: one thread beside the caller's
// that computes chart rows while the caller computes others.

#include "charts/ChartTable.h"

#include <functional>
#include <future>
#include <vector>

namespace charts
{

// Computes `rows` on the second core; the rows arrive through the future, or the exception that
// stopped them. Jobs run one after the other, in the order given.
std::future<std::vector<ChartRow>> ComputeOnSecondCore(std::function<std::vector<ChartRow>()> rows);

} // namespace charts
