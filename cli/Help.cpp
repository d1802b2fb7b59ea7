/*
 * Builds the help text from a table of text parts, each tagged with the set of commands it belongs
 * to. HelpFor turns a command's name into its bit, walks the table once from top to bottom and
 * joins the parts whose set holds that bit. A name that is not in the command table leaves no bit
 * set, which selects the whole help. The one table therefore serves both the full help and each
 * command's own, and its order is the order of the printed text.
 */
#include "cli/Help.h"

#include <array>
#include <span>

namespace cli
{
namespace
{

// The commands a part of the help is for, as bits.
enum Command : unsigned {
    // A part with no bits matches no command, since 0 & shown is 0; it appears in the whole help
    // alone, as the usage line of the bare --help does.
    kNone = 0,
    kCalc = 1U << 0,
    kHyperfocal = 1U << 1,
    kDof = 1U << 2,
    kPlan = 1U << 3,
    kCoc = 1U << 4,
    kCameras = 1U << 5,
    kLensList = 1U << 6,
    // The two commands that print a chart from lists of entries: 2 | 4 = 6. They share the rules
    // for picking entries and their own reading of --fstop.
    kCharts = kHyperfocal | kDof,
    kLenses = kCalc | kCharts | kPlan, // the commands that take a camera with a lens
    // The commands that accept --camera or --sensor: 15 | 16 | 64 = 95. The parts on sensors,
    // option syntax and number limits hang on this set, so a new command with a camera has to join
    // it to show them.
    kTakeCamera = kLenses | kCoc | kLensList,
    // All seven command bits, 95 | 32 = 127. kCameras is added only here because that command
    // takes no camera. A new bit left out of this set would lose the title, the blank separators
    // and the exit codes from its command's help.
    kEvery = kTakeCamera | kCameras,
};

// Ties a command's name as typed to its single bit; the combined sets above have no name of their
// own and serve only to tag parts.
struct NamedCommand {
    std::string_view name;
    Command command;
};

// Names are compared exactly, so "Plan" is not "plan". The bit for "lenses" is kLensList, not
// kLenses, which is the set of commands that work with a lens; swapping them would show the help
// of four other commands. The array's size has to grow with a new entry.
constexpr std::array<NamedCommand, 7> kCommands = {{{"calc", kCalc},
                                                    {"hyperfocal", kHyperfocal},
                                                    {"dof", kDof},
                                                    {"plan", kPlan},
                                                    {"coc", kCoc},
                                                    {"cameras", kCameras},
                                                    {"lenses", kLensList}}};

struct HelpPart {
    // Unsigned rather than Command, because joining enumerators with | gives an unsigned value,
    // which does not convert back to the enum by itself.
    unsigned commands; // the commands whose help shows it; the whole help shows every part
    std::string_view text;
};

// Parts are joined with nothing between them, so each text ends with its own line break, and the
// lone "\n" parts keep a blank line between sections whichever commands' parts surround them. The
// order is usage, common rules, what each command prints, options, exit codes. Options read
// differently by different commands, such as --fstop and --distance, have a part for each reading.
// Defaults are written out by hand: a change of kDefaultCocReference has to be repeated here. A
// closing parenthesis directly followed by a double quote would end a raw string early.
constexpr auto kParts = std::to_array<HelpPart>({
    {kEvery, R"(mirsekdof-cli - the Mirsek.DOF depth-of-field calculator on the command line

Usage:
)"},
    {kCalc, R"(  mirsekdof-cli calc --camera CAMERA --focal MM --fstop F --unit UNIT
                     [--coc-ref MM] --distance TEXT [--diopter TEXT]
)"},
    {kHyperfocal, R"(  mirsekdof-cli hyperfocal --camera CAMERA --unit UNIT [--coc-ref MM]
                     [--lens MM]... [--fstop F]...
                     [--pdf FILE | --printer NAME] [--paper NAME] [--landscape]
)"},
    {kDof, R"(  mirsekdof-cli dof --camera CAMERA --unit UNIT --focal MM [--coc-ref MM]
                     [--start TEXT] [--end TEXT] [--step STEP]
                     [--distance D]... [--fstop F]...
                     [--pdf FILE | --printer NAME] [--paper NAME] [--landscape]
)"},
    {kPlan, R"(  mirsekdof-cli plan --camera CAMERA --focal MM --unit UNIT [--coc-ref MM]
                     [--diopter TEXT] --near D --far D|infinity
                     [--stops whole|half|third] [--fstop F [--overlap P]
                      [--pdf FILE | --printer NAME] [--paper NAME] [--landscape]]
)"},
    {kCoc, R"(  mirsekdof-cli coc --camera CAMERA
                     (--print WxH --print-unit cm|inches [--viewing MM] [--acuity R]
                      | --pixels-per-blur K)
)"},
    {kCameras, R"(  mirsekdof-cli cameras [--search TEXT]
)"},
    {kLensList, R"(  mirsekdof-cli lenses --camera CAMERA [--search TEXT]
)"},
    {kNone, R"(  mirsekdof-cli [COMMAND] --help
)"},
    {kTakeCamera, R"(
Every command that takes --camera CAMERA takes --sensor WxH in its place.
)"},
    {kTakeCamera, R"(
Options take their value as "--name value" or "--name=value". A number is the
whole value, with '.' as the point ("10 metres" is refused, not read as 10), and
lies between -1e15 and 1e15; a positive one is at least 1e-15.
)"},
    {kCalc | kCharts | kPlan,
     R"(
An entry of a list is named by its value, in any spelling of the number: 2, 2.0
and 2.00 name the distance 2.00, f/5.60 the stop f/5.6. A value that is no entry
is refused with the entries nearest to it.
)"},
    {kCharts, R"(Selected entries appear in list order, whatever the order of the arguments.
)"},
    {kEvery, "\n"},
    {kCalc, R"(calc        prints the calculator's six results, one a line, as key<TAB>text:
            effective_focal, near, far, hyperfocal, coc, total.
)"},
    {kHyperfocal,
     R"(hyperfocal  prints the hyperfocal chart as CSV: hyperfocal distance (HF) and near
            focus distance (NF) for every lens and f-stop.
)"},
    {kDof, R"(dof         prints the depth-of-field chart as CSV: near limit, far limit and depth of
            field for every distance and f-stop, closed by a row of hyperfocal distances.
)"},
    {kPlan,
     R"(plan        works back from the zone to keep sharp, --near to --far, to where to focus
            and which f-stop to set, as key<TAB>text: focus (in the unit), fnumber
            (exact), then fstop, the first stop of --stops whose exact f-number
            reaches the zone, with the near and far limits it gives at that focus; then
            diffraction_limit, the format's f-number past which diffraction softens
            detail, and a note line for each warning. fstop, near and far are missing
            when no stop of the list reaches the zone.
            With --fstop: the focus stack that keeps the zone sharp at that stop, as CSV
            (Frame, Focus, Near, Far, DOF) or printed.
)"},
    {kCoc, R"(coc         prints the circle of confusion a print or the sensor's pixels call for, as
            key<TAB>text: coc (mm), coc_ref (the --coc-ref that gives it on this
            format), and a note when coc_ref is held at an end of the reference list.
)"},
    {kCameras,
     R"(cameras     lists the camera and film formats of the table: index, name, crop
            factor; then the cameras of the lens database: name, crop factor, mount;
            tab-separated, crop factors in the shortest digits that give them exactly.
            Without the lens database, the table's formats and a line on standard error
            that says why.
)"},
    {kLensList,
     R"(lenses      lists the lenses of the lens database that the camera's mount takes
            (every lens for a table format or a sensor): name, focal range in mm
            ("70-200", or "50" for a prime), widest f-number (empty where the database
            gives none), tab-separated. Without the lens database: exit code 1.
)"},
    {kEvery, "\n"},
    {kTakeCamera,
     R"(  --camera   a name from 'mirsekdof-cli cameras' (any case), a table format's index
             0-56, or a lens database camera's maker and display name ("Sony Alpha 7
             III"); the table's names come first
  --sensor   a sensor's width x height in mm, as 23.5x15.6 ('x' or 'X', no blanks),
             for --camera: its crop factor is the 24 x 36 mm diagonal over its own
)"},
    {kCameras | kLensList,
     R"(  --search   only those that match every word of TEXT, in any case (a database
             camera by its maker, model or display name too)
)"},
    {kCalc | kDof | kPlan, R"(  --focal    lens focal length in millimetres, for example 50.0
)"},
    {kCalc | kPlan,
     R"(  --fstop    calc, plan: a stop of the calculator's list (f/1 f/1.4 ... f/45 f/64),
             else of the third or half stops (f/7.1, f/9.5), as f/N, taken at its
             exact f-number (f/5.6 and f/5.60 are 5.656854, f/7.1 is 7.12719); any
             other f/N, or a plain number, is that f-number
)"},
    {kCharts, R"(  --fstop    charts: a stop of the charts' list (f/1.1 ... f/90), as f/N or N, or
             'all'
)"},
    {kLenses, R"(  --unit     feet, inches, meters, centimeters or millimeters
  --coc-ref  reference circle of confusion of the 35 mm format in mm (default 0.0310);
             the format's own is this divided by its crop factor
)"},
    {kCalc, R"(  --distance calc: subject distance in the unit, as typed into the calculator:
             the user's decimal separator is understood, at most 29 characters
)"},
    {kDof, R"(  --distance dof: an entry of the distance list, or 'all'
)"},
    {kCalc | kPlan,
     R"(  --diopter  close-up lens power, typed as the distance; empty or 0 means none
)"},
    {kPlan, R"(  --near, --far
             plan: the ends of the zone to keep sharp, in the unit; --far may be
             'infinity'
  --stops    plan: the stops to pick from: whole (the calculator's list, the
             default), half (f/1 f/1.2 f/1.4 f/1.7 f/2 ...) or third (f/1 f/1.1 f/1.2
             f/1.4 f/1.6 f/1.8 f/2 ...), each at its exact f-number
  --overlap  plan: how much of each frame's zone the next frame covers again, in
             per cent from 0 to 90 (default 20)
)"},
    {kHyperfocal,
     R"(  --lens     an entry of the lens list (3.0, 3.5, ... 300.0, 305.0, ... 1200.0), or 'all'
)"},
    {kDof, R"(  --start, --end, --step
             the distance list: from start (default 1.0) up to end (default 100.0)
             in steps of step, an entry of the step list (0.05, 0.10, ... 10.00,
             default 1.00); start and end are not negative and hold at most 14
             characters, as the chart's fields
)"},
    {kCoc, R"(  --print    coc: the print's width x height in the print unit, as 8x10
  --print-unit
             coc: cm or inches
  --viewing  coc: the distance the print is seen from, in mm (default 250)
  --acuity   coc: the lines per mm the eye resolves at 25 cm (default 5)
  --pixels-per-blur
             coc: how many pixels a blur circle may span
)"},
    {kCharts | kPlan,
     R"(  --pdf      prints the chart (plan: the shot list) to the PDF file FILE instead of
             writing CSV: the pages the chart window prints, with its header, footer and
             page numbers; columns too many for the page width print in bands of pages,
             the first column on each
  --printer  prints the chart on the CUPS printer NAME instead of writing CSV
  --paper    the paper to print on: A4, A3, A5, Letter, Legal, Tabloid, ... (default:
             for a PDF file the paper of your locale, for a printer its own)
  --landscape
             prints on the sheet turned sideways
)"},
    {kEvery, R"(
Exit code 0 on success, 2 for bad arguments (and a focus stack of more frames
than a plan lists), 1 when a chart could not be printed, the output could not be
written or the lens database could not be read (the reason on standard error).
)"},
});

} // namespace

std::string HelpFor(std::string_view command)
{
    // Zero stands for "no command found" and is what selects the whole help below, so an empty or
    // unknown name needs no branch of its own.
    unsigned shown = 0;
    for (const NamedCommand& named : kCommands) {
        if (named.name == command)
            shown = named.command;
    }
    std::string help;
    for (const HelpPart& part : kParts) {
        // One common bit is enough. For "dof", shown is 4: a kCharts part has 6 & 4 = 4 and is
        // added, a kCalc | kPlan part has 9 & 4 = 0 and is left out. For "cameras", shown is 32:
        // kTakeCamera gives 95 & 32 = 0, so the rules on numbers are skipped, while the --search
        // part, tagged 32 | 64 = 96, is kept.
        if (shown == 0 || (part.commands & shown) != 0)
            help += part.text;
    }
    return help;
}

} // namespace cli
