/*
 * Picks the list of aperture stops for a step size, trims it to what a lens can set and finds a
 * stop by its label. The three functions work on spans, so StopsFor hands out a view of a constant
 * table, StopsFrom narrows that view without copying, and FindStop searches whichever view it is
 * given. Labels decide where a list starts and which entry matches, while the exact f-number
 * travels along in the entry.
 */
#include "optics/ApertureSteps.h"

#include "optics/CalculatorFStops.h"
#include "text/ClassicNumberText.h"

#include <algorithm>

namespace optics
{
namespace
{

// 2^(k/4), k = 0 to 24.
constexpr std::array<FStopEntry, 25> kHalfStops = {{
    {"f/1", "1"},   {"f/1.2", "1.189207"}, {"f/1.4", "1.414214"}, {"f/1.7", "1.681793"},
    {"f/2", "2"},   {"f/2.4", "2.378414"}, {"f/2.8", "2.828427"}, {"f/3.3", "3.363586"},
    {"f/4", "4"},   {"f/4.8", "4.756828"}, {"f/5.6", "5.656854"}, {"f/6.7", "6.727171"},
    {"f/8", "8"},   {"f/9.5", "9.513657"}, {"f/11", "11.313708"}, {"f/13", "13.454343"},
    {"f/16", "16"}, {"f/19", "19.027314"}, {"f/22", "22.627417"}, {"f/27", "26.908685"},
    {"f/32", "32"}, {"f/38", "38.054628"}, {"f/45", "45.254834"}, {"f/54", "53.817371"},
    {"f/64", "64"},
}};

// 2^(k/6), k = 0 to 36.
constexpr std::array<FStopEntry, 37> kThirdStops = {{
    {"f/1", "1"},          {"f/1.1", "1.122462"}, {"f/1.2", "1.259921"}, {"f/1.4", "1.414214"},
    {"f/1.6", "1.587401"}, {"f/1.8", "1.781797"}, {"f/2", "2"},          {"f/2.2", "2.244924"},
    {"f/2.5", "2.519842"}, {"f/2.8", "2.828427"}, {"f/3.2", "3.174802"}, {"f/3.5", "3.563595"},
    {"f/4", "4"},          {"f/4.5", "4.489848"}, {"f/5", "5.039684"},   {"f/5.6", "5.656854"},
    {"f/6.3", "6.349604"}, {"f/7.1", "7.12719"},  {"f/8", "8"},          {"f/9", "8.979696"},
    {"f/10", "10.079368"}, {"f/11", "11.313708"}, {"f/13", "12.699208"}, {"f/14", "14.254379"},
    {"f/16", "16"},        {"f/18", "17.959393"}, {"f/20", "20.158737"}, {"f/22", "22.627417"},
    {"f/25", "25.398417"}, {"f/29", "28.508759"}, {"f/32", "32"},        {"f/36", "35.918786"},
    {"f/40", "40.317474"}, {"f/45", "45.254834"}, {"f/51", "50.796834"}, {"f/57", "57.017518"},
    {"f/64", "64"},
}};

// "f/5.6" marks 5.6.
double MarkedValue(const FStopEntry& stop)
{
    return text::ReadDouble(stop.label.substr(2));
}

} // namespace

std::span<const FStopEntry> StopsFor(ApertureSteps steps)
{
    switch (steps) {
    case ApertureSteps::Half:
        return kHalfStops;
    case ApertureSteps::Third:
        return kThirdStops;
    // Leaves the switch for the return below it, which also answers a value outside the enum, so
    // the function returns a list in every case.
    case ApertureSteps::Whole:
        break;
    }
    return CalculatorFStops;
}

std::span<const FStopEntry> StopsFrom(std::span<const FStopEntry> stops, double widestFNumber)
{
    // Taking the first match relies on the stops rising in f-number. With whole stops, a widest
    // f-number of 3.5 skips "f/2.8" and starts at "f/4".
    const auto first = std::find_if(stops.begin(), stops.end(), [widestFNumber](const auto& stop) {
        return MarkedValue(stop) >= widestFNumber;
    });
    // A lens slower than the list's last stop still sets that one.
    return {first == stops.end() && !stops.empty() ? first - 1 : first, stops.end()};
}

std::optional<std::size_t> FindStop(std::span<const FStopEntry> stops, std::string_view label)
{
    const auto found = std::find_if(stops.begin(), stops.end(),
                                    [label](const auto& stop) { return stop.label == label; });
    if (found == stops.end())
        return std::nullopt;
    // The index counts from the start of the span passed in: "f/8" is 12 in the full half-stop
    // list, but 6 once StopsFrom has cut that list at 2.8.
    return static_cast<std::size_t>(found - stops.begin());
}

} // namespace optics
