/*
 * Works out a circle of confusion from the intended output and prints it with the calculator's
 * matching reference as tab-separated lines. CocForOutput settles the format, then takes one of
 * two paths: PrintOf gathers a print's size and viewing conditions, or PixelsCoc uses the sensor's
 * pixels. The calculation is finished before WriteResults is called, so a refused argument leaves
 * no partial result on the output.
 */
#include "cli/CocCommand.h"

#include "cli/CameraOptions.h"
#include "cli/CommandOptions.h"
#include "cli/CommandOutput.h"
#include "cli/Messages.h"
#include "cli/NumberOptions.h"
#include "optics/OutputCoc.h"
#include "text/ClassicNumberText.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>

namespace cli
{
namespace
{

constexpr int kCocDecimals = 4; // as the reference list

// The options that describe a print; with --pixels-per-blur there is none.
constexpr std::array<std::string_view, 3> kPrintOptions = {"print-unit", "viewing", "acuity"};

// Gives the factor that turns a length in the named unit into millimetres. Only the typed text is
// lowered, so the names in kPrintUnits have to be lower case to be found.
double PrintUnitMillimetres(std::string_view text)
{
    const std::string wanted = Lowercase(text);
    for (const optics::PrintUnit& unit : optics::kPrintUnits) {
        if (unit.name == wanted)
            return unit.millimetres;
    }
    throw UsageError("unknown --print-unit " + Quoted(text) + " (cm or inches)");
}

// "8x10": the print's width and height in --print-unit.
optics::PrintViewing PrintOf(const Options& options)
{
    const std::string size = options.Required("print");
    // The unit has no default: a print size given without --print-unit is refused, since 8x10
    // alone could be either unit.
    const double unitMm = PrintUnitMillimetres(options.Required("print-unit"));
    const std::optional<WidthByHeight> print = ReadWidthByHeight(size, NumberRange::Positive);
    if (!print)
        throw UsageError("invalid --print " + Quoted(size) +
                         ": give width x height as positive numbers, as 8x10");

    // Width and height are both converted here, so 8x10 in inches becomes 203.2 by 254 mm. The
    // viewing distance and acuity keep the defaults of PrintViewing unless their options are
    // given.
    optics::PrintViewing viewing;
    viewing.widthMm = print->width * unitMm;
    viewing.heightMm = print->height * unitMm;
    if (const std::optional<std::string> distance = options.Get("viewing"))
        viewing.viewingDistanceMm = RequireNumber("--viewing", *distance, NumberRange::Positive);
    if (const std::optional<std::string> acuity = options.Get("acuity"))
        viewing.acuityLinesPerMm = RequireNumber("--acuity", *acuity, NumberRange::Positive);
    return viewing;
}

// Why `camera`'s pixels are not known.
std::string NoPixelsReason(const optics::CameraFormat& camera)
{
    // There is no default case; the return after the switch serves only a value outside the three
    // sources.
    switch (camera.source) {
    case optics::FormatSource::Table:
        return Quoted(camera.name) + " is film, which has no pixels";
    case optics::FormatSource::LensDatabase:
        return "the lens database gives no pixel count for " + Quoted(camera.name);
    case optics::FormatSource::TypedSensor:
        return "--sensor gives no pixel count";
    }
    return {};
}

// Options that describe a print are refused here rather than ignored, so nobody takes the result
// for one that allowed for them.
double PixelsCoc(const optics::CameraFormat& camera, const Options& options)
{
    for (const std::string_view name : kPrintOptions) {
        if (options.Has(name))
            throw UsageError("--" + std::string(name) + " goes with --print");
    }
    const double pixelsPerBlur = RequireNumber(
        "--pixels-per-blur", options.Required("pixels-per-blur"), NumberRange::Positive);
    // No value means the format's pixels are not known; the refusal says why for that kind of
    // format and points to --print.
    if (const std::optional<double> coc = optics::CocForPixels(camera, pixelsPerBlur))
        return *coc;
    throw UsageError(NoPixelsReason(camera) + ": give --print");
}

} // namespace

int CocForOutput(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    static constexpr std::array<OptionSpec, 7> kOptions = {{{"camera"},
                                                            {"sensor"},
                                                            {"print"},
                                                            {"print-unit"},
                                                            {"viewing"},
                                                            {"acuity"},
                                                            {"pixels-per-blur"}}};
    const Options options(args, kOptions);
    const optics::CameraFormat camera = CameraOf(options);
    const bool byPrint = options.Has("print");
    // The two flags are equal when both options are given or neither is. Then byPrint tells the
    // cases apart: true means both, false means neither. Past this test exactly one is present.
    if (byPrint == options.Has("pixels-per-blur"))
        throw UsageError(byPrint ? "give --print or --pixels-per-blur, not both"
                                 : "give --print or --pixels-per-blur");
    // Only the chosen path runs, so the options of the other one are not asked for.
    const double coc =
        byPrint ? optics::CocForPrint(camera, PrintOf(options)) : PixelsCoc(camera, options);
    // The reference depends on the format's crop factor as well as on the circle of confusion, so
    // the same result can go with a different reference on another format.
    const optics::ReferenceChoice reference = optics::ReferenceFor(coc, camera.cropFactor);
    return WriteResults(out, err, [&] {
        out << "coc\t" << text::FormatFixed(coc, kCocDecimals) << '\n'
            << "coc_ref\t" << reference.text << '\n';
        // The note line appears only when the reference was held, so a reader of the output must
        // not count on a fixed number of lines.
        if (reference.held)
            out << "note\t" << reference.note << '\n';
    });
}

} // namespace cli
