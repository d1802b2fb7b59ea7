#include "app/ResultDiagram.h"

#include "optics/DistanceUnit.h"
#include "optics/FocusReach.h"
#include "text/ClassicNumberText.h"
#include "text/LocalNumberFormat.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace
{

// A label beside a mark needs two decimals; the fields above hold the rest. A narrow zone's
// limits get more, up to the six of the fields, so that they never read alike.
constexpr int kFewestDecimals = 2;
constexpr int kMostDecimals = 6;

// The fewest decimals at which `a` and `b` read differently; the most when they never do.
int DecimalsToTellApart(double a, double b)
{
    for (int decimals = kFewestDecimals; decimals < kMostDecimals; ++decimals) {
        if (text::FormatFixed(a, decimals) != text::FormatFixed(b, decimals))
            return decimals;
    }
    return kMostDecimals;
}

std::string LocalFixed(double value, int decimals, const text::NumberFormatSettings& settings)
{
    return text::FormatLocalNumber(text::FormatFixed(value, decimals), decimals, settings);
}

// The sentences that say where the numbers describe no sharp picture, compared in millimetres
// as the calculator computes.
std::string Warning(const optics::DofInput& input, const optics::DofResult& result,
                    const text::NumberFormatSettings& settings)
{
    const double subjectMm = optics::ToMillimetres(input.distance, input.unit);
    if (!optics::FormsRealImage(subjectMm, result.effectiveFocalMm))
        return "The subject is closer than the focal length: no sharp image forms.";
    if (subjectMm > optics::FarthestFocusMm(input.diopter))
        return optics::BeyondReachSentence(input.diopter, input.unit, settings);
    return {};
}

} // namespace

DofDiagramPicture ResultDiagram(const optics::DofInput& input, const optics::DofResult& result,
                                const optics::DiffractionNote& note,
                                const text::NumberFormatSettings& settings)
{
    const std::string_view unitName =
        optics::kDistanceUnitNames[static_cast<std::size_t>(input.unit)];
    const auto label = [&](std::string_view name, double distance, int decimals) {
        return std::string(name) + " " + LocalFixed(distance, decimals, settings) + " " +
               std::string(unitName);
    };
    const int limitDecimals = result.farIsInfinite
                                  ? kFewestDecimals
                                  : DecimalsToTellApart(result.nearLimit, result.farLimit);
    DofDiagramPicture picture;
    picture.nearLimit = result.nearLimit;
    picture.subject = input.distance;
    picture.farLimit = result.farLimit;
    picture.farIsInfinite = result.farIsInfinite;
    picture.hyperfocal = result.hyperfocal;
    picture.nearLabel = label("Near", result.nearLimit, limitDecimals);
    picture.subjectLabel = label("Subject", input.distance, kFewestDecimals);
    picture.farLabel = result.farIsInfinite ? "Far " + std::string(optics::kInfinityText)
                                            : label("Far", result.farLimit, limitDecimals);
    // A depth that rounds to nothing would read as none; where there is none, the note says why.
    if (!result.farIsInfinite && result.totalDepth > 0.0) {
        picture.depthLabel =
            label("DOF", result.totalDepth,
                  std::max(limitDecimals, DecimalsToTellApart(0.0, result.totalDepth)));
    }
    picture.hyperfocalLabel = label("Hyperfocal", result.hyperfocal, kFewestDecimals);
    picture.note = note.text;
    picture.noteIsWarning = note.pastLimit;
    picture.warning = Warning(input, result, settings);
    return picture;
}
