#include "atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fd_io.h"

namespace sim {

namespace {

std::string parent_folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The rename itself is durable only once the folder is synced too.
void sync_folder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The name the new file takes: `path` itself when it is a regular file or does
// not exist yet, the file a symbolic link names (so that the link stays),
// empty for anything else. A rename over a device node or a pipe would
// replace it with a plain file.
std::string replaceable_target(const std::string& path, std::string& error)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return path;
        error = "cannot write " + path + ": " + std::strerror(errno);
        return "";
    }
    std::string target = path;
    if (S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved) || ::stat(resolved, &st) != 0) {
            error = "cannot write " + path + ": it is a link to nothing";
            return "";
        }
        target = resolved;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": it is not a regular file";
        return "";
    }
    return target;
}

}  // namespace

bool write_file_atomically(const std::string& requested, const void* data, size_t length, bool durable,
                           std::string& error)
{
    const std::string path = replaceable_target(requested, error);
    if (path.empty())
        return false;
    const std::string temporary = path + ".tmp." + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool ok = write_exactly(fd, static_cast<const uint8_t*>(data), length);
    if (ok && durable)
        ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (durable)
        sync_folder(parent_folder(path));
    return true;
}

bool read_whole_file(const std::string& path, std::vector<uint8_t>& out, std::string& error)
{
    // O_NONBLOCK: a pipe with no writer must be refused, not waited for.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) {
        error = path + " is not a regular file";
    } else {
        out.resize(static_cast<size_t>(st.st_size));
        ok = read_exactly(fd, out.data(), out.size());
        if (!ok)
            error = "cannot read " + path;
    }
    ::close(fd);
    return ok;
}

}  // namespace sim
