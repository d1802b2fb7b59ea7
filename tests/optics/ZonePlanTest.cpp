#include "optics/ZonePlan.h"

#include "optics/ApertureSteps.h"
#include "optics/CalculatorFStops.h"
#include "optics/CameraTable.h"
#include "optics/FocusReach.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using namespace optics;

constexpr double kInfinity = 0.0; // marks a zone open to infinity in the tables below

SharpZone Zone(double nearMm, double farMm)
{
    return {nearMm, farMm, farMm == kInfinity};
}

TEST(ZonePlan, FocusAndFNumberOfKnownZones)
{
    struct Case {
        double focalMm, nearMm, farMm, focusMm, fNumber;
    };
    const Case cases[] = {
        {24.0, 1000.0, kInfinity, 2000.0, 9.7166},
        {24.0, 1000.0, 5000.0, 1666.67, 7.7922},
        {50.0, 2000.0, 4000.0, 2666.67, 10.6157},
    };
    for (const Case& c : cases) {
        const ZoneFocus answer = FocusForZone(c.focalMm, 0.03, Zone(c.nearMm, c.farMm));
        EXPECT_NEAR(answer.focusMm, c.focusMm, 0.005) << c.focalMm << " " << c.farMm;
        EXPECT_NEAR(answer.fNumber, c.fNumber, 0.00005) << c.focalMm << " " << c.farMm;
    }
}

