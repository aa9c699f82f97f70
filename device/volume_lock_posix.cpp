// The device lock on POSIX systems: flock() on a file in a folder that every
// user may write to.
#include "volume_lock.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// /run/lock is where a system keeps lock files shared by its users; /tmp is
// there on every system. Both are sticky and open to every user.
std::string lock_folder()
{
    struct stat st {};
    if (::stat("/run/lock", &st) == 0 && S_ISDIR(st.st_mode) && ::access("/run/lock", W_OK | X_OK) == 0)
        return "/run/lock";
    return "/tmp";
}

// The same device reached by another spelling of its path (a trailing
// slash, a symbolic link, a relative KESTREL_DEVICE_ROOT) is the same lock.
std::string volume_identity(const char* root)
{
    char resolved[PATH_MAX];
    if (::realpath(root, resolved) != nullptr)
        return resolved;
    return root;
}

// In a sticky folder another user's file may be opened but not created over
// (fs.protected_regular), so an existing file is opened without O_CREAT, and
// a new one is created exclusively and opened to every user. A symbolic link
// planted under the name is never followed.
int open_lock_file(const std::string& path, std::string& problem)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0)
                ::fchmod(fd, 0666);  // the creator's umask must not shut other users out
            else if (errno == EEXIST)
                continue;  // another program created it first
        }
        if (fd < 0) {
            problem = path + ": " + std::strerror(errno);
            return -1;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            problem = path + ": not a regular file";
            return -1;
        }
        return fd;
    }
    problem = path + ": cannot be opened";
    return -1;
}

}  // namespace

std::string VolumeLock::lockFileFor(const char* root)
{
    return lock_folder() + "/" + volume_lock_name(volume_identity(root)) + ".lock";
}

VolumeLock::Result VolumeLock::tryLock(const char* root)
{
    unlock();
    problem_.clear();
    const int fd = open_lock_file(lockFileFor(root), problem_);
    if (fd < 0)
        return Result::Failed;
    int result;
    do
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Result::Busy;
        problem_ = std::string("flock: ") + std::strerror(error);
        return Result::Failed;
    }
    handle_ = fd;
    return Result::Locked;
}

// Closing the descriptor drops the lock; so does the end of the process.
void VolumeLock::unlock()
{
    if (handle_ == kNoHandle)
        return;
    ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
}
