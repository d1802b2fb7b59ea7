#pragma once

// A listening Unix socket in a fresh temporary folder that counts the connections made to it and
// closes each at once: it shows whether code talks to a server, such as CUPS (point libcups at it
// with UsingCupsServer(counter.Path())), without serving anything. A client blocked on its
// answer is released only after its connection is counted.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

class ConnectionCounter
{
public:
    // Throws std::system_error where the socket cannot be made.
    ConnectionCounter();
    ~ConnectionCounter();
    ConnectionCounter(const ConnectionCounter&) = delete;
    ConnectionCounter& operator=(const ConnectionCounter&) = delete;

    std::string Path() const;
    int Connections() const { return m_connections.load(); }

private:
    void Listen();
    void Release();

    std::filesystem::path m_folder;
    int m_socket = -1;
    int m_stopRead = -1;
    int m_stopWrite = -1;
    std::atomic<int> m_connections{0};
    std::thread m_acceptor;
};
