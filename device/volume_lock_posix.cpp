// The device lock on POSIX systems: a Unix socket in Linux's abstract
// namespace, bound to a name made of the device volume's identity (the
// device number and inode of its root folder). Every path that reaches the
// volume (a symbolic link, a bind mount, another spelling) gives the same
// identity, so it meets the same lock, and so does every process of every
// user: an abstract name needs no folder that anyone may write, and creates
// nothing on disk. The kernel frees the name when its holder closes the
// socket or ends, however it ends.
//
// The volume's files are not opened for the lock: an open folder or file
// on the device volume would cost the device a request, and its release
// would race with an unmount.
#include "volume_lock.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The name's first byte stays zero: that is what puts it in the abstract
// namespace instead of the file system.
socklen_t abstract_address(const struct stat& volume, sockaddr_un& address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const int length = std::snprintf(
        address.sun_path + 1, sizeof address.sun_path - 1, "kestrel-device-%llx-%llx",
        static_cast<unsigned long long>(volume.st_dev), static_cast<unsigned long long>(volume.st_ino));
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(length));
}

}  // namespace

VolumeLock::Result VolumeLock::tryLock(const char* root)
{
    unlock();
    problem_.clear();
    struct stat volume {};
    if (::stat(root, &volume) != 0) {
        problem_ = std::string(root) + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (!S_ISDIR(volume.st_mode)) {
        problem_ = std::string(root) + ": not a folder";
        return Result::Failed;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        problem_ = std::string("socket: ") + std::strerror(errno);
        return Result::Failed;
    }
    sockaddr_un address;
    const socklen_t length = abstract_address(volume, address);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EADDRINUSE)
            return Result::Busy;
        problem_ = std::string(root) + ": cannot be locked: " + std::strerror(error);
        return Result::Failed;
    }
    handle_ = fd;
    return Result::Locked;
}

// Closing the socket frees the name; so does the end of the process.
void VolumeLock::unlock()
{
    if (handle_ == kNoHandle)
        return;
    ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
}