// Whatever the lens, format and close-up lens, the answer focused and stopped down as it says
// gives the zone back through the calculator's own limits.
TEST(ZonePlan, TheAnswerFedBackGivesTheZoneBack)
{
    const double focalLengths[] = {24.0, 50.0, 200.0};
    const std::size_t cameras[] = {27, 49, 54, 18}; // D70, 35 mm film, 4x5 inches, Digilux 1
    const double diopters[] = {0.0, 2.0};
    const SharpZone zones[] = {Zone(1000.0, kInfinity), Zone(1000.0, 5000.0), Zone(450.0, 480.0),
                               Zone(2000.0, 2000.5), Zone(300.0, 100'000.0)};
    for (const double lens : focalLengths) {
        for (const std::size_t camera : cameras) {
            for (const double diopter : diopters) {
                const double f = EffectiveFocalLength(lens, diopter);
                const double c = CircleOfConfusion(0.031, CameraTable[camera].cropFactor);
                for (const SharpZone& zone : zones) {
                    ASSERT_EQ(CheckZone(f, kUnlimitedReachMm, zone), ZoneProblem::None);
                    const ZoneFocus answer = FocusForZone(f, c, zone);
                    const DofLimits limits = DepthOfFieldLimits(
                        f, HyperfocalDistance(f, c, answer.fNumber), answer.focusMm);
                    const std::string where =
                        std::to_string(lens) + " mm, camera " + std::to_string(camera) + ", +" +
                        std::to_string(diopter) + ", zone from " + std::to_string(zone.nearMm);
                    EXPECT_NEAR(limits.nearMm / zone.nearMm, 1.0, 1e-9) << where;
                    EXPECT_EQ(limits.farIsInfinite, zone.farIsInfinite) << where;
                    if (!zone.farIsInfinite) {
                        EXPECT_NEAR(limits.farMm / zone.farMm, 1.0, 1e-9) << where;
                    }
                }
            }
        }
    }
}

TEST(ZonePlan, ZonesWithoutAnAnswerAreNamed)
{
    EXPECT_EQ(CheckZone(50.0, kUnlimitedReachMm, Zone(50.0, 4000.0)),
              ZoneProblem::NearNotBeyondFocalLength);
    EXPECT_EQ(CheckZone(50.0, kUnlimitedReachMm, Zone(10.0, kInfinity)),
              ZoneProblem::NearNotBeyondFocalLength);
    EXPECT_EQ(CheckZone(50.0, kUnlimitedReachMm, Zone(4000.0, 4000.0)),
              ZoneProblem::NearNotBeforeFar);
    EXPECT_EQ(CheckZone(50.0, kUnlimitedReachMm, Zone(5000.0, 4000.0)),
              ZoneProblem::NearNotBeforeFar);
    EXPECT_EQ(CheckZone(50.0, kUnlimitedReachMm, Zone(50.001, kInfinity)), ZoneProblem::None);
    // 50 mm with a -20 diopter close-up lens diverges; with -20 exactly it is cancelled.
    EXPECT_EQ(
        CheckZone(EffectiveFocalLength(50.0, -30.0), kUnlimitedReachMm, Zone(1000.0, kInfinity)),
        ZoneProblem::LensFormsNoImage);
    EXPECT_EQ(
        CheckZone(EffectiveFocalLength(50.0, -20.0), kUnlimitedReachMm, Zone(1000.0, kInfinity)),
        ZoneProblem::LensFormsNoImage);
}

// The stop to set covers the zone: the first of the list at or past the exact f-number.
TEST(ZonePlan, TheStopToSetAndTheStackStopComeFromTheList)
{
    const double d70 = CircleOfConfusion(0.031, CameraTable[27].cropFactor); // limit f/15.1
    struct Case {
        double nearMm, farMm;
        std::optional<std::size_t> stop;
        bool past, stopPast;
    };
    const Case cases[] = {
        {4800.0, kInfinity, 9, false, true},           // N 12.90 at 50 mm: f/16 is past f/15.1
        {1000.0, 1010.0, 0, false, false},             // N 0.64: f/1 covers it
        {1000.0, 1200.0, 8, false, false},             // N 10.76: f/11
        {3000.0, kInfinity, 10, true, true},           // N 20.71: f/22
        {900.0, kInfinity, std::nullopt, true, false}, // N 70.41: beyond f/64
    };
    for (const Case& c : cases) {
        const ZonePlan plan =
            PlanZone(50.0, d70, kUnlimitedReachMm, Zone(c.nearMm, c.farMm), CalculatorFStops);
        EXPECT_EQ(plan.stop, c.stop) << c.nearMm << " " << c.farMm << " N " << plan.exact.fNumber;
        EXPECT_EQ(plan.pastDiffractionLimit, c.past) << c.nearMm << " " << c.farMm;
        EXPECT_EQ(plan.stopPastDiffractionLimit, c.stopPast) << c.nearMm << " " << c.farMm;
        EXPECT_NEAR(plan.diffractionLimitFNumber, 15.1187, 1e-4);
        EXPECT_EQ(CalculatorFStops[plan.stackStop].label, "f/11");
        if (!plan.stop)
            continue;
        EXPECT_GE(FNumberOf(CalculatorFStops[*plan.stop]), plan.exact.fNumber);
        if (*plan.stop > 0) {
            EXPECT_LT(FNumberOf(CalculatorFStops[*plan.stop - 1]), plan.exact.fNumber);
        }
        EXPECT_LE(plan.limitsAtStop.nearMm, c.nearMm * (1 + 1e-12));
        if (c.farMm == kInfinity) {
            EXPECT_TRUE(plan.limitsAtStop.farIsInfinite) << c.nearMm;
        } else {
            EXPECT_TRUE(plan.limitsAtStop.farIsInfinite || plan.limitsAtStop.farMm >= c.farMm);
        }
    }
}

// The stop to set is the smallest marked stop of the chosen steps whose exact f-number reaches N:
// 24 mm, c = 0.03 mm, 1 m to infinity needs N = 9.7166, which f/9 (8.98) and f/9.5 (9.51) miss.
// The stack's stop is the last of the steps before the diffraction limit of f/22.35.
TEST(ZonePlan, TheStopsComeFromTheChosenSteps)
{
    struct Case {
        ApertureSteps steps;
        const char* stop;
        const char* stackStop;
    };
    const Case cases[] = {{ApertureSteps::Whole, "f/11", "f/16"},
                          {ApertureSteps::Half, "f/11", "f/19"},
                          {ApertureSteps::Third, "f/10", "f/20"}};
    for (const Case& c : cases) {
        const std::span<const FStopEntry> stops = StopsFor(c.steps);
        const ZonePlan plan =
            PlanZone(24.0, 0.03, kUnlimitedReachMm, Zone(1000.0, kInfinity), stops);
        ASSERT_TRUE(plan.stop) << c.stop;
        EXPECT_EQ(stops[*plan.stop].label, c.stop);
        EXPECT_EQ(stops[plan.stackStop].label, c.stackStop);
    }
}

TEST(ZonePlan, NotesSayWhenAStackServesBetter)
{
    const double d70 = CircleOfConfusion(0.031, CameraTable[27].cropFactor);
    const auto notesFor = [d70](double nearMm) {
        return ZonePlanNotes(
            PlanZone(50.0, d70, kUnlimitedReachMm, Zone(nearMm, kInfinity), CalculatorFStops),
            CalculatorFStops);
    };
    EXPECT_TRUE(notesFor(6000.0).empty()); // f/11 sets N 10.32
    EXPECT_EQ(notesFor(4800.0),
              (std::vector<std::string>{
                  "f/16 (f/16.00) is past this format's diffraction limit of f/15.12.",
                  "A focus stack at f/11 keeps the zone sharp."}));
    EXPECT_EQ(notesFor(3000.0),
              (std::vector<std::string>{"f/20.71 is past this format's diffraction limit of f/15.",
                                        "A focus stack at f/11 keeps the zone sharp."}));
    EXPECT_EQ(notesFor(900.0),
              (std::vector<std::string>{"f/70.41 is past this format's diffraction limit of f/15.",
                                        "No f-stop of the list reaches f/70.41.",
                                        "A focus stack at f/11 keeps the zone sharp."}));
}

// The stop to set, not only the exact f-number, is held against the limit: an exact f/20.00 set
// as f/22 (f/22.63) on a format whose limit is f/22.35 softens the zone as much as f/22.63 does.
TEST(ZonePlan, TheStopToSetIsHeldAgainstTheDiffractionLimit)
{
    struct Case {
        const char* where;
        double focalMm, cocMm;
        SharpZone zone;
        const char* stopNote;
    };
    const double d1 = CircleOfConfusion(0.04, CameraTable[20].cropFactor);
    const Case cases[] = {
        {"24 mm, c 0.03, 0.492 m to infinity", 24.0, 0.03, Zone(492.0, kInfinity),
         "f/22 (f/22.63) is past this format's diffraction limit of f/22.35."},
        {"Nikon D1, 24 mm, 0.5 to 3 m", 24.0, d1, Zone(500.0, 3000.0),
         "f/22 (f/22.63) is past this format's diffraction limit of f/19.51."},
    };
    for (const Case& c : cases) {
        const ZonePlan plan =
            PlanZone(c.focalMm, c.cocMm, kUnlimitedReachMm, c.zone, CalculatorFStops);
        ASSERT_TRUE(plan.stop) << c.where;
        EXPECT_EQ(CalculatorFStops[*plan.stop].label, "f/22") << c.where;
        EXPECT_FALSE(plan.pastDiffractionLimit) << c.where << ": N " << plan.exact.fNumber;
        EXPECT_TRUE(plan.OneFrameServesBadly()) << c.where;
        EXPECT_EQ(
            ZonePlanNotes(plan, CalculatorFStops),
            (std::vector<std::string>{c.stopNote, "A focus stack at f/16 keeps the zone sharp."}))
            << c.where;
    }
}

// A close-up lens focuses no farther than its reach: a zone that begins beyond it is refused,
// and a one-frame answer focused beyond it is no answer.
TEST(ZonePlan, NothingIsPlannedBeyondACloseUpLensesReach)
{
    const double plus4 = FarthestFocusMm(4.0);
    const double f = EffectiveFocalLength(50.0, 4.0);
    EXPECT_EQ(CheckZone(f, plus4, Zone(1000.0, kInfinity)), ZoneProblem::NearBeyondReach);
    EXPECT_EQ(CheckZone(f, plus4, Zone(250.001, 300.0)), ZoneProblem::NearBeyondReach);
    EXPECT_EQ(CheckZone(f, plus4, Zone(200.0, kInfinity)), ZoneProblem::None);

    const auto focusBeyondReach = [&](SharpZone zone) {
        return PlanZone(f, 0.03, plus4, zone, CalculatorFStops).focusBeyondReach;
    };
    EXPECT_TRUE(focusBeyondReach(Zone(200.0, kInfinity))); // focus 400 mm
    EXPECT_FALSE(focusBeyondReach(Zone(200.0, 300.0)));    // focus 240 mm
    EXPECT_FALSE(focusBeyondReach(Zone(240.0, 260.0)));    // focus 249.6 mm
}

} // namespace
