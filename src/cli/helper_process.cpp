#include "cli/helper_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

extern char **environ;

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor
{
public:
    Descriptor() = default;
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        Close();
        m_fd = fd;
    }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// Both ends are closed on exec, so that a helper started meanwhile by another thread cannot
// inherit them and keep the pipe open.
bool OpenPipe(Descriptor &readEnd, Descriptor &writeEnd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    readEnd.Reset(fds[0]);
    writeEnd.Reset(fds[1]);
    return true;
}

// Writes all of `data`; on failure returns the error number, else 0. SIGPIPE is held back in
// this thread meanwhile, so that a helper that ends without reading makes the write fail with
// EPIPE instead of ending this process.
int WriteAll(int fd, const std::uint8_t *data, std::size_t size)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    int failure = 0;
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    // Take the signal our own failed write raised before the old mask would deliver it.
    if (failure == EPIPE && !pendingBefore) {
        const timespec now {};
        while (sigtimedwait(&pipeSignal, nullptr, &now) < 0 && errno == EINTR) { }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return failure;
}

// Reads to the end; on failure returns the error number, else 0.
int ReadAll(int fd, std::vector<std::uint8_t> &out)
{
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        out.insert(out.end(), chunk, chunk + got);
    }
}

} // namespace

bool RunHelperProcess(const std::string &path, const std::vector<std::uint8_t> &input,
    std::vector<std::uint8_t> &output, std::string &error)
{
    const std::string name = std::filesystem::path(path).filename().string();
    Descriptor inputRead, inputWrite, outputRead, outputWrite;
    if (!OpenPipe(inputRead, inputWrite) || !OpenPipe(outputRead, outputWrite)) {
        error = "cannot start " + name + ": " + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputRead.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputWrite.Get(), STDOUT_FILENO);
    char *argv[] = { const_cast<char *>(path.c_str()), nullptr };
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = "cannot start " + name + ": " + std::strerror(spawned);
        return false;
    }
    // Only the child holds these ends now, so each side sees the other's end of file.
    inputRead.Close();
    outputWrite.Close();

    const int writeFailure = WriteAll(inputWrite.Get(), input.data(), input.size());
    inputWrite.Close();
    output.clear();
    const int readFailure = ReadAll(outputRead.Get(), output);
    outputRead.Close();
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = name + " cannot be waited for: " + std::strerror(errno);
            return false;
        }
    }

    if (WIFSIGNALED(status)) {
        error = name + " ended on signal " + std::to_string(WTERMSIG(status)) + " ("
            + strsignal(WTERMSIG(status)) + ")";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = name + " failed with exit status " + std::to_string(WEXITSTATUS(status));
    } else if (writeFailure != 0) {
        error = "cannot write to " + name + ": " + std::strerror(writeFailure);
    } else if (readFailure != 0) {
        error = "cannot read from " + name + ": " + std::strerror(readFailure);
    } else {
        return true;
    }
    return false;
}
