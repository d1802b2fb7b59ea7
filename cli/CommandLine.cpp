#include "cli/CommandLine.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartLists.h"
#include "charts/ChartPrintTexts.h"
#include "charts/TableFormats.h"
#include "cli/ChartPrinting.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "cli/Options.h"
#include "optics/CalculatorFStops.h"
#include "optics/CameraTable.h"
#include "optics/DepthOfField.h"
#include "platform/print/PaperSizes.h"
#include "text/ClassicNumberText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <functional>
#include <ostream>
#include <system_error>
#include <unordered_set>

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
cameras     lists the camera and film formats: index, name, crop factor.

  --camera   a name from 'mirsekdof-cli cameras' (any case) or its index 0-56
  --focal    lens focal length in millimetres, for example 50.0
  --fstop    calc: a stop of the calculator (f/1 f/1.4 f/1.8 f/2 ... f/45 f/64, taken
             at its exact f-number), any other f/N, or a plain number;
             charts: a label of the charts' stops (f/1.1 ... f/90), or 'all'
  --unit     feet, inches, meters or centimeters
  --coc-ref  reference circle of confusion of the 35 mm format in mm (default 0.0310);
             the format's own is this divided by its crop factor
  --distance calc: subject distance in the unit, as typed into the calculator:
             the user's decimal separator is understood, at most 29 characters;
             dof: an entry of the distance list, or 'all'
  --diopter  close-up lens power, typed as the distance; empty or 0 means none
  --lens     an entry of the lens list (3.0, 3.5, ... 300.0, 305.0, ... 1200.0), or 'all'
  --start, --end, --step
             the distance list: from start (default 1.0) up to end (default 100.0)
             in steps of step (0.05 to 10.00, default 1.00); start and end are
             not negative and hold at most 14 characters, as the chart's fields
  --pdf      prints the chart to the PDF file FILE instead of writing CSV: the pages
             the chart window prints, with its header, footer and page numbers; columns
             too many for the page width print in bands of pages, the first column on
             each
  --printer  prints the chart on the CUPS printer NAME instead of writing CSV
  --paper    the paper to print on: A4, A3, A5, Letter, Legal, Tabloid, ... (default:
             for a PDF file the paper of your locale, for a printer its own)
  --landscape
             prints on the sheet turned sideways

Selected lenses, distances and f-stops appear in list order, whatever the order of the
arguments. Exit code 0 on success, 2 for bad arguments, 1 when a chart could not be
printed or the output could not be written (the reason on standard error).
)";

constexpr std::string_view kDistanceMessage =
    "You must enter a non-zero, positive distance to the subject.";
constexpr std::string_view kDefaultCocReference = "0.0310";
constexpr std::string_view kAll = "all";
// The most characters the calculator's distance and close-up lens fields hold.
constexpr std::size_t kCalculatorFieldLength = 29;
// The most characters the depth-of-field chart's start and end fields hold.
constexpr std::size_t kDistanceRangeFieldLength = 14;
// A chart's column widths follow the width of the list showing it; CSV has no widths, and pages
// print only their proportions, which are the same at any width.
constexpr int kChartWidth = 600;

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

