#include "temporary_files.h"

#include "output_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

namespace {

constexpr char kMark[] = ".kestrel-";

// Read by a signal handler: a fixed buffer, published by an atomic flag.
char pending[PATH_MAX];
std::atomic<bool> havePending{false};

std::string folder_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id in "NAME.kestrel-PID-N", or 0 when `entry` is not such a
// name for `name`. A long NAME is cut so that the entry is NAME_MAX long.
pid_t owner_of(const std::string& entry, const std::string& name)
{
    const size_t mark = entry.rfind(kMark);
    if (mark == std::string::npos || name.compare(0, mark, entry, 0, mark) != 0)
        return 0;
    if (mark != name.size() && (mark > name.size() || entry.size() != NAME_MAX))
        return 0;
    const char* digits = entry.c_str() + mark + std::strlen(kMark);
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(digits, &end, 10);
    if (errno != 0 || end == digits || *end != '-' || pid <= 0 || pid > INT_MAX)
        return 0;
    const char* counter = end + 1;
    if (*counter == '\0' || std::strspn(counter, "0123456789") != std::strlen(counter))
        return 0;
    return static_cast<pid_t>(pid);
}

}  // namespace

// A name near the longest a folder entry may have leaves no room for the
// mark: its temporary takes only as much of it as fits.
std::string temporary_file_name(const std::string& target, unsigned n)
{
    const std::string mark = kMark + std::to_string(::getpid()) + "-" + std::to_string(n);
    const std::string name = name_of(target);
    const std::string folder = target.substr(0, target.size() - name.size());
    const size_t room = NAME_MAX > mark.size() ? NAME_MAX - mark.size() : 0;
    return folder + name.substr(0, std::min(name.size(), room)) + mark;
}

// A process that still runs may be writing its file right now; only one
// that is gone (ESRCH) has left its file for good.
void remove_stale_temporary_files(const std::string& target)
{
    const std::string folder = folder_of(target);
    const std::string name = name_of(target);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = owner_of(entry->d_name, name);
        if (owner != 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
            ::unlink((folder + "/" + entry->d_name).c_str());
    }
    ::closedir(dir);
}

void set_pending_temporary_file(const std::string& name)
{
    havePending = false;
    if (name.empty() || name.size() >= sizeof pending)
        return;
    std::memcpy(pending, name.c_str(), name.size() + 1);
    havePending = true;
}

void remove_pending_temporary_file()
{
    if (havePending.exchange(false))
        ::unlink(pending);
}
