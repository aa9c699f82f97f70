#include "volume_lock.h"

#include <cstdio>

// FNV-1a: the name only has to tell volumes apart, and the same identity
// must give the same name in every program and on every run.
std::string volume_lock_name(const std::string& identity)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : identity) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    char name[40];
    std::snprintf(name, sizeof name, "kestrel-device-%016llx", static_cast<unsigned long long>(hash));
    return name;
}
