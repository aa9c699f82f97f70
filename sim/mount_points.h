// What is mounted where, from /proc/self/mountinfo, and which simulator
// process serves a mount: its pid travels in the file system's source name.
#pragma once

#include <string>
#include <sys/types.h>

namespace sim {

constexpr const char* kSourcePrefix = "kestrel-devsim:";

struct MountEntry {
    std::string point;
    std::string type;    // e.g. "fuse.kestrel-devsim"
    std::string source;  // e.g. "kestrel-devsim:1234"
};

// The innermost mount whose mount point is `folder` (a canonical path).
bool find_mount(const std::string& folder, MountEntry& out);

// The serving process of a simulator mount, or 0 for any other mount.
pid_t simulator_pid(const MountEntry& entry);

// `path` with symbolic links and "..", or "" when it does not exist.
std::string canonical_folder(const std::string& path);

}  // namespace sim
