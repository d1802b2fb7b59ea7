#include "text/FillTemplate.h"

#include <gtest/gtest.h>

namespace
{

TEST(FillTemplate, PutsTheValuesInOrderAndLeavesEverythingElseAsWritten)
{
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"Page %d of %d", "Page 2 of 7"},
        {"%d %%", "2 %"},
        {"Printing %s on %s", "Printing 2 on 7"},
        {"", ""},
        {"no fields", "no fields"},
        // A template typed by the user reads no more values than it was given...
        {"%d/%d/%d", "2/7/%d"},
        // ...and takes no other conversion, not even with a width.
        {"%x %5d %n %", "%x %5d %n %"},
        {"100%", "100%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::FillTemplate(c.format, {"2", "7"}), c.expected) << c.format;
}

} // namespace
