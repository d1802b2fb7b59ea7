#include "cli/CommandLine.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "cli/CocCommand.h"
#include "cli/CommandOptions.h"
#include "cli/CommandOutput.h"
#include "cli/ListEntries.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "cli/Options.h"
#include "cli/PlanCommand.h"
#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

namespace cli
{
namespace
{

using optics::CameraInfo;
using optics::FStopEntry;

constexpr std::string_view kHelp =
    R"(mirsekdof-cli - the Mirsek.DOF depth-of-field calculator on the command line

Usage:
  mirsekdof-cli calc --camera CAMERA --focal MM --fstop F --unit UNIT
                     [--coc-ref MM] --distance TEXT [--diopter TEXT]
  mirsekdof-cli hyperfocal --camera CAMERA --unit UNIT [--coc-ref MM]
                     [--lens TEXT]... [--fstop LABEL]...
                     [--pdf FILE | --printer NAME] [--paper NAME] [--landscape]
  mirsekdof-cli dof --camera CAMERA --unit UNIT --focal MM [--coc-ref MM]
                     [--start TEXT] [--end TEXT] [--step TEXT]
                     [--distance TEXT]... [--fstop LABEL]...
                     [--pdf FILE | --printer NAME] [--paper NAME] [--landscape]
  mirsekdof-cli plan --camera CAMERA --focal MM --unit UNIT [--coc-ref MM]
                     [--diopter TEXT] --near D --far D|infinity
                     [--fstop LABEL [--overlap P]
                      [--pdf FILE | --printer NAME] [--paper NAME] [--landscape]]
  mirsekdof-cli coc --camera CAMERA
                     (--print WxH --print-unit cm|inches [--viewing MM] [--acuity R]
                      | --pixels-per-blur K)
  mirsekdof-cli cameras
  mirsekdof-cli --help

Options take their value as "--name value" or "--name=value". A number is the
whole value, with '.' as the point ("10 metres" is refused, not read as 10), and
lies between -1e15 and 1e15; a positive one is at least 1e-15.

calc        prints the calculator's six results, one a line, as key<TAB>text:
            effective_focal, near, far, hyperfocal, coc, total.
hyperfocal  prints the hyperfocal chart as CSV: hyperfocal distance (HF) and near
            focus distance (NF) for every lens and f-stop.
dof         prints the depth-of-field chart as CSV: near limit, far limit and depth of
            field for every distance and f-stop, closed by a row of hyperfocal distances.
plan        works back from the zone to keep sharp, --near to --far, to where to focus
            and which f-stop to set, as key<TAB>text: focus (in the unit), fnumber
            (exact), then fstop, the first stop of the calculator's list that reaches
            the zone, with the near and far limits it gives at that focus; then
            diffraction_limit, the format's f-number past which diffraction softens
            detail, and a note line for each warning. fstop, near and far are missing
            when no stop of the list reaches the zone.
            With --fstop: the focus stack that keeps the zone sharp at that stop, as CSV
            (Frame, Focus, Near, Far, DOF) or printed.
coc         prints the circle of confusion a print or the sensor's pixels call for, as
            key<TAB>text: coc (mm), coc_ref (the --coc-ref that gives it on this
            format), and a note when coc_ref is held at an end of the reference list.
cameras     lists the camera and film formats: index, name, crop factor.

  --camera   a name from 'mirsekdof-cli cameras' (any case) or its index 0-56
  --focal    lens focal length in millimetres, for example 50.0
  --fstop    calc: a stop of the calculator (f/1 f/1.4 f/1.8 f/2 ... f/45 f/64, taken
             at its exact f-number), any other f/N, or a plain number;
             plan: a stop of the calculator, by its label;
             charts: a label of the charts' stops (f/1.1 ... f/90), or 'all'
  --unit     feet, inches, meters or centimeters
  --coc-ref  reference circle of confusion of the 35 mm format in mm (default 0.0310);
             the format's own is this divided by its crop factor
  --distance calc: subject distance in the unit, as typed into the calculator:
             the user's decimal separator is understood, at most 29 characters;
             dof: an entry of the distance list, or 'all'
  --diopter  close-up lens power, typed as the distance; empty or 0 means none
  --near, --far
             plan: the ends of the zone to keep sharp, in the unit; --far may be
             'infinity'
  --overlap  plan: how much of each frame's zone the next frame covers again, in
             per cent from 0 to 90 (default 20)
  --lens     an entry of the lens list (3.0, 3.5, ... 300.0, 305.0, ... 1200.0), or 'all'
  --start, --end, --step
             the distance list: from start (default 1.0) up to end (default 100.0)
             in steps of step (0.05 to 10.00, default 1.00); start and end are
             not negative and hold at most 14 characters, as the chart's fields
  --print    coc: the print's width x height in the print unit, as 8x10
  --print-unit
             coc: cm or inches
  --viewing  coc: the distance the print is seen from, in mm (default 250)
  --acuity   coc: the lines per mm the eye resolves at 25 cm (default 5)
  --pixels-per-blur
             coc: how many pixels a blur circle may span
  --pdf      prints the chart (plan: the shot list) to the PDF file FILE instead of
             writing CSV: the pages the chart window prints, with its header, footer and
             page numbers; columns too many for the page width print in bands of pages,
             the first column on each
  --printer  prints the chart on the CUPS printer NAME instead of writing CSV
  --paper    the paper to print on: A4, A3, A5, Letter, Legal, Tabloid, ... (default:
             for a PDF file the paper of your locale, for a printer its own)
  --landscape
             prints on the sheet turned sideways

Selected lenses, distances and f-stops appear in list order, whatever the order of the
arguments. Exit code 0 on success, 2 for bad arguments (and a focus stack of more frames
than a plan lists), 1 when a chart could not be printed or the output could not be
written (the reason on standard error).
)";

constexpr std::string_view kDistanceMessage =
    "You must enter a non-zero, positive distance to the subject.";
// The most characters the depth-of-field chart's start and end fields hold.
constexpr std::size_t kDistanceRangeFieldLength = 14;

// The start or end of the distance list as the chart dialog's field takes it.
std::string DistanceRangeField(const Options& options, std::string_view name,
                               std::string_view fallback)
{
    const std::string option = "--" + std::string(name);
    std::string text = options.Get(name, fallback);
    RequireFieldLength(option, text, kDistanceRangeFieldLength);
    RequireNumber(option, text, NumberRange::NotNegative);
    return text;
}

std::vector<FStopEntry> SelectChartFStops(const Options& options)
{
    const ValueList stops(LabelsOf(charts::FStopTable), EntryValues::FStops, "f-stop");
    return EntriesAt<FStopEntry>(charts::FStopTable, stops.Select(options.All("fstop")));
}

std::vector<std::string> SelectTexts(const std::vector<std::string>& list,
                                     const std::vector<std::string>& requested,
                                     std::string_view what)
{
    const ValueList entries(TextsOf(list), EntryValues::Numbers, what);
    return EntriesAt<std::string>(list, entries.Select(requested));
}

int Calculate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    static constexpr std::array<OptionSpec, 7> kOptions = {
        {{"camera"}, {"focal"}, {"fstop"}, {"unit"}, {"coc-ref"}, {"distance"}, {"diopter"}}};
    const Options options(args, kOptions);

