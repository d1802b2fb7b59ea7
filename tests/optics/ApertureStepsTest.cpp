/*
 * Checks the lists of f-stops offered in whole, half and third steps, and how a lens's widest stop
 * shortens them. StopsFor gives the list for a kind of step, and StopsFrom cuts its wide end. Each
 * stop has a label as cameras mark it and a text with the exact f-number, and the two differ: the
 * stop marked f/2.8 is 2.828427.
 */
#include "optics/ApertureSteps.h"

#include "optics/CalculatorFStops.h"
#include "text/ClassicNumberText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace optics;

std::vector<std::string> Labels(std::span<const FStopEntry> stops)
{
    std::vector<std::string> labels;
    for (const FStopEntry& stop : stops)
        labels.emplace_back(stop.label);
    return labels;
}

TEST(ApertureSteps, WholeStopsAreTheCalculatorsList)
{
    const std::span<const FStopEntry> whole = StopsFor(ApertureSteps::Whole);
    // The same array, not an equal copy.
    EXPECT_EQ(whole.data(), CalculatorFStops.data());
    EXPECT_EQ(whole.size(), CalculatorFStops.size());
}

// Stop k has the f-number 2^(k / stepsPerDoubling). The third stop at k = 5 is 2^(5/6), about
// 1.78, marked f/1.8; the last, at k = 36, is 2^6 = 64.
TEST(ApertureSteps, HalfAndThirdStopsAreMarkedAsCamerasMarkThemAtTheirExactFNumbers)
{
    struct Case {
        ApertureSteps steps;
        double stepsPerDoubling; // two stops double the f-number
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {ApertureSteps::Third,
         6.0,
         {"f/1",   "f/1.1", "f/1.2", "f/1.4", "f/1.6", "f/1.8", "f/2",   "f/2.2", "f/2.5", "f/2.8",
          "f/3.2", "f/3.5", "f/4",   "f/4.5", "f/5",   "f/5.6", "f/6.3", "f/7.1", "f/8",   "f/9",
          "f/10",  "f/11",  "f/13",  "f/14",  "f/16",  "f/18",  "f/20",  "f/22",  "f/25",  "f/29",
          "f/32",  "f/36",  "f/40",  "f/45",  "f/51",  "f/57",  "f/64"}},
        {ApertureSteps::Half, 4.0, {"f/1",   "f/1.2", "f/1.4", "f/1.7", "f/2",   "f/2.4", "f/2.8",
                                    "f/3.3", "f/4",   "f/4.8", "f/5.6", "f/6.7", "f/8",   "f/9.5",
                                    "f/11",  "f/13",  "f/16",  "f/19",  "f/22",  "f/27",  "f/32",
                                    "f/38",  "f/45",  "f/54",  "f/64"}},
    };
    for (const Case& c : cases) {
        const std::span<const FStopEntry> stops = StopsFor(c.steps);
        EXPECT_EQ(Labels(stops), c.labels);
        for (std::size_t k = 0; k < stops.size(); ++k) {
            const double exact = std::pow(2.0, static_cast<double>(k) / c.stepsPerDoubling);
            // Half a unit of the sixth decimal: the text has to be right to six decimals.
            EXPECT_NEAR(text::ReadDouble(stops[k].fNumberText), exact, 0.0000005) << stops[k].label;
        }
    }
}

// A stop is kept by its marked value or by being smaller than the lens's widest: in half steps a
// lens of 1.8 loses f/1.7 and starts at f/2.
TEST(ApertureSteps, ALensSetsItsWidestStopAndTheSmallerOnes)
{
    struct Case {
        ApertureSteps steps;
        double widest;
        const char* first;
    };
    const Case cases[] = {
        {ApertureSteps::Whole, 0.0, "f/1"},   // no lens chosen
        {ApertureSteps::Whole, 2.8, "f/2.8"}, // marked 2.8, exactly 2.828427
        {ApertureSteps::Whole, 3.5, "f/4"},   // the whole stops skip its widest
        {ApertureSteps::Third, 3.5, "f/3.5"}, //
        {ApertureSteps::Half, 1.8, "f/2"},    //
        {ApertureSteps::Whole, 90.0, "f/64"}, // slower than any stop: the last
    };
    for (const Case& c : cases) {
        const std::span<const FStopEntry> stops = StopsFrom(StopsFor(c.steps), c.widest);
        // Calling front() or back() on an empty span is undefined, so the test ends here instead.
        ASSERT_FALSE(stops.empty()) << c.widest;
        EXPECT_EQ(stops.front().label, c.first) << c.widest;
        // Only the wide end is cut, so f/64 remains even for a widest stop of 90.
        EXPECT_EQ(stops.back().label, "f/64") << c.widest;
    }
}

} // namespace