const CameraInfo& ParseCamera(std::string_view text)
{
    const bool isIndex = !text.empty() && std::all_of(text.begin(), text.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    if (isIndex) {
        const int index = text::ReadInt(text);
        if (index >= 0 && static_cast<std::size_t>(index) < optics::CameraTable.size())
            return optics::CameraTable[static_cast<std::size_t>(index)];
    } else {
        const std::string wanted = Lowercase(text);
        for (const CameraInfo& camera : optics::CameraTable) {
            if (Lowercase(camera.name) == wanted)
                return camera;
        }
    }
    throw UsageError("unknown camera " + Quoted(text) + " (see 'mirsekdof-cli cameras')");
}

optics::DistanceUnit ParseUnit(std::string_view text)
{
    const std::string wanted = Lowercase(text);
    for (std::size_t code = 0; code < optics::kDistanceUnitNames.size(); ++code) {
        if (optics::kDistanceUnitNames[code] == wanted)
            return static_cast<optics::DistanceUnit>(code);
    }
    throw UsageError("unknown unit " + Quoted(text) + " (feet, inches, meters or centimeters)");
}

// A stop of the calculator's aperture list at its exact f-number, "f/N" or a plain number.
double ParseCalculatorFNumber(std::string_view text)
{
    for (const FStopEntry& stop : optics::CalculatorFStops) {
        if (stop.label == text)
            return text::ReadDouble(stop.fNumberText);
    }
    std::string_view number = text;
    if (Lowercase(number.substr(0, 2)) == "f/")
        number.remove_prefix(2);
    if (const std::optional<double> value = ReadNumber(number, NumberRange::Positive))
        return *value;
    throw NumberRefusal("--fstop", text, NumberRange::Positive);
}

// A value as typed into one of the calculator's fields; empty when the field would be.
std::optional<double> ReadCalculatorField(std::string_view option, std::string_view text)
{
    RequireFieldLength(option, text, kCalculatorFieldLength);
    if (text.empty())
        return std::nullopt;
    return RequireTypedNumber(option, text, NumberRange::Any);
}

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

// The entries of `list` that `requested` names ('all' names every one), in list order. Both are
// hashed once, so thousands of requested values cost no more than reading them.
template <typename Entry, typename TextOf>
std::vector<Entry> SelectInListOrder(std::span<const Entry> list,
                                     const std::vector<std::string>& requested, TextOf textOf,
                                     std::string_view what)
{
    std::unordered_set<std::string_view> listed;
    listed.reserve(list.size());
    for (const Entry& entry : list)
        listed.insert(textOf(entry));
    const std::unordered_set<std::string_view> wanted(requested.begin(), requested.end());
    for (const std::string& text : requested) {
        if (text != kAll && !listed.contains(text))
            throw UsageError("unknown " + std::string(what) + " " + Quoted(text));
    }
    const bool all = wanted.contains(kAll);
    std::vector<Entry> selected;
    for (const Entry& entry : list) {
        if (all || wanted.contains(textOf(entry)))
            selected.push_back(entry);
    }
    return selected;
}

std::vector<FStopEntry> SelectChartFStops(const Options& options)
{
    return SelectInListOrder<FStopEntry>(
        charts::FStopTable, options.All("fstop"), [](const FStopEntry& stop) { return stop.label; },
        "f-stop");
}

std::vector<std::string> SelectTexts(const std::vector<std::string>& list,
                                     const std::vector<std::string>& requested,
                                     std::string_view what)
{
    return SelectInListOrder<std::string>(
        list, requested, [](const std::string& text) -> std::string_view { return text; }, what);
}

// What the calculator hands to a chart: unit, and the format's circle of confusion.
charts::ChartInputs ChartInputsOf(const Options& options)
{
    const CameraInfo& camera = ParseCamera(options.Required("camera"));
    const double reference = RequireNumber(
        "--coc-ref", options.Get("coc-ref", kDefaultCocReference), NumberRange::Positive);
    charts::ChartInputs inputs;
    inputs.unit = ParseUnit(options.Required("unit"));
    inputs.unitsText = optics::kDistanceUnitNames[static_cast<std::size_t>(inputs.unit)];
    inputs.cameraName = camera.name;
    inputs.circleOfConfusionMm = optics::CircleOfConfusion(reference, camera.cropFactor);
    inputs.circleOfConfusionText = text::FormatFixed(inputs.circleOfConfusionMm, 4);
    return inputs;
}

// Writes a command's results with `write` and makes sure they arrived: a full disk, a closed
// output or a file-size limit refuses them, perhaps only when the buffer is flushed, and a cut
// result must not pass for a whole one. errno is cleared first, so what a failed write leaves
// there is its reason; a stream that fails without a system call gives none.
int WriteResults(std::ostream& out, std::ostream& err, const std::function<void()>& write)
{
    errno = 0;
    write();
    if (out.flush())
        return kSuccess;
    const int reason = errno;
    err << kMessagePrefix << "the output could not be written";
    if (reason != 0)
        err << ": " << std::generic_category().message(reason);
    err << '\n';
    return kOutputFailed;
}

// Where a chart command sends its pages, when it prints rather than writes CSV.
std::optional<PrintTarget> PrintTargetOf(const Options& options)
{
    const std::optional<std::string> pdf = options.Get("pdf");
    const std::optional<std::string> printer = options.Get("printer");
    if (pdf && printer)
        throw UsageError("give --pdf or --printer, not both");
    if (pdf && pdf->empty())
        throw UsageError("--pdf needs a file name");
    if (printer && printer->empty())
        throw UsageError("--printer needs a printer name");
    const std::optional<std::string> paper = options.Get("paper");
    const bool landscape = options.Has("landscape");
    if (!pdf && !printer) {
        if (paper || landscape)
            throw UsageError("--paper and --landscape go with --pdf or --printer");
        return std::nullopt;
    }
    std::string paperKey;
    if (paper) {
        paperKey = PaperSizeKey(*paper).value_or("");
        if (paperKey.empty())
            throw UsageError("unknown paper " + Quoted(*paper) +
                             " (A4, A3, A5, Letter, Legal, Tabloid, ...)");
    }
    return PrintTarget{pdf.value_or(""), printer.value_or(""), paperKey, landscape};
}

// The chart as CSV on `out`, or printed under `header` where the options say.
int OutputChart(const charts::ChartTable& chart, const std::string& header, const Options& options,
                std::ostream& out, std::ostream& err)
{
    const std::optional<PrintTarget> target = PrintTargetOf(options);
    if (!target)
        return WriteResults(out, err, [&chart, &out] { charts::WriteCsv(chart, out); });
    return PrintChartTable(chart, header, *target, err) ? kSuccess : kOutputFailed;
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
    input.fNumber = ParseCalculatorFNumber(options.Required("fstop"));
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
    const std::string step = options.Get("step", charts::kInitialIncrement);
    if (std::find(steps.begin(), steps.end(), step) == steps.end())
        throw UsageError("unknown step " + Quoted(step) + " (0.05, 0.10, ... 10.00)");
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
        if (command == "cameras")
            return ListCameras(rest, out, err);
        throw UsageError("unknown command " + Quoted(command) + " (see --help)");
    } catch (const UsageError& error) {
        err << kMessagePrefix << error.what() << '\n';
        return kBadArguments;
    }
}

} // namespace cli
