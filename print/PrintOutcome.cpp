#include "print/PrintOutcome.h"

std::string PrintOutcome::Message() const
{
    switch (result) {
    case Result::Printed:
    case Result::GivenUp:
        break;
    case Result::NotStarted:
        return "Could not start print job.";
    case Result::NotFinished: {
        // A reason of the print server's may end its sentence itself.
        std::string why = reason;
        while (!why.empty() && why.back() == '.')
            why.pop_back();
        return "Could not finish print job: " + why + ".";
    }
    }
    return {};
}
