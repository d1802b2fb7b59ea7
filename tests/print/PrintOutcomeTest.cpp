/*
 * Checks the message a print outcome gives the user, which is empty unless the job failed to start
 * or to finish.
 */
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
    // A reason follows the fixed text after a colon and gets a full stop unless it already ends
    // with one. An empty reason drops the colon too, leaving "Could not start print job."
    const Case cases[] = {
        {PrintOutcome::Printed(), ""},
        {PrintOutcome::GivenUp(), ""},
        {PrintOutcome::NotStarted("/x/y.pdf: No such file or directory"),
         "Could not start print job: /x/y.pdf: No such file or directory."},
        {PrintOutcome::NotStarted(""), "Could not start print job."},
        {PrintOutcome::NotFinished("/x/y.pdf: not all of the pages could be written to disk"),
         "Could not finish print job: /x/y.pdf: not all of the pages could be written to disk."},
        // The print server's reasons end their own sentence.
        {PrintOutcome::NotFinished("fieldcards: The printer or class does not exist."),
         "Could not finish print job: fieldcards: The printer or class does not exist."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.outcome.Message(), c.message);
}

} // namespace
