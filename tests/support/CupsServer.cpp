/*
 * Runs a private cupsd in a temporary folder and talks to it in IPP over a Unix socket there.
 * Start makes the folder, writes the configuration, forks the scheduler, waits until it answers
 * and then adds the queues; each step relies on the ones before. The connection on which the
 * scheduler first answers is kept in m_connection and carries the later requests. Stop undoes
 * whatever part of this exists, so it serves the destructor as well as a Start that failed.
 * UsingCupsServer stands apart: while it lives, it points libcups's default server at a given
 * address.
 */
#include "CupsServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <sys/prctl.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{

constexpr const char* kCupsd = "/usr/sbin/cupsd";
// Generous for a loaded CI machine: it answers in well under a second.
constexpr auto kStartupTime = std::chrono::seconds(30);
// How long Stop waits after SIGTERM before it kills the scheduler.
constexpr auto kShutdownTime = std::chrono::seconds(10);
// The socket is the only way in, and whoever reaches it may do anything, administration included,
// and see all of every job's attributes.
constexpr std::string_view kOpenDoors = R"(Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
LogLevel info
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)";

// An ipp_t comes from libcups and has to be freed by ippDelete, not by delete.
struct IppDelete {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// Begins a request with its target and user. ippNewRequest has already put the charset and
// language in front, and IPP wants these ahead of the other operation attributes, so callers add
// theirs afterwards.
Ipp NewRequest(ipp_op_t operation, const char* targetName, const std::string& target)
{
    Ipp request(ippNewRequest(operation));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, targetName, nullptr,
                 target.c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// The response, or an exception with the scheduler's reason where it refused.
Ipp Send(http_t* connection, Ipp request, const char* resource, const std::string& what)
{
    // cupsDoRequest frees the request whether or not it succeeds, so ownership is given up here;
    // keeping it would free the request twice.
    Ipp response(cupsDoRequest(connection, request.release(), resource));
    // No response means that the exchange itself failed. The successful status codes end at
    // IPP_STATUS_OK_EVENTS_COMPLETE, and the errors lie above it.
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw std::runtime_error(what + ": " + cupsLastErrorString());
    return response;
}

std::string FileText(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as empty, so a log that was never written does not get in
    // the way of the error being reported.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

bool CupsServer::Available()
{
    return ::access(kCupsd, X_OK) == 0;
}

CupsServer::CupsServer()
{
    try {
        Start();
    } catch (...) {
        // Start may fail with the folder made and the scheduler already running, and the
        // destructor does not run after a throwing constructor.
        Stop();
        throw;
    }
}

CupsServer::~CupsServer()
{
    Stop();
}

std::string CupsServer::Address() const
{
    return (m_folder / "cups.sock").string();
}

void CupsServer::Start()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "cups-server-XXXXXX").string();
    // mkdtemp fills in the X's in place and makes the folder with mode 0700, so other ordinary
    // users do not reach the socket inside.
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    m_folder = pattern;
    if (Address().size() >= sizeof(sockaddr_un::sun_path))
        throw std::runtime_error("the socket path is too long for a Unix socket: " + Address());
    // Making spool/tmp makes spool on the way. The log folder has to be there before
    // LaunchScheduler opens its output file in it.
    for (const char* folder : {"conf", "spool/tmp", "cache", "state", "log"})
        std::filesystem::create_directories(m_folder / folder);
    WriteConfiguration();
    LaunchScheduler();
    WaitUntilAnswering();
    // Queues can be added only once the scheduler answers, and a queue has to exist before it can
    // be made the default.
    AddQueue(kQueue);
    AddQueue(kOtherQueue);
    MakeDefault(kQueue);
}

void CupsServer::Stop()
{
    if (m_connection) {
        httpClose(m_connection);
        m_connection = nullptr;
    }
    // Set back to -1 once the child is reaped. The check matters, because kill with a pid of -1
    // would signal every process this one is allowed to signal.
    if (m_scheduler > 0) {
        ::kill(m_scheduler, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + kShutdownTime;
        // waitpid has no time limit of its own, so it is polled: 0 means that the child still
        // runs, and its pid that it has ended and is reaped.
        while (::waitpid(m_scheduler, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_scheduler, SIGKILL);
                ::waitpid(m_scheduler, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        m_scheduler = -1;
    }
    // Comes after the scheduler has ended, which could otherwise still write here. Errors are
    // dropped because this also runs in the destructor, which must not throw.
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        m_folder.clear();
    }
}

void CupsServer::WriteConfiguration() const
{
    const std::string folder = m_folder.string();
    // Every file the scheduler writes stays in the folder: the printcap, for one, would otherwise
    // go to /run/cups, over the system scheduler's.
    std::ofstream(m_folder / "conf/cups-files.conf")
        << "ServerRoot " << folder << "/conf\n"
        << "RequestRoot " << folder << "/spool\n"
        << "TempDir " << folder << "/spool/tmp\n"
        << "CacheDir " << folder << "/cache\n"
        << "StateDir " << folder << "/state\n"
        << "ErrorLog " << folder << "/log/error_log\n"
        << "AccessLog " << folder << "/log/access_log\n"
        << "PageLog " << folder << "/log/page_log\n"
        << "Printcap " << folder << "/printcap\n"
        << "FileDevice Yes\n";
    // FileDevice in the file above is what permits the file: address that AddQueue gives its
    // queues. Both streams are temporaries that close at the end of their statements, so the files
    // are complete before the scheduler reads them.
    std::ofstream(m_folder / "conf/cupsd.conf") << "Listen " << Address() << "\n" << kOpenDoors;
}

void CupsServer::LaunchScheduler()
{
    const std::string configuration = (m_folder / "conf/cupsd.conf").string();
    const std::string files = (m_folder / "conf/cups-files.conf").string();
    // With -f cupsd stays in the foreground, so the forked child is the scheduler itself; if it
    // went into the background, m_scheduler would hold the pid of a process that has already
    // ended.
    std::vector<std::string> argvTexts{kCupsd, "-f", "-c", configuration, "-s", files};
    // The pointers lead into argvTexts, which must stay unchanged until execve. Both lists are
    // built before the fork because the child must not allocate memory.
    std::vector<char*> argv;
    for (std::string& text : argvTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    const int output = ::open((m_folder / "log/cupsd-output").c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        // Holds none of the test's files open, such as another fixture's listening socket.
        ::close_range(3, ~0U, 0);
        // Ends with the test process (strictly, with the thread that starts it), even where that
        // crashes before the destructor runs.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl took effect, and then no signal would come. A
        // changed parent id shows this, and the child ends by itself.
        if (::getppid() != parent)
            ::_exit(127);
        ::execve(argv[0], argv.data(), environ);
        ::_exit(127);
    }
    // Saved at once, because the two closes may overwrite errno.
    const int forkError = errno;
    ::close(output);
    ::close(input);
    if (child < 0)
        throw std::system_error(forkError, std::generic_category(), "fork for cupsd");
    m_scheduler = child;
}

void CupsServer::WaitUntilAnswering()
{
    const auto deadline = std::chrono::steady_clock::now() + kStartupTime;
    for (;;) {
        int status = 0;
        // Gives the pid only where the scheduler has already ended, and reaps it. Resetting
        // m_scheduler then keeps Stop from signalling a pid that may by now belong to another
        // process.
        if (::waitpid(m_scheduler, &status, WNOHANG) == m_scheduler) {
            m_scheduler = -1;
            // Exit code 127: it could not be run.
            const std::string how = WIFEXITED(status)
                                        ? "exit code " + std::to_string(WEXITSTATUS(status))
                                        : "signal " + std::to_string(WTERMSIG(status));
            throw std::runtime_error("cupsd ended while starting, with " + how + "\n" +
                                     StartupLog());
        }
        // An address that starts with a slash is taken as a Unix socket path, so the port of 0
        // plays no part. One attempt waits at most 1000 ms.
        m_connection = httpConnect2(Address().c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER,
                                    1, 1000, nullptr);
        if (m_connection) {
            // A connection alone does not show that the scheduler is ready, so it has to answer a
            // request. An error status will do, since there are no queues to list yet; that is why
            // this does not go through Send, which would throw.
            Ipp response(cupsDoRequest(m_connection, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/"));
            if (response)
                return;
            httpClose(m_connection);
            m_connection = nullptr;
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("cupsd did not answer on " + Address() + " within " +
                                     std::to_string(kStartupTime.count()) + " s\n" + StartupLog());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void CupsServer::AddQueue(const char* name)
{
    // A raw queue ("ppd-name" raw) needs no driver; CUPS 2.4 still takes it and calls it
    // deprecated.
    Ipp request = NewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, "printer-uri",
                             std::string("ipp://localhost/printers/") + name);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "ppd-name", nullptr, "raw");
    // The printer attributes follow the operation attributes, because an IPP message keeps each
    // group together.
    ippAddString(request.get(), IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr,
                 "file:///dev/null");
    // CUPS adds a new queue stopped and refusing jobs, so both states are set explicitly.
    ippAddBoolean(request.get(), IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    ippAddInteger(request.get(), IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    Send(m_connection, std::move(request), "/admin/",
         std::string("cupsd did not add the queue ") + name);
}

void CupsServer::MakeDefault(const char* queue)
{
    Send(m_connection,
         NewRequest(IPP_OP_CUPS_SET_DEFAULT, "printer-uri",
                    std::string("ipp://localhost/printers/") + queue),
         "/admin/", std::string("cupsd did not make the default ") + queue);
}

std::vector<int> CupsServer::JobIds()
{
    // The address names no queue, so the jobs of both are listed, and "all" takes in the finished
    // ones, which Get-Jobs leaves out by default.
    Ipp request = NewRequest(IPP_OP_GET_JOBS, "printer-uri", "ipp://localhost/");
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "job-id");
    const Ipp response = Send(m_connection, std::move(request), "/", "Get-Jobs");
    std::vector<int> ids;
    // The response holds one group for each job; the search goes on from the last job-id found to
    // the one in the next group.
    for (ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER); id;
         id = ippFindNextAttribute(response.get(), "job-id", IPP_TAG_INTEGER))
        ids.push_back(ippGetInteger(id, 0));
    // Sorted, so that callers do not depend on the order in which the scheduler lists its jobs.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::map<std::string, std::string> CupsServer::JobAttributes(int jobId)
{
    Ipp request = NewRequest(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri",
                             "ipp://localhost/jobs/" + std::to_string(jobId));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    const Ipp response = Send(m_connection, std::move(request), "/",
                              "Get-Job-Attributes of job " + std::to_string(jobId));
    std::map<std::string, std::string> attributes;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response.get()); attribute;
         attribute = ippNextAttribute(response.get())) {
        // The response also holds operation attributes, such as the charset, and nameless
        // separators between the groups; neither belongs to the job.
        if (ippGetGroupTag(attribute) != IPP_TAG_JOB || !ippGetName(attribute))
            continue;
        // The first call only measures, without the closing zero: "completed" gives 9, so the
        // buffer gets 10 bytes. The second call writes the text and its zero, and resize cuts the
        // string back to 9.
        std::string text(ippAttributeString(attribute, nullptr, 0) + 1, '\0');
        text.resize(ippAttributeString(attribute, text.data(), text.size()));
        attributes[ippGetName(attribute)] = text;
    }
    return attributes;
}

std::string CupsServer::StartupLog() const
{
    // Has to be read before Stop removes the folder, so WaitUntilAnswering puts it into the text
    // of its exception.
    return "cupsd's output:\n" + FileText(m_folder / "log/cupsd-output") + "cupsd's error log:\n" +
           FileText(m_folder / "log/error_log");
}

UsingCupsServer::UsingCupsServer(const std::string& address)
{
    // m_previous stays unset where the variable did not exist, which lets the destructor tell that
    // from a variable that was empty.
    if (const char* previous = std::getenv("CUPS_SERVER"))
        m_previous = previous;
    ::setenv("CUPS_SERVER", address.c_str(), 1);
    // libcups remembers the server name it has worked out; null makes it forget that name and look
    // at CUPS_SERVER again.
    cupsSetServer(nullptr);
}

UsingCupsServer::~UsingCupsServer()
{
    if (m_previous)
        ::setenv("CUPS_SERVER", m_previous->c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    // Makes libcups forget the temporary address too; restoring the variable alone would not
    // change a name it has already remembered.
    cupsSetServer(nullptr);
}
