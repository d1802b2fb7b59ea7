/*
 * Dispatches the command line to its commands and holds the calculator and the two chart commands.
 * RunCommandLine splits off the command name and passes the rest on; each command here reads its
 * options, computes, and hands the finished results to WriteResults or OutputChart. Bad arguments
 * travel as UsageError from any depth up to RunCommandLine, which turns them into one line and an
 * exit code. The chart commands share one pattern: build the full list of entries, narrow it to
 * those requested, then build the table.
 */
#include "cli/CommandLine.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "cli/CameraOptions.h"
#include "cli/CocCommand.h"
#include "cli/CommandOptions.h"
#include "cli/CommandOutput.h"
#include "cli/GearLists.h"
#include "cli/Help.h"
#include "cli/ListEntries.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "cli/Options.h"
#include "cli/PlanCommand.h"
#include "optics/DepthOfField.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace cli
{
namespace
{

using optics::FStopEntry;

constexpr std::string_view kDistanceMessage =
    "You must enter a non-zero, positive distance to the subject.";
// The most characters the depth-of-field chart's start and end fields hold.
constexpr std::size_t kDistanceRangeFieldLength = 14;

// The start or end of the distance list as the chart dialog's field takes it.
std::string DistanceRangeField(const Options& options, std::string_view name,
                               std::string_view fallback)
{
    // Length is checked before the number, so an overlong text is refused even if it would read as
    // a number. Zero passes. The text itself is returned, not its value, because MakeDistanceList
    // works from the texts.
    const std::string option = "--" + std::string(name);
    std::string text = options.Get(name, fallback);
    RequireFieldLength(option, text, kDistanceRangeFieldLength);
    RequireNumber(option, text, NumberRange::NotNegative);
    return text;
}

// The requested stops are matched against the table's labels, which gives positions, and EntriesAt
// then fetches the full entries at those positions.
std::vector<FStopEntry> SelectChartFStops(const Options& options)
{
    const ValueList stops(LabelsOf(charts::FStopTable), EntryValues::FStops, "f-stop");
    return EntriesAt<FStopEntry>(charts::FStopTable, stops.Select(options.All("fstop")));
}

// The same selection for lists that are plain texts; entries are compared as numbers, and `what`
// names the kind of entry in messages.
std::vector<std::string> SelectTexts(const std::vector<std::string>& list,
                                     const std::vector<std::string>& requested,
                                     std::string_view what)
{
    const ValueList entries(TextsOf(list), EntryValues::Numbers, what);
    return EntriesAt<std::string>(list, entries.Select(requested));
}

// Computes a single depth of field. Wrong options are thrown as UsageError, but a missing or
// non-positive distance is reported here with the calculator's own message and the same exit code.
int Calculate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    static constexpr std::array<OptionSpec, 8> kOptions = {{{"camera"},
                                                            {"sensor"},
                                                            {"focal"},
                                                            {"fstop"},
                                                            {"unit"},
                                                            {"coc-ref"},
                                                            {"distance"},
                                                            {"diopter"}}};
    const Options options(args, kOptions);

    optics::DofInput input;
    // Only the crop factor of the format enters the calculation; its name and size play no part.
    input.cropFactor = CameraOf(options).cropFactor;
    input.focalLengthMm =
        RequireNumber("--focal", options.Required("focal"), NumberRange::Positive);
    // The label that comes with the f-number is dropped: this output does not show the stop.
    input.fNumber = ParseCalculatorFStop(options.Required("fstop")).fNumber;
    input.unit = ParseUnit(options.Required("unit"));
    input.referenceCocMm = RequireNumber("--coc-ref", options.Get("coc-ref", kDefaultCocReference),
                                         NumberRange::Positive);
    // An absent or empty --diopter means no close-up lens, taken as 0.
    input.diopter = ReadCalculatorField("--diopter", options.Get("diopter", "")).value_or(0.0);
    // The empty fallback makes an absent --distance come back without a value instead of being
    // refused as a missing option, so the test below can answer it with its own message.
    const std::optional<double> distance =
        ReadCalculatorField("--distance", options.Get("distance", ""));
    // Written as a negated comparison so that a value that is not a number would be caught too,
    // which `*distance <= 0.0` would let through. The first half keeps an empty optional from
    // being read.
    if (!distance || !(*distance > 0.0)) {
        err << kMessagePrefix << kDistanceMessage << '\n';
        return kBadArguments;
    }
    input.distance = *distance;

    // All texts are ready before anything is written, so the lambda has nothing left to do but
    // output.
    const optics::DofResultTexts texts =
        optics::FormatResultTexts(optics::CalculateDepthOfField(input));
    return WriteResults(out, err, [&texts, &out] {
        out << "effective_focal\t" << texts.effectiveFocal << '\n'
            << "near\t" << texts.nearLimit << '\n'
            << "far\t" << texts.farLimit << '\n'
            << "hyperfocal\t" << texts.hyperfocal << '\n'
            << "coc\t" << texts.circleOfConfusion << '\n'
            << "total\t" << texts.totalDepth << '\n';
    });
}

int HyperfocalChart(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    static constexpr std::array<OptionSpec, 10> kOptions = {{{"camera"},
                                                             {"sensor"},
                                                             {"unit"},
                                                             {"coc-ref"},
                                                             {"lens", true},
                                                             {"fstop", true},
                                                             {"pdf"},
                                                             {"printer"},
                                                             {"paper"},
                                                             {"landscape", false, true}}};
    const Options options(args, kOptions);
    const charts::ChartInputs inputs = ChartInputsOf(options);
    // The lens list is complete here; --lens narrows it to the entries asked for.
    const std::vector<std::string> lenses =
        SelectTexts(charts::MakeLensList(), options.All("lens"), "lens");
    return OutputChart(
        charts::BuildHyperfocalTable(lenses, SelectChartFStops(options), inputs, kChartWidth),
        charts::HyperfocalChartHeader(inputs.unitsText, inputs.cameraName,
                                      inputs.circleOfConfusionText),
        options, out, err);
}

// Builds the depth-of-field chart in dependent steps: the step size is settled first, the distance
// list is made from start, end and step, and only then can --distance pick from that list.
int DofChart(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    static constexpr std::array<OptionSpec, 14> kOptions = {{{"camera"},
                                                             {"sensor"},
                                                             {"unit"},
                                                             {"coc-ref"},
                                                             {"focal"},
                                                             {"start"},
                                                             {"end"},
                                                             {"step"},
                                                             {"distance", true},
                                                             {"fstop", true},
                                                             {"pdf"},
                                                             {"printer"},
                                                             {"paper"},
                                                             {"landscape", false, true}}};
    const Options options(args, kOptions);
    charts::ChartInputs inputs = ChartInputsOf(options);
    // ChartInputsOf leaves the focal length unset, since the hyperfocal chart takes its lenses
    // from a list. It has to be filled in, as number and as text, before the table and the header
    // are built.
    inputs.focalLengthMm =
        RequireNumber("--focal", options.Required("focal"), NumberRange::Positive);
    inputs.focalLengthText = charts::LensText(inputs.focalLengthMm);

    const std::vector<std::string> steps = charts::MakeIncrementList();
    // `step` refers into `steps`, so the vector has to stay alive and unchanged as long as the
    // reference is used.
    const std::string& step = steps[ValueList(TextsOf(steps), EntryValues::Numbers, "step")
                                        .Require(options.Get("step", charts::kInitialIncrement))];
    // Without options the list runs from 1.0 to 100.0 in steps of kInitialIncrement. The last
    // argument caps its length, so a tiny step over a long range cannot grow it without bound.
    const charts::DistanceList distances = charts::MakeDistanceList(
        DistanceRangeField(options, "start", "1.0"), DistanceRangeField(options, "end", "100.0"),
        step, charts::kMaxDistanceEntries);
    std::vector<std::string> notes;
    // A list cut off at the cap is still printed as a chart; the note tells the user that
    // distances are left out.
    if (distances.reachedLimit)
        notes.push_back("the distance list stops at " +
                        std::to_string(charts::kMaxDistanceEntries) +
                        " entries; choose a larger --step or a shorter range");

    // Matched against the list just made, so the distances that can be chosen change with --start,
    // --end and --step.
    const std::vector<std::string> selected =
        SelectTexts(distances.entries, options.All("distance"), "distance");
    return OutputChart(
        charts::BuildDofTable(selected, SelectChartFStops(options), inputs, kChartWidth),
        charts::DofChartHeader(inputs.unitsText, inputs.cameraName, inputs.focalLengthText,
                               inputs.circleOfConfusionText),
        options, out, err, notes);
}

} // namespace

