#pragma once

// Runs a program as a child process, without a shell: the path and the arguments reach it as
// their bytes, whatever they hold. Its standard error, and its standard output unless the test
// sends that elsewhere, are captured.

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct ChildOptions {
    // Where standard output goes instead of ChildResult::out: a file created or emptied for it,
    // or nowhere at all (closed).
    std::optional<std::string> outputFile = std::nullopt;
    bool closeOutput = false;
    // A file-size limit of zero bytes, as `ulimit -f 0` sets.
    bool noFileGrowth = false;
};

struct ChildResult {
    int exitCode = -1; // 128 + the signal's number when a signal ended it
    std::string out;
    std::string err;
};

inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& args = {},
                            const ChildOptions& options = {})
{
    std::vector<std::string> argvTexts{program};
    argvTexts.insert(argvTexts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& text : argvTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    // The test's environment without LOCPATH, the tests' own locale folder: glibc keeps a copy of
    // it that it never frees, which a sanitizer build's child would report as a leak at exit.
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LOCPATH="))
            envp.push_back(*variable);
    }
    envp.push_back(nullptr);

    std::array<int, 2> outPipe{}, errPipe{};
    if (::pipe2(outPipe.data(), O_CLOEXEC) != 0 || ::pipe2(errPipe.data(), O_CLOEXEC) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::dup2(errPipe[1], STDERR_FILENO);
        if (options.closeOutput)
            ::close(STDOUT_FILENO);
        else if (options.outputFile)
            ::dup2(::open(options.outputFile->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                   STDOUT_FILENO);
        else
            ::dup2(outPipe[1], STDOUT_FILENO);
        if (options.noFileGrowth) {
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);

    ChildResult result;
    // Both streams are read as they come, so a child that fills one pipe never waits on us.
    std::array<pollfd, 2> ends{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    const std::array<std::string*, 2> texts{&result.out, &result.err};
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
    if (child > 0 && ::waitpid(child, &status, 0) == child)
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}
