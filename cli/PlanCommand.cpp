/*
 * Answers how to get a given near-to-far zone sharp, either in one frame or as a focus stack. The
 * options are first turned into lens inputs, then into a zone checked against that lens, and the
 * presence of --fstop picks which of the two writers runs. Lengths are held in millimetres
 * throughout and turned into the user's unit only for text. Bad input leaves as a UsageError, and
 * the checks made here all come before the results are handed over for writing.
 */
#include "cli/PlanCommand.h"

#include "charts/StackPlan.h"
#include "cli/CommandOptions.h"
#include "cli/CommandOutput.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "optics/ApertureSteps.h"
#include "optics/DepthOfField.h"
#include "optics/FocusReach.h"
#include "optics/FocusStack.h"
#include "optics/ZonePlan.h"
#include "text/ClassicNumberText.h"

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace cli
{
namespace
{

constexpr std::string_view kInfinity = "infinity";
// Kept as text because it takes the same path through ParseOverlap as a typed value: "20" becomes
// 0.2.
constexpr std::string_view kDefaultOverlapPercent = "20";
// The default is whichever name stands first in the optics list, so reordering that list changes
// what the command does without --stops.
constexpr std::string_view kDefaultSteps = optics::kApertureStepNames[0];
constexpr int kDistanceDecimals = 6; // as the calculator's results
constexpr int kFNumberDecimals = 6;  // as the calculator's exact f-numbers

// The options of the shot list; without --fstop there is none.
constexpr std::array<std::string_view, 5> kShotListOptions = {"overlap", "pdf", "printer", "paper",
                                                              "landscape"};

// The lens with its close-up lens, the format and the unit, as the calculator holds them.
charts::PlanInputs PlanInputsOf(const Options& options)
{
    // The focal length is required and must be positive, while a missing --diopter becomes empty
    // text and a field without a value counts as 0. The diopter goes on both as typed text and as
    // a number.
    const double focal = RequireNumber("--focal", options.Required("focal"), NumberRange::Positive);
    const std::string diopterText = options.Get("diopter", "");
    const double diopter = ReadCalculatorField("--diopter", diopterText).value_or(0.0);
    charts::PlanInputs inputs =
        charts::PlanInputsFor(ChartInputsOf(options), focal, diopterText, diopter);
    inputs.steps = ParseApertureSteps(options.Get("stops", kDefaultSteps));
    return inputs;
}

// Zero and negative distances are refused here, before the conversion, so the message quotes the
// number as the user typed it.
double ZoneEndMm(std::string_view option, std::string_view text, optics::DistanceUnit unit)
{
    return optics::ToMillimetres(RequireNumber(option, text, NumberRange::Positive), unit);
}

// --near to --far, which the lens must be able to make sharp.
optics::SharpZone ZoneOf(const Options& options, const charts::PlanInputs& inputs)
{
    // Needs the finished inputs: the unit to read the distances, and the effective focal length
    // and farthest focus to check them.
    optics::SharpZone zone;
    zone.nearMm = ZoneEndMm("--near", options.Required("near"), inputs.unit);
    const std::string far = options.Required("far");
    // Any letter case will do, so "Infinity" matches. Only --far has this word; --near goes
    // straight to the number reader, which takes finite numbers only. With an infinite far end
    // farMm is left unset, so the flag must be looked at first.
    zone.farIsInfinite = Lowercase(far) == kInfinity;
    if (!zone.farIsInfinite)
        zone.farMm = ZoneEndMm("--far", far, inputs.unit);

    // Each problem is blamed on the option the user can change. Past this switch the zone has
    // passed CheckZone, which both writers build on.
    switch (optics::CheckZone(inputs.effectiveFocalMm, inputs.FarthestFocusMm(), zone)) {
    case optics::ZoneProblem::LensFormsNoImage:
        throw UsageError("invalid --diopter " + Quoted(options.Get("diopter", "")) +
                         ": the lens with it forms no image");
    case optics::ZoneProblem::NearNotBeyondFocalLength:
        throw UsageError("--near must lie beyond the effective focal length, " +
                         text::FormatFixed(optics::ToUnit(inputs.effectiveFocalMm, inputs.unit),
                                           kDistanceDecimals) +
                         " " + inputs.unitsText + " (" +
                         optics::EffectiveFocalText(inputs.effectiveFocalMm) + ")");
    case optics::ZoneProblem::NearBeyondReach:
        throw UsageError(optics::BeyondReachSentence(inputs.diopter, inputs.unit));
    case optics::ZoneProblem::NearNotBeforeFar:
        throw UsageError("--near must be less than --far");
    case optics::ZoneProblem::None:
        break;
    }
    return zone;
}

// A percentage read as any number is, as the share of a frame's zone the stack takes.
double ParseOverlap(std::string_view text)
{
    // ReadNumber is used instead of RequireNumber so that the refusal can name the percentage
    // range. The limit is compared as a share, after the division by 100, and the message turns it
    // back into a percentage.
    const std::optional<double> percent = ReadNumber(text, NumberRange::NotNegative);
    if (!percent || *percent / 100.0 > optics::kMaxStackOverlap)
        throw UsageError("invalid --overlap " + Quoted(text) + ": give a percentage from 0 to " +
                         text::FormatFixed(optics::kMaxStackOverlap * 100.0, 0));
    return *percent / 100.0;
}

int WriteOneFrame(const charts::PlanInputs& inputs, const optics::SharpZone& zone,
                  std::ostream& out, std::ostream& err)
{
    // plan.stop is an index into this same span, so the list given to PlanZone must also be the
    // one used for the label and the notes.
    const std::span<const optics::FStopEntry> stops = optics::StopsFor(inputs.steps);
    const optics::ZonePlan plan = optics::PlanZone(
        inputs.effectiveFocalMm, inputs.circleOfConfusionMm, inputs.FarthestFocusMm(), zone, stops);
    // A zone that passed CheckZone can still need a focus distance out of the lens's reach, which
    // is known only once the plan is made. It is refused before anything is written.
    if (plan.focusBeyondReach)
        throw UsageError(optics::BeyondReachSentence(inputs.diopter, inputs.unit));
    const auto distance = [&inputs](double lengthMm) {
        return text::FormatFixed(optics::ToUnit(lengthMm, inputs.unit), kDistanceDecimals);
    };
    return WriteResults(out, err, [&] {
        out << "focus\t" << distance(plan.exact.focusMm) << '\n'
            << "fnumber\t" << text::FormatFixed(plan.exact.fNumber, kFNumberDecimals) << '\n';
        // The fstop, near and far lines appear only when the plan found a stop in the list, so a
        // reader of the output must not count on them. They describe the zone at that listed stop,
        // while focus and fnumber above give the exact solution.
        if (plan.stop) {
            const optics::DofLimits& limits = plan.limitsAtStop;
            out << "fstop\t" << stops[*plan.stop].label << '\n'
                << "near\t" << distance(limits.nearMm) << '\n'
                << "far\t"
                << (limits.farIsInfinite ? std::string(optics::kInfinityText)
                                         : distance(limits.farMm))
                << '\n';
        }
        out << "diffraction_limit\t"
            << text::FormatFixed(plan.diffractionLimitFNumber, kFNumberDecimals) << '\n';
        // There may be no note lines or several, each repeating the key "note".
        for (const std::string& note : optics::ZonePlanNotes(plan, stops))
            out << "note\t" << note << '\n';
    });
}

int OutputShotList(const Options& options, const charts::PlanInputs& inputs,
                   const optics::SharpZone& zone, std::ostream& out, std::ostream& err)
{
    // Required cannot fail for a missing option here, since this path is taken only when --fstop
    // was given.
    const CalculatorFStop stop = ParseCalculatorFStop(options.Required("fstop"));
    const double overlap = ParseOverlap(options.Get("overlap", kDefaultOverlapPercent));
    const optics::FocusStack stack =
        optics::PlanFocusStack(inputs.effectiveFocalMm, inputs.circleOfConfusionMm, stop.fNumber,
                               inputs.FarthestFocusMm(), zone, overlap);
    // Checked before the notes and the table are built from the frames, so a stack over the limit
    // ends in a message giving its frame count.
    if (stack.TooManyFrames())
        throw UsageError(charts::TooManyFramesMessage(stack.frameCount));
    // The notes go beside the CSV, which stays a table, and into the printed header.
    const std::vector<std::string> notes =
        charts::StackNotes(stack, stop.label, stop.fNumber, inputs);
    return OutputChart(charts::BuildStackTable(stack.frames, inputs.unit, kChartWidth),
                       charts::StackPlanHeader(inputs, stop.label, zone, overlap, notes), options,
                       out, err, notes);
}

} // namespace

int PlanSharpZone(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    // The size must match the entries. A larger one would leave specs with an empty name, and a
    // bare "--" would then pass as a known option. The landscape entry is the one switch; none may
    // be repeated.
    static constexpr std::array<OptionSpec, 15> kOptions = {{{"camera"},
                                                             {"sensor"},
                                                             {"focal"},
                                                             {"unit"},
                                                             {"coc-ref"},
                                                             {"diopter"},
                                                             {"near"},
                                                             {"far"},
                                                             {"stops"},
                                                             {"fstop"},
                                                             {"overlap"},
                                                             {"pdf"},
                                                             {"printer"},
                                                             {"paper"},
                                                             {"landscape", false, true}}};
    const Options options(args, kOptions);
    const bool shotList = options.Has("fstop");
    // Shot-list options without --fstop are refused rather than ignored, and before any value is
    // parsed. A new option that only the shot list uses belongs in kShotListOptions as well as in
    // kOptions.
    for (const std::string_view name : kShotListOptions) {
        if (!shotList && options.Has(name))
            throw UsageError("--" + std::string(name) + " goes with --fstop");
    }
    const charts::PlanInputs inputs = PlanInputsOf(options);
    const optics::SharpZone zone = ZoneOf(options, inputs);
    if (shotList)
        return OutputShotList(options, inputs, zone, out, err);
    return WriteOneFrame(inputs, zone, out, err);
}

} // namespace cli