    optics::DofInput input;
    input.cropFactor = ParseCamera(options.Required("camera")).cropFactor;
    input.focalLengthMm =
        RequireNumber("--focal", options.Required("focal"), NumberRange::Positive);
    input.fNumber = ParseCalculatorFStop(options.Required("fstop")).fNumber;
    input.unit = ParseUnit(options.Required("unit"));
    input.referenceCocMm = RequireNumber("--coc-ref", options.Get("coc-ref", kDefaultCocReference),
                                         NumberRange::Positive);
    input.diopter = ReadCalculatorField("--diopter", options.Get("diopter", "")).value_or(0.0);
    const std::optional<double> distance =
        ReadCalculatorField("--distance", options.Get("distance", ""));
    if (!distance || !(*distance > 0.0)) {
        err << kMessagePrefix << kDistanceMessage << '\n';
        return kBadArguments;
    }
    input.distance = *distance;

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
    static constexpr std::array<OptionSpec, 9> kOptions = {{{"camera"},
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
    const std::vector<std::string> lenses =
        SelectTexts(charts::MakeLensList(), options.All("lens"), "lens");
    return OutputChart(
        charts::BuildHyperfocalTable(lenses, SelectChartFStops(options), inputs, kChartWidth),
        charts::HyperfocalChartHeader(inputs.unitsText, inputs.cameraName,
                                      inputs.circleOfConfusionText),
        options, out, err);
}

int DofChart(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    static constexpr std::array<OptionSpec, 13> kOptions = {{{"camera"},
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
    inputs.focalLengthText = options.Required("focal");
    inputs.focalLengthMm = RequireNumber("--focal", inputs.focalLengthText, NumberRange::Positive);

    const std::vector<std::string> steps = charts::MakeIncrementList();
    const std::string& step = steps[ValueList(TextsOf(steps), EntryValues::Numbers, "step")
                                        .Require(options.Get("step", charts::kInitialIncrement))];
    const charts::DistanceList distances = charts::MakeDistanceList(
        DistanceRangeField(options, "start", "1.0"), DistanceRangeField(options, "end", "100.0"),
        step, charts::kMaxDistanceEntries);
    if (distances.reachedLimit)
        err << kMessagePrefix << "note: the distance list stops at " << charts::kMaxDistanceEntries
            << " entries; choose a larger --step or a shorter range\n";

    const std::vector<std::string> selected =
        SelectTexts(distances.entries, options.All("distance"), "distance");
    return OutputChart(
        charts::BuildDofTable(selected, SelectChartFStops(options), inputs, kChartWidth),
        charts::DofChartHeader(inputs.unitsText, inputs.cameraName, inputs.focalLengthText,
                               inputs.circleOfConfusionText),
        options, out, err);
}

int ListCameras(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    const Options noOptions(args, {});
    return WriteResults(out, err, [&out] {
        for (const CameraInfo& camera : optics::CameraTable) {
            std::array<char, 32> crop;
            const auto end =
                std::to_chars(crop.data(), crop.data() + crop.size(), camera.cropFactor).ptr;
            out << camera.index << '\t' << camera.name << '\t' << std::string_view(crop.data(), end)
                << '\n';
        }
    });
}

} // namespace

int RunCommandLine(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << kHelp;
        return kBadArguments;
    }
    const std::string_view command = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    if (command == "--help" || command == "-h" ||
        std::find(rest.begin(), rest.end(), "--help") != rest.end())
        return WriteResults(out, err, [&out] { out << kHelp; });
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
        throw UsageError("unknown command " + Quoted(command) + " (see --help)");
    } catch (const UsageError& error) {
        err << kMessagePrefix << error.what() << '\n';
        return kBadArguments;
    }
}

} // namespace cli
