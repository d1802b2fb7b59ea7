/*
 * Runs the fuzz checks over stored inputs as ordinary tests, with no fuzzing engine. Each test
 * pairs a folder name with a check, and Replay feeds that check the files of the folder under both
 * input roots, expecting no broken property back.
 */
#include "ChartInputsCheck.h"
#include "CommandLineCheck.h"
#include "FileBytes.h"
#include "PageTextsCheck.h"
#include "PrintSetupCheck.h"
#include "RememberedChoicesCheck.h"
#include "SettingsFileCheck.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // The directory iterator promises no order, so sorting keeps the replay the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

// Every seed and every input that once broke a property, through the fuzzer's own check.
void Replay(const std::string& target, BrokenProperties (*check)(std::string_view))
{
    for (const char* corpus : {"corpus", "regression"}) {
        const std::vector<fs::path> files =
            FilesIn(fs::path(MIRSEKDOF_FUZZ_INPUTS) / corpus / target);
        // Without this an empty folder would pass while testing nothing.
        EXPECT_FALSE(files.empty()) << corpus << "/" << target << " holds no input";
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.string());
            const std::optional<std::string> content = FileBytes(file.string());
            // Guards the dereference below; a failure returns from Replay, so the remaining files
            // are skipped.
            ASSERT_TRUE(content);
            // A broken property does not end the loop, so one run reports every input that fails.
            EXPECT_THAT(check(*content).Names(), testing::IsEmpty());
        }
    }
}

TEST(FuzzCorpus, SettingsFilesKeepTheirProperties)
{
    Replay("settings", CheckSettingsFile);
}

TEST(FuzzCorpus, ChartInputsKeepTheirProperties)
{
    Replay("chart-inputs", CheckChartInputs);
}

TEST(FuzzCorpus, CommandLinesKeepTheirProperties)
{
    Replay("command-line", CheckCommandLine);
}

TEST(FuzzCorpus, PageTextsKeepTheirProperties)
{
    Replay("page-texts", CheckPageTexts);
}

TEST(FuzzCorpus, PrintSetupsKeepTheirProperties)
{
    Replay("print-setup", CheckPrintSetup);
}

TEST(FuzzCorpus, RememberedChoicesKeepTheirProperties)
{
    Replay("remembered", CheckRememberedChoices);
}

} // namespace
