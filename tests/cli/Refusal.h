#pragma once

// What every refusal of the command-line calculator looks like.

#include "CliRun.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string_view>

// Exit code 2, nothing on standard output, one line naming what was wrong.
inline void ExpectRefusal(const CliRun& run, std::string_view names)
{
    EXPECT_EQ(run.exitCode, cli::kBadArguments);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, ::testing::StartsWith("mirsekdof-cli: "));
    EXPECT_THAT(run.err, ::testing::HasSubstr(names));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
}
