/*
 * Checks the private CUPS scheduler used for tests: the two queues it offers, what it remembers of
 * a finished job, and that it leaves no process or files behind. The fixture starts a new
 * scheduler for each test and skips the test where cupsd is not installed. Submit sends a small
 * PDF from memory, and ProcessMentions finds the scheduler in /proc by its temporary folder, which
 * appears on its command line. The last test needs no scheduler, as it only watches how
 * UsingCupsServer changes and restores the server name in libcups.
 */
#include "CupsServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>

using testing::IsSupersetOf;
using testing::Pair;

namespace
{

// A whole one-page PDF, cross-reference table and all.
constexpr std::string_view kOnePagePdf =
    "%PDF-1.4\n"
    "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] >> endobj\n"
    "xref\n"
    "0 4\n"
    "0000000000 65535 f \n"
    "0000000009 00000 n \n"
    "0000000058 00000 n \n"
    "0000000115 00000 n \n"
    "trailer << /Size 4 /Root 1 0 R >>\n"
    "startxref\n"
    "184\n"
    "%%EOF\n";

// The command line of the process a /proc entry stands for; empty for an entry that is no
// process, and for a process that ended after the listing (reading its file then fails with
// ESRCH, which the stream buffer throws).
std::string CommandLineOf(const std::filesystem::path& entry)
{
    // The arguments in cmdline are separated by zero bytes, which the string keeps, so a search
    // matches within one argument but not across two.
    std::ifstream commandLine(entry / "cmdline");
    try {
        return {std::istreambuf_iterator<char>(commandLine), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

// Whether a running process has `text` in its command line.
bool ProcessMentions(const std::string& text)
{
    // Looks at the processes of the whole machine, so the text has to be unique to the test, as
    // the name of a fresh temporary folder is.
    for (const auto& entry : std::filesystem::directory_iterator("/proc"))
        if (CommandLineOf(entry.path()).find(text) != std::string::npos)
            return true;
    return false;
}

class CupsServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so no server is constructed and the test body does not
        // run.
        if (!CupsServer::Available())
            GTEST_SKIP() << "cupsd is missing (Debian's cups-daemon)";
        m_server.emplace();
    }

    // Sends the PDF to the queue on the fixture's own connection, as cupsPrintFile would.
    int Submit(int optionCount, cups_option_t* options)
    {
        http_t* connection = m_server->Connection();
        // Job ids start at 1; 0 means that the job was not created. The document is then started,
        // written and finished in that order on the same connection, and the CONTINUE status says
        // that more data may be sent.
        const int jobId =
            cupsCreateJob(connection, CupsServer::kQueue, "one page", optionCount, options);
        EXPECT_GT(jobId, 0) << cupsLastErrorString();
        // The final 1 marks this as the job's last document, so the scheduler does not wait for
        // another.
        EXPECT_EQ(cupsStartDocument(connection, CupsServer::kQueue, jobId, "one page",
                                    CUPS_FORMAT_PDF, 1),
                  HTTP_STATUS_CONTINUE);
        EXPECT_EQ(cupsWriteRequestData(connection, kOnePagePdf.data(), kOnePagePdf.size()),
                  HTTP_STATUS_CONTINUE);
        EXPECT_EQ(cupsFinishDocument(connection, CupsServer::kQueue), IPP_STATUS_OK)
            << cupsLastErrorString();
        return jobId;
    }

    // Optional, so that SetUp can skip before a server is made and a test can end the server early
    // with reset().
    std::optional<CupsServer> m_server;
};

TEST_F(CupsServerTest, OffersTheQueuesIdleAndAcceptingJobsTheFirstAsDefault)
{
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests2(m_server->Connection(), &destinations);
    for (const char* name : {CupsServer::kQueue, CupsServer::kOtherQueue}) {
        SCOPED_TRACE(name);
        const cups_dest_t* queue = cupsGetDest(name, nullptr, count, destinations);
        ASSERT_NE(queue, nullptr);
        // cupsGetOption gives null for an option that is not there, which a std::string cannot be
        // built from.
        const auto option = [queue](const char* key) {
            const char* value = cupsGetOption(key, queue->num_options, queue->options);
            return std::string(value ? value : "(none)");
        };
        EXPECT_EQ(option("printer-state"), "3"); // idle, not stopped
        EXPECT_EQ(option("printer-is-accepting-jobs"), "true");
        EXPECT_EQ(option("device-uri"), "file:///dev/null");
        // One side is made a std::string so that the texts are compared and not the pointers.
        EXPECT_EQ(queue->is_default != 0, name == std::string(CupsServer::kQueue));
    }
    cupsFreeDests(count, destinations);
}

TEST_F(CupsServerTest, KeepsTheOptionsOfAFinishedJob)
{
    cups_option_t* options = nullptr;
    int optionCount = 0;
    // cupsAddOption returns the new count and may move the array, so both are carried from one
    // call to the next.
    for (const auto& [name, value] : {std::pair{"page-set", "even"},
                                      {"outputorder", "reverse"},
                                      {"number-up", "4"},
                                      {"sides", "one-sided"}})
        optionCount = cupsAddOption(name, value, optionCount, &options);
    const int jobId = Submit(optionCount, options);
    cupsFreeOptions(optionCount, options);

    // The queue completes its jobs at once; what is read then comes from the job history.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A job that does not complete within 10 s ends the loop and fails the expectations below
    // instead of hanging the test.
    while (m_server->JobAttributes(jobId)["job-state"] != "completed" &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    EXPECT_THAT(m_server->JobIds(), testing::ElementsAre(jobId));
    EXPECT_THAT(m_server->JobAttributes(jobId),
                IsSupersetOf({Pair("job-state", "completed"), Pair("page-set", "even"),
                              Pair("outputorder", "reverse"), Pair("number-up", "4"),
                              Pair("sides", "one-sided"), Pair("job-name", "one page")}));
}

TEST_F(CupsServerTest, LeavesNoProcessAndNoFilesBehind)
{
    // Noted now, because the server can no longer be asked for its address after the reset.
    const std::string folder = std::filesystem::path(m_server->Address()).parent_path();
    // Proves that the search finds a running scheduler; otherwise the same search coming up empty
    // after the reset would mean nothing.
    ASSERT_TRUE(ProcessMentions(folder));

    m_server.reset();

    EXPECT_FALSE(ProcessMentions(folder));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(UsingCupsServer, PointsLibcupsThereAndBack)
{
    // Drops a server name set earlier in the process, so `before` is the default that has to be
    // back at the end.
    cupsSetServer(nullptr);
    const std::string before = cupsServer();
    {
        // The path need not exist: cupsServer() tells the name without connecting to it.
        const UsingCupsServer target("/nowhere/cups.sock");
        EXPECT_STREQ(cupsServer(), "/nowhere/cups.sock");
    }
    EXPECT_EQ(cupsServer(), before);
}

} // namespace
