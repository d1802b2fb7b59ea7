#include "cli/CommandOutput.h"

#include "charts/ChartTable.h"
#include "charts/TableFormats.h"
#include "cli/ChartPrinting.h"
#include "cli/CommandLine.h"
#include "cli/Messages.h"
#include "platform/print/PaperSizes.h"

#include <cerrno>
#include <optional>
#include <ostream>
#include <system_error>

namespace cli
{
namespace
{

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

} // namespace

// A full disk, a closed output or a file-size limit refuses the results, perhaps only when the
// buffer is flushed, and a cut result must not pass for a whole one. errno is cleared first, so
// what a failed write leaves there is its reason; a stream that fails without a system call gives
// none.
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

int OutputChart(const charts::ChartTable& chart, const std::string& header, const Options& options,
                std::ostream& out, std::ostream& err, std::span<const std::string> notes)
{
    const std::optional<PrintTarget> target = PrintTargetOf(options);
    for (const std::string& note : notes)
        err << kMessagePrefix << "note: " << note << '\n';
    if (!target)
        return WriteResults(out, err, [&chart, &out] { charts::WriteCsv(chart, out); });
    return PrintChartTable(chart, header, *target, err) ? kSuccess : kOutputFailed;
}

} // namespace cli
