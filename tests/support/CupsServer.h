#pragma once

// A private CUPS scheduler for a test: `cupsd -f` with its own configuration, spool and socket in
// a fresh temporary folder, one queue, and nothing of the machine's own CUPS (no /etc/cups, no
// system scheduler, no network, no browsing). Stopped and its folder removed when it goes out of
// scope, also when the test fails.
//
// The queues, kQueue (the default) and kOtherQueue, are raw queues on file:///dev/null: they take
// any document, PDF among them, and CUPS completes their jobs at once without a filter. The
// scheduler keeps every job's attributes after it ends, so a test reads what a job was sent with.
//
// Code under test in the same process reaches this server only if libcups is pointed at it
// before it talks to CUPS: hold a UsingCupsServer(server.Address()) around it, which sets
// CUPS_SERVER and calls cupsSetServer(nullptr). libcups keeps the server it found per thread, so
// a thread that spoke to CUPS before must drop it so (UsingCupsServer does it for the thread that
// makes it); threads started afterwards read CUPS_SERVER themselves.
//
// Tests skip where the scheduler is missing:
//     if (!CupsServer::Available())
//         GTEST_SKIP() << "cupsd is missing (Debian's cups-daemon)";

#include <cups/cups.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class CupsServer
{
public:
    static constexpr const char* kQueue = "fieldcards";
    static constexpr const char* kOtherQueue = "studio";

    // Whether cupsd is installed.
    static bool Available();

    // Starts the scheduler and adds kQueue, the default, and kOtherQueue, enabled and accepting
    // jobs. Throws std::runtime_error
    // naming what failed, with the scheduler's log, if it does not answer within seconds.
    CupsServer();
    ~CupsServer();
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;

    // What CUPS_SERVER must hold to reach this server: its socket's path.
    std::string Address() const;
    // The fixture's own connection, for libcups calls that take an http_t*, such as
    // cupsCreateJob: it reaches this server whatever libcups's cached server is. For the test's
    // thread only.
    http_t* Connection() const { return m_connection; }

    // Every job the scheduler knows, finished or not, oldest first.
    std::vector<int> JobIds();
    // The attributes the scheduler keeps of a job, its state and those it was sent with, each as
    // text (the values of a multi-valued one joined by commas). Throws std::runtime_error where
    // the scheduler has no such job.
    std::map<std::string, std::string> JobAttributes(int jobId);

private:
    void Start();
    void Stop();
    void WriteConfiguration() const;
    void LaunchScheduler();
    void WaitUntilAnswering();
    void AddQueue(const char* name);
    void MakeDefault(const char* queue);
    std::string StartupLog() const;

    std::filesystem::path m_folder;
    pid_t m_scheduler = -1;
    http_t* m_connection = nullptr;
};

// Points libcups in this process at `address` (a CupsServer's or a ConnectionCounter's) while it
// lives: sets CUPS_SERVER and drops the server this thread's libcups had cached. Afterwards both
// are as they were.
class UsingCupsServer
{
public:
    explicit UsingCupsServer(const std::string& address);
    ~UsingCupsServer();
    UsingCupsServer(const UsingCupsServer&) = delete;
    UsingCupsServer& operator=(const UsingCupsServer&) = delete;

private:
    std::optional<std::string> m_previous;
};
