#include "print/PrintOutcome.h"

#include <gtest/gtest.h>

namespace
{

TEST(PrintOutcome, AFailureIsOneWholeSentenceAndSuccessSaysNothing)
{
    struct Case {
        PrintOutcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {PrintOutcome::Printed(), ""},
        {PrintOutcome::GivenUp(), ""},
        {PrintOutcome::NotStarted(), "Could not start print job."},
        {PrintOutcome::NotFinished("the target is a folder"),
         "Could not finish print job: the target is a folder."},
        // The print server's reasons end their own sentence.
        {PrintOutcome::NotFinished("The printer or class does not exist."),
         "Could not finish print job: The printer or class does not exist."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.outcome.Message(), c.message);
}

} // namespace
