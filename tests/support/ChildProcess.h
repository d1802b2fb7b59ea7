#pragma once

// Runs a program as a child process, without a shell: the path and the arguments reach it as
// their bytes, whatever they hold. What it writes to its standard output and error is captured.

#include <array>
#include <cerrno>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct ChildResult {
    int exitCode = -1; // -1 when it did not start or did not exit normally
    std::string out;
    std::string err;
};

inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& args = {})
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    std::array<int, 2> outPipe{}, errPipe{};
    if (::pipe(outPipe.data()) != 0 || ::pipe(errPipe.data()) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    for (const int end : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        ::posix_spawn_file_actions_addclose(&actions, end);
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ChildResult result;
    // Both streams are read as they come, so a child that fills one pipe never waits on us.
    std::array<pollfd, 2> ends{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> texts{&result.out, &result.err};
    int openStreams = 2;
    while (openStreams > 0 && ::poll(ends.data(), ends.size(), -1) >= 0) {
        for (std::size_t k = 0; k < ends.size(); ++k) {
            if (ends[k].fd < 0 || ends[k].revents == 0)
                continue;
            std::array<char, 4096> buffer{};
            const ssize_t read = ::read(ends[k].fd, buffer.data(), buffer.size());
            if (read > 0) {
                texts[k]->append(buffer.data(), static_cast<std::size_t>(read));
            } else if (read == 0 || errno != EINTR) {
                ::close(ends[k].fd);
                ends[k].fd = -1;
                --openStreams;
            }
        }
    }
    int status = 0;
    if (spawned == 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