// The exit code of a command is passed on as it is; only refusals are turned into a code here.
int RunCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        // With no command at all the general help goes to the error stream and counts as bad
        // arguments, unlike help that was asked for, which is written as a result.
        err << HelpFor({});
        return kBadArguments;
    }
    const std::string_view command = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    // Looked for before any option is parsed, so "calc --camera --help" prints the help of calc
    // and --help is not taken for a camera name. The short form -h counts only in the place of the
    // command.
    if (command == "--help" || command == "-h" ||
        std::find(rest.begin(), rest.end(), "--help") != rest.end())
        return WriteResults(out, err, [&out, command] { out << HelpFor(command); });
    // Only UsageError is caught; any other exception leaves this function.
    try {
        if (command == "calc")
            return Calculate(rest, out, err);
        if (command == "hyperfocal")
            return HyperfocalChart(rest, out, err);
        if (command == "dof")
            return DofChart(rest, out, err);
        if (command == "plan")
            return PlanSharpZone(rest, out, err);
        if (command == "coc")
            return CocForOutput(rest, out, err);
        if (command == "cameras")
            return ListCameras(rest, out, err);
        if (command == "lenses")
            return ListLenses(rest, out, err);
        // Thrown inside the try block, so an unknown command is reported through the same handler
        // as a bad option.
        throw UsageError("unknown command " + Quoted(command) + " (see --help)");
    } catch (const UsageError& error) {
        err << kMessagePrefix << error.what() << '\n';
        return kBadArguments;
    }
}

} // namespace cli
