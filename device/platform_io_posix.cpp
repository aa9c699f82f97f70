// POSIX transfers and Linux volume listing.
#include "mount_table.h"
#include "output_file.h"
#include "platform_io.h"
#include "temporary_files.h"
#include "volume.h"
#include "volume_choice.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include <climits>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using AlignedArea = std::unique_ptr<uint8_t, FreeDeleter>;

AlignedArea allocate_aligned(uint32_t length)
{
    void* p = nullptr;
    if (posix_memalign(&p, kTransferAlignment, aligned_size(length)) != 0)
        return nullptr;
    return AlignedArea(static_cast<uint8_t*>(p));
}

// The device generates its files on the fly, so the page cache must never
// answer for it: O_DIRECT. File systems that refuse O_DIRECT (tmpfs, some
// FUSE mounts) get a plain open with the file's cached pages dropped first,
// which still makes the read go to the file system.
int open_uncached(const char* path)
{
    int fd = ::open(path, O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd >= 0 || errno != EINVAL)
        return fd;
    fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd >= 0)
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return fd;
}

// One transfer, as the device answers it: a short count is the device's
// answer and goes to the caller, who compares counts where it matters.
// Topping it up with further reads would hide a failing device behind extra
// transfers. An interrupt moves no data, so it is retried.
ssize_t read_span(int fd, uint8_t* area, uint32_t length, int64_t offset)
{
    ssize_t n;
    do
        n = ::pread(fd, area, length, static_cast<off_t>(offset));
    while (n < 0 && errno == EINTR);
    return n < 0 ? 0 : n;
}

bool write_all(int fd, const uint8_t* data, uint32_t length)
{
    size_t total = 0;
    while (total < length) {
        const ssize_t n = ::write(fd, data + total, length - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        total += static_cast<size_t>(n);
    }
    return true;
}

// The reply is read right after the command, so the command must have
// reached the device when the write returns. Files that cannot be synced
// (EINVAL: nothing to flush) count as done.
bool sync_to_medium(int fd)
{
    return ::fsync(fd) == 0 || errno == EINVAL;
}

// Where the new content goes: the path itself, or the file a symbolic link
// names. Empty when the target exists and is not a regular file.
std::string replacement_target(const char* path)
{
    struct stat info;
    if (::lstat(path, &info) != 0)
        return errno == ENOENT ? std::string(path) : std::string();
    if (S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path, resolved) == nullptr || ::stat(resolved, &info) != 0 || !S_ISREG(info.st_mode))
            return {};
        return resolved;
    }
    return S_ISREG(info.st_mode) ? std::string(path) : std::string();
}

std::string parent_folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A temporary file beside the target, created exclusively with the mode a
// new file of the user's gets (the kernel applies the umask; changing the
// umask to read it would race with other threads creating files). -1 when
// none could be made.
int create_temporary(const std::string& target, std::string& name)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporary_file_name(target, counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The replacement gets the owner and group of the file it replaces. Only
// root may give a file away, and only a change is tried: a user who may
// write another user's file still replaces it, as the new file's owner.
bool keep_owner(int fd, const struct stat& existing)
{
    struct stat created {};
    if (::fstat(fd, &created) != 0)
        return false;
    if (created.st_uid == existing.st_uid && created.st_gid == existing.st_gid)
        return true;
    if (::fchown(fd, existing.st_uid, existing.st_gid) == 0)
        return true;
    return ::geteuid() != 0;
}

std::string read_text_file(const char* path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int32_t read_at(const char* path, void* buffer, uint32_t length, int64_t offset)
{
    if (!sector_aligned_span(offset, length))
        return 0;
    AlignedArea area = allocate_aligned(length);
    if (!area)
        return 0;
    const int fd = open_uncached(path);
    if (fd < 0)
        return 0;
    const ssize_t count = read_span(fd, area.get(), length, offset);
    ::close(fd);
    if (count > 0)
        std::memcpy(buffer, area.get(), static_cast<size_t>(count));
    return static_cast<int32_t>(count);
}

int32_t write_whole_file(const char* path, const void* data, uint32_t length)
{
    if (length > INT32_MAX)
        return 0;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return 0;
    const bool ok = write_all(fd, static_cast<const uint8_t*>(data), length) && sync_to_medium(fd);
    const bool closed = ::close(fd) == 0;
    return ok && closed ? static_cast<int32_t>(length) : 0;
}

int32_t write_file_replacing(const char* path, const void* data, uint32_t length)
{
    if (length > INT32_MAX || path == nullptr || *path == '\0')
        return 0;
    const std::string target = replacement_target(path);
    if (target.empty())
        return 0;
    // An existing file keeps its permissions, and one the user may not write
    // is not replaced behind their back (truncating it would fail too).
    struct stat existing;
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    if (replaces && ::access(target.c_str(), W_OK) != 0)
        return 0;
    remove_stale_temporary_files(target);
    std::string temporary;
    const int fd = create_temporary(target, temporary);
    if (fd < 0)
        return 0;
    set_pending_temporary_file(temporary);
    // A file replaced by root (a program run with sudo) stays its owner's;
    // the owner goes first, since a change of owner may clear mode bits.
    bool ok = !replaces || keep_owner(fd, existing);
    ok = ok && (!replaces || ::fchmod(fd, existing.st_mode & 07777) == 0);
    ok = ok && write_all(fd, static_cast<const uint8_t*>(data), length) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok)
        ::unlink(temporary.c_str());
    set_pending_temporary_file({});
    if (!ok) {
        // The caller tells the user why: errno is the failed step's, not
        // the clean-up's.
        errno = failure;
        return 0;
    }
    // The rename is durable once the folder that holds the name is synced.
    const int folder = ::open(parent_folder(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return static_cast<int32_t>(length);
}

std::vector<VolumeCandidate> system_candidates()
{
    return removable_mounts(read_text_file("/proc/self/mountinfo"), "/sys");
}
