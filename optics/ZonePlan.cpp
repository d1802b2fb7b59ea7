/*
 * Turns a wanted sharp zone into one focus distance and f-number, then fits that exact answer to a
 * list of real stops. CheckZone comes first, since the formulas rely on the conditions it tests.
 * PlanZone solves the zone, compares the result with the diffraction limit and the lens's reach,
 * and picks a stop for one frame and another for a focus stack. ZonePlanNotes words the outcome
 * and needs the same stop list, because the plan holds indexes into it.
 */
#include "optics/ZonePlan.h"

#include "optics/Diffraction.h"
#include "optics/FocusReach.h"
#include "optics/FocusStack.h"
#include "text/ClassicNumberText.h"

#include <cmath>

namespace optics
{

ZoneProblem CheckZone(double focalLengthMm, double farthestFocusMm, const SharpZone& zone)
{
    // Written as a negated condition so that NaN is refused along with zero, negative and infinite
    // focal lengths.
    if (!(focalLengthMm > 0.0 && std::isfinite(focalLengthMm)))
        return ZoneProblem::LensFormsNoImage;
    if (!FormsRealImage(zone.nearMm, focalLengthMm))
        return ZoneProblem::NearNotBeyondFocalLength;
    if (zone.nearMm > farthestFocusMm)
        return ZoneProblem::NearBeyondReach;
    if (!zone.farIsInfinite && !(zone.nearMm < zone.farMm))
        return ZoneProblem::NearNotBeforeFar;
    return ZoneProblem::None;
}

ZoneFocus FocusForZone(double focalLengthMm, double cocMm, const SharpZone& zone)
{
    const double f = focalLengthMm;
    const double n = zone.nearMm;
    ZoneFocus answer;
    if (zone.farIsInfinite) {
        answer.focusMm = 2.0 * n;
        // What the finite formulas below approach as the far end grows without bound.
        answer.fNumber = (f * f) / (cocMm * (2.0 * n - f));
        return answer;
    }
    const double far = zone.farMm;
    // The focus is the harmonic mean of the two ends, nearer than their midpoint. With f = 50, c =
    // 0.03 and a zone from 2000 to 6000 mm, it is 3000 mm at about f/14.12.
    answer.focusMm = 2.0 * n * far / (n + far);
    answer.fNumber = (f * f) * (far - n) / (cocMm * (far * (n - f) + n * (far - f)));
    return answer;
}

double FNumberOf(const FStopEntry& stop)
{
    return text::ReadDouble(stop.fNumberText);
}

std::string ExactFNumberText(double fNumber)
{
    return "f/" + text::FormatFixed(fNumber, 2);
}

std::string StopPastLimitNote(std::string_view stopLabel, double stopFNumber,
                              double diffractionLimitFNumber)
{
    return std::string(stopLabel) + " (" + ExactFNumberText(stopFNumber) +
           ") is past this format's diffraction limit of " +
           ExactFNumberText(diffractionLimitFNumber) + ".";
}

std::vector<std::string> ZonePlanNotes(const ZonePlan& plan, std::span<const FStopEntry> stops)
{
    std::vector<std::string> notes;
    // The branches exclude each other, so the limit is mentioned once. The second may dereference
    // the stop because PlanZone sets its flag only together with one.
    if (plan.pastDiffractionLimit)
        notes.push_back(ExactFNumberText(plan.exact.fNumber) +
                        " is past this format's diffraction limit of f/" +
                        RoundedFNumberText(plan.diffractionLimitFNumber) + ".");
    else if (plan.stopPastDiffractionLimit)
        notes.push_back(StopPastLimitNote(stops[*plan.stop].label, FNumberOf(stops[*plan.stop]),
                                          plan.diffractionLimitFNumber));
    if (!plan.stop)
        notes.push_back("No f-stop of the list reaches " + ExactFNumberText(plan.exact.fNumber) +
                        ".");
    // The stack is offered only after a complaint, never on its own.
    if (!notes.empty() && plan.stackKeepsZoneSharp)
        notes.push_back("A focus stack at " + std::string(stops[plan.stackStop].label) +
                        " keeps the zone sharp.");
    return notes;
}

bool ZonePlan::OneFrameServesBadly() const
{
    return !stop || pastDiffractionLimit || stopPastDiffractionLimit;
}

ZonePlan PlanZone(double focalLengthMm, double cocMm, double farthestFocusMm, const SharpZone& zone,
                  std::span<const FStopEntry> stops)
{
    ZonePlan plan;
    plan.exact = FocusForZone(focalLengthMm, cocMm, zone);
    plan.focusBeyondReach = plan.exact.focusMm > farthestFocusMm;
    plan.diffractionLimitFNumber = DiffractionLimitFNumber(cocMm);
    plan.pastDiffractionLimit = plan.exact.fNumber > plan.diffractionLimitFNumber;
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const double fNumber = FNumberOf(stops[k]);
        // Keeps the first stop that is closed enough; later ones would only stop down further.
        // With a limit of 22.35, an exact 21 takes the stop of 22.63, so only the stop is past the
        // limit.
        if (!plan.stop && fNumber >= plan.exact.fNumber) {
            plan.stop = k;
            plan.stopPastDiffractionLimit = fNumber > plan.diffractionLimitFNumber;
            plan.limitsAtStop =
                DepthOfFieldLimits(focalLengthMm, HyperfocalDistance(focalLengthMm, cocMm, fNumber),
                                   plan.exact.focusMm);
        }
        // Overwritten by each stop within the limit, so in a list ordered widest first the
        // smallest such aperture remains.
        if (fNumber <= plan.diffractionLimitFNumber)
            plan.stackStop = k;
    }
    // Counted without overlap, which needs the fewest frames. The list must not be empty, as this
    // stop is read even when none matched.
    plan.stackKeepsZoneSharp =
        StackFrameCount(focalLengthMm, cocMm, FNumberOf(stops[plan.stackStop]), zone, 0.0) <=
        kMaxStackFrames;
    return plan;
}

} // namespace optics
