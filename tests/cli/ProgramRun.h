#pragma once

// One run of the built mirsekdof-cli as its own process, its standard output sent where a test
// needs it: what it wrote on standard error and its exit code.

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct ProgramRun {
    int exitCode;
    std::string err;
};

struct StandardOutput {
    const char* file;          // nullptr: standard output closed
    bool noFileGrowth = false; // a file-size limit of zero bytes
};

inline ProgramRun RunProgram(std::vector<std::string> args, StandardOutput output)
{
    std::vector<char*> argv{const_cast<char*>(MIRSEKDOF_CLI_PROGRAM)};
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::array<int, 2> errPipe;
    if (pipe2(errPipe.data(), O_CLOEXEC) != 0)
        return {-1, "pipe failed"};
    const pid_t child = fork();
    if (child < 0)
        return {-1, "fork failed"};
    if (child == 0) {
        // Only async-signal-safe calls between fork and exec.
        dup2(errPipe[1], STDERR_FILENO);
        if (output.file)
            dup2(open(output.file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDOUT_FILENO);
        else
            close(STDOUT_FILENO);
        if (output.noFileGrowth) {
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    std::string err;
    std::array<char, 4096> buffer;
    for (ssize_t count; (count = read(errPipe[0], buffer.data(), buffer.size())) != 0;) {
        if (count > 0)
            err.append(buffer.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    }
    close(errPipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), err};
}
