#include "platform/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor on every way out.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    // Closes now, where the result counts (a delayed write error shows up here).
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

std::string Reason(const std::string &what, const std::string &path, int err)
{
    return what + ' ' + path + ": " + std::strerror(err);
}

// A name beside `path` that this call creates exclusively: the process id and a counter keep
// two writers in one process or in two apart; O_EXCL settles a clash with a leftover.
int CreateUniqueTemporary(const std::string &path, mode_t mode, std::string &temporary)
{
    static std::atomic<unsigned> counter { 0 };
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + '.' + std::to_string(::getpid()) + '.'
            + std::to_string(counter.fetch_add(1, std::memory_order_relaxed)) + ".part";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; that is no failure
// of the write.
void SyncFolder(const std::string &path)
{
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0)
        ::fsync(dir.Get());
}

} // namespace

bool WriteFileAtomically(
    const std::string &path, const void *data, std::size_t size, std::string &error)
{
    // A replaced file keeps its permissions; a new one gets the usual ones less the umask.
    mode_t mode = 0666;
    struct stat existing
    {
    };
    const bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing)
        mode = existing.st_mode & 07777;

    std::string temporary;
    FileDescriptor fd(CreateUniqueTemporary(path, mode, temporary));
    if (fd.Get() < 0) {
        error = Reason("cannot write", path, errno);
        return false;
    }
    const auto fail = [&](const char *what) {
        const int err = errno;
        ::unlink(temporary.c_str());
        error = Reason(what, path, err);
        return false;
    };
    if (!WriteAll(fd.Get(), static_cast<const char *>(data), size))
        return fail("cannot write");
    if ((replacing && ::fchmod(fd.Get(), mode) != 0) || ::fsync(fd.Get()) != 0)
        return fail("cannot write");
    if (!fd.Close())
        return fail("cannot write");
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return fail("cannot replace");
    SyncFolder(path);
    return true;
}
