#include "optics/CalculatorFStops.h"

namespace optics
{

// "f/1.8" is 1.7818 here, not the 1.782003 of the charts' finer list.
const std::array<FStopEntry, 14> CalculatorFStops = {{
    {"f/1", "1"},
    {"f/1.4", "1.414214"},
    {"f/1.8", "1.7818"},
    {"f/2", "2"},
    {"f/2.8", "2.828427"},
    {"f/4", "4"},
    {"f/5.6", "5.656854"},
    {"f/8", "8"},
    {"f/11", "11.313708"},
    {"f/16", "16"},
    {"f/22", "22.627417"},
    {"f/32", "32"},
    {"f/45", "45.254834"},
    {"f/64", "64"},
}};

} // namespace optics
