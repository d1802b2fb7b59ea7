/*
 * Turns the result of a print job into the sentence the user reads, or into nothing when there is
 * no failure left to tell.
 */
#include "print/PrintOutcome.h"

#include <string_view>

namespace
{

// A reason of the print server's may end its sentence itself.
std::string Sentence(std::string_view start, std::string why)
{
    while (!why.empty() && why.back() == '.')
        why.pop_back();
    // An empty reason, or one made of full stops alone, drops the colon too.
    return std::string(start) + (why.empty() ? "" : ": " + why) + ".";
}

} // namespace

std::string PrintOutcome::Message() const
{
    switch (result) {
    case Result::Printed:
    case Result::GivenUp:
        break;
    case Result::NotStarted:
        return Sentence("Could not start print job", reason);
    case Result::NotFinished:
        return Sentence("Could not finish print job", reason);
    }
    // The empty text is what keeps DoPrint from opening a message box.
    return {};
}
