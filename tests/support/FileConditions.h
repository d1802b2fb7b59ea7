#pragma once

// Conditions a file operation meets on a real machine and not in a test's own folder: a file
// size limit, a folder the user may not write, and files that are no regular files.

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A file size limit (as `ulimit -f` sets) while it lives. As in the program, SIGXFSZ is ignored,
// so a write past the limit fails with EFBIG instead of ending the test run.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

// File permissions bind while it lives, even for root: a test run as root acts as "nobody", so
// the folders it makes for the test must let others in.
class ActingAsOrdinaryUser
{
public:
    static constexpr uid_t kNobody = 65534;

    ActingAsOrdinaryUser() : m_bWasRoot(::geteuid() == 0)
    {
        if (m_bWasRoot && ::seteuid(kNobody) != 0)
            std::abort();
    }
    ~ActingAsOrdinaryUser()
    {
        if (m_bWasRoot && ::seteuid(0) != 0)
            std::abort();
    }
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser&) = delete;
    ActingAsOrdinaryUser& operator=(const ActingAsOrdinaryUser&) = delete;

private:
    bool m_bWasRoot;
};

// A listening Unix socket at `path` while it lives.
class SocketFile
{
public:
    explicit SocketFile(const std::string& path) : m_socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(m_socket, 1);
    }
    ~SocketFile() { ::close(m_socket); }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    int m_socket;
};
