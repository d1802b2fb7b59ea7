// Start-up: from starting the program to the calculator's first paint, against a program that
// shows an empty QDialog of the same size (startup-bare-dialog, linked to Qt Widgets alone).
// Each repetition starts both programs afresh, one after the other, offscreen; the time is the
// calculator's, and the counters give the bare dialog's, their ratio, and each program's time
// from the start of making its window to the first paint (its own part, without loading the
// libraries and making the QApplication).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace
{

constexpr int kStartLimitMs = 30'000;

struct FirstPaint {
    double startupMs = 0;   // from starting the program
    double ownPartMs = 0;   // from the start of making the window
    QStringList windowSize; // width and height
};

// Starts the program `name` of the bench's folder and waits for its report of the first paint.
std::optional<FirstPaint> StartAndWaitForFirstPaint(const QString& name,
                                                    const QStringList& arguments)
{
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    program.start(QCoreApplication::applicationDirPath() + "/" + name, arguments);
    if (!program.waitForStarted(kStartLimitMs))
        return std::nullopt;
    while (!program.canReadLine())
        if (!program.waitForReadyRead(kStartLimitMs))
            return std::nullopt;
    const double startupMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const QStringList report = QString::fromLocal8Bit(program.readLine()).split(' ');
    program.waitForFinished(kStartLimitMs);
    if (report.size() != 3)
        return std::nullopt;
    return FirstPaint{startupMs, report[2].toDouble(), report.mid(0, 2)};
}

void BM_StartupAgainstBareDialog(benchmark::State& state)
{
    const QTemporaryDir settingsFolder;
    const QStringList calculatorArguments = {settingsFolder.path()};
    // Once untimed: writes the settings files a user has, and reads the libraries from disk.
    StartAndWaitForFirstPaint("startup-calculator", calculatorArguments);
    for (auto _ : state) {
        const auto calculator =
            StartAndWaitForFirstPaint("startup-calculator", calculatorArguments);
        const auto bare =
            calculator ? StartAndWaitForFirstPaint("startup-bare-dialog", calculator->windowSize)
                       : std::nullopt;
        if (!bare) {
            state.SkipWithError("a program did not report its first paint");
            return;
        }
        state.SetIterationTime(calculator->startupMs / 1e3);
        state.counters["bare_ms"] = bare->startupMs;
        state.counters["ratio"] = calculator->startupMs / bare->startupMs;
        state.counters["own_part_ms"] = calculator->ownPartMs;
        state.counters["bare_own_part_ms"] = bare->ownPartMs;
    }
}
BENCHMARK(BM_StartupAgainstBareDialog)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

} // namespace
