#pragma once

// How a print job ended, worded once: the window shows it in a message box, the command line on
// its error line, so both tell the same failure the same way.

#include <string>
#include <utility>

struct PrintOutcome {
    enum class Result {
        Printed,
        GivenUp,     // cancelled by the user, or refused with its reason told already
        NotStarted,  // the document could not be opened
        NotFinished, // the pages could not be handed over
    };

    static PrintOutcome Printed() { return {Result::Printed, {}}; }
    static PrintOutcome GivenUp() { return {Result::GivenUp, {}}; }
    // `reason`: where, and the system's or the print server's words for what went wrong
    // ("/home/ana/chart.pdf: No such file or directory").
    static PrintOutcome NotStarted(std::string reason)
    {
        return {Result::NotStarted, std::move(reason)};
    }
    static PrintOutcome NotFinished(std::string reason)
    {
        return {Result::NotFinished, std::move(reason)};
    }

    // What the user is told: "Could not start print job: /home/ana/chart.pdf: No such file or
    // directory.", "Could not finish print job: fieldcards: The printer or class does not
    // exist."; nothing for a job printed or given up.
    std::string Message() const;

    Result result = Result::Printed;
    std::string reason;
};
