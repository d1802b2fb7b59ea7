/*
 * Runs the command line on arbitrary arguments, one for each input line, and checks its exit code,
 * its two output streams and that nothing is thrown. CheckCommandLine passes over inputs with a
 * printing option, runs the others against string streams and notes the properties they break.
 * Which rules the output must meet depends on the exit code.
 */
#include "CommandLineCheck.h"

#include "InputLines.h"
#include "cli/CommandLine.h"
#include "gear/LensDatabase.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr std::string_view kPrefix = "mirsekdof-cli: ";

// Empty input means no arguments at all, not one empty argument, so the help without arguments is
// covered too.
std::vector<std::string> Arguments(std::string_view input)
{
    if (input.empty())
        return {};
    const std::vector<std::string_view> lines = Split(input, '\n');
    return {lines.begin(), lines.end()};
}

// Matching the prefix also catches forms with a value attached, such as `--pdf=x`.
bool Prints(const std::string& argument)
{
    return argument.starts_with("--pdf") || argument.starts_with("--printer");
}

// Every line of `text` is a whole line that starts with the program's name.
bool LinesNameTheProgram(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(kPrefix))
            return false;
    }
    // getline hides whether the last line ended in a newline, so that is checked here. Empty text
    // passes.
    return text.empty() || text.back() == '\n';
}

} // namespace

BrokenProperties CheckCommandLine(std::string_view input)
{
    BrokenProperties broken;
    const std::vector<std::string> arguments = Arguments(input);
    // Has to come before the run; such an input counts as breaking nothing.
    if (std::any_of(arguments.begin(), arguments.end(), Prints))
        return broken;
    // These point into `arguments`, which must stay unchanged during the run.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    int exitCode = -1;
    try {
        exitCode = cli::RunCommandLine(views, out, err);
    } catch (...) {
        // Reports the exception as a named property instead of letting it end the process.
        broken.Expect(false, "no exception escapes the command line");
        return broken;
    }
    // Listing lenses fails where the lens database cannot be read, as on a machine without it.
    const bool lensesWithoutDatabase = !arguments.empty() && arguments.front() == "lenses" &&
                                       !gear::InstalledLensDatabase().IsAvailable();
    broken.Expect(exitCode == cli::kSuccess || exitCode == cli::kBadArguments ||
                      (exitCode == cli::kNoLensDatabase && lensesWithoutDatabase),
                  "the exit code is 0 or 2 where the output takes everything and the lens "
                  "database can be read");
    const std::string errors = err.str();
    if (exitCode == cli::kNoLensDatabase) {
        broken.Expect(out.str().empty(),
                      "a missing lens database writes nothing to standard output");
        broken.Expect(std::count(errors.begin(), errors.end(), '\n') == 1 &&
                          LinesNameTheProgram(errors),
                      "a missing lens database is told in one line naming the program");
    }
    // Without arguments the help is the refusal.
    if (exitCode == cli::kBadArguments && !arguments.empty()) {
        broken.Expect(out.str().empty(), "a refusal writes nothing to standard output");
        // One newline, together with a last line that must end in one, means exactly one whole
        // line.
        broken.Expect(std::count(errors.begin(), errors.end(), '\n') == 1, "a refusal is one line");
        broken.Expect(LinesNameTheProgram(errors), "a refusal names the program");
    }
    if (exitCode == cli::kSuccess)
        broken.Expect(LinesNameTheProgram(errors), "a success's notes name the program");
    return broken;
}
