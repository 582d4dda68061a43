/*
 * Runs a program as a child process in a given folder and gathers its standard output and standard
 * error through one pipe, until the pipe ends or a deadline passes. The child gets its own process
 * group. Once the output is gathered, the parent checks every 10 ms whether the child has ended.
 * At the deadline it kills the whole group and reaps the child. The wait status is then decoded
 * into an EngineProcessResult.
 */
#include "support/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testsupport {

namespace {

void closeQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// Takes what the child wrote, up to the end of its output or the deadline.
void collectOutput(int fd, std::chrono::steady_clock::time_point deadline, std::string& console)
{
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return;
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return;
        const ssize_t n = ::read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;  // the end of its output: it has ended or closed it
        console.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

EngineProcessResult runEngineProcess(const std::filesystem::path& engine,
                                     const std::filesystem::path& folder,
                                     std::chrono::seconds timeout)
{
    const std::string program = engine.string();
    const std::string directory = folder.string();
    int output[2];
    // O_CLOEXEC keeps both pipe ends out of any program exec starts, while dup2 below gives the
    // child its output descriptors without that flag.
    if (::pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the engine's output");
    const pid_t pid = ::fork();
    if (pid < 0) {
        closeQuietly(output[0]);
        closeQuietly(output[1]);
        throw std::runtime_error("the engine process could not be started");
    }
    if (pid == 0) {
        ::setpgid(0, 0);  // its own process group, so that a kill reaches whatever it started
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        // If chdir or execl fails, the child exits with 127, which the caller sees as an ordinary
        // exit with that status.
        if (::chdir(directory.c_str()) == 0)
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The parent must close its write end, or read never sees the end of the output and collection
    // runs on to the deadline.
    closeQuietly(output[1]);

    EngineProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    collectOutput(output[0], deadline, result.console);
    closeQuietly(output[0]);

    int raw = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &raw, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            return result;
        if (std::chrono::steady_clock::now() >= deadline) {
            result.timedOut = true;
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            break;
        }
        ::usleep(10000);
    }
    // An exit 3 gives exited true and status 3, while a child killed at the deadline takes the
    // second branch and records SIGKILL as its signal.
    if (WIFEXITED(raw)) {
        result.exited = !result.timedOut;
        result.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        result.signal = WTERMSIG(raw);
    }
    return result;
}

}  // namespace testsupport
