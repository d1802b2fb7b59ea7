/*
 * Accepts connections on a Unix socket in a thread of its own, counts them and closes them without
 * reading or writing. The constructor starts the thread last, when the socket and the stop pipe it
 * waits on are in place. Listen sleeps in poll on both; Release wakes it with one byte through the
 * pipe, joins it, and only then closes the descriptors and removes the folder.
 */
#include "ConnectionCounter.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace
{

[[noreturn]] void ThrowSystemError(const std::string& what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

ConnectionCounter::ConnectionCounter()
{
    try {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "connection-counter-XXXXXX").string();
        // mkdtemp writes the real name over the X's, so `pattern` is the folder's path afterwards.
        if (!::mkdtemp(pattern.data()))
            ThrowSystemError("mkdtemp " + pattern);
        m_folder = pattern;

        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The closing zero needs a byte as well, so a path exactly as long as the array is already
        // too long.
        if (Path().size() >= sizeof address.sun_path)
            throw std::runtime_error("the socket path is too long for a Unix socket: " + Path());
        Path().copy(address.sun_path, sizeof address.sun_path - 1);
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0 ||
            ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_socket, SOMAXCONN) != 0)
            ThrowSystemError("listening on " + Path());

        std::array<int, 2> stop{};
        if (::pipe2(stop.data(), O_CLOEXEC) != 0)
            ThrowSystemError("pipe2");
        m_stopRead = stop[0];
        m_stopWrite = stop[1];
        m_acceptor = std::thread([this] { Listen(); });
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so what was made so far is
        // released here.
        Release();
        throw;
    }
}

ConnectionCounter::~ConnectionCounter()
{
    Release();
}

std::string ConnectionCounter::Path() const
{
    return (m_folder / "socket").string();
}

void ConnectionCounter::Listen()
{
    std::array<pollfd, 2> events{{{m_socket, POLLIN, 0}, {m_stopRead, POLLIN, 0}}};
    for (;;) {
        if (::poll(events.data(), events.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the socket, so a stop wins over connections still waiting.
        if (events[1].revents != 0)
            return;
        if (events[0].revents == 0)
            continue;
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        // Counted before it is closed: a client waiting for an answer sees the count.
        ++m_connections;
        ::close(connection);
    }
}

void ConnectionCounter::Release()
{
    // Not joinable where the constructor failed before starting the thread; there is then nobody
    // to wake.
    if (m_acceptor.joinable()) {
        const char stop = 0;
        while (::write(m_stopWrite, &stop, 1) < 0 && errno == EINTR) {
        }
        m_acceptor.join();
    }
    for (int* descriptor : {&m_socket, &m_stopRead, &m_stopWrite}) {
        if (*descriptor >= 0)
            ::close(*descriptor);
        *descriptor = -1;
    }
    if (!m_folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
        m_folder.clear();
    }
}
