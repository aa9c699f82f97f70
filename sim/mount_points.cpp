#include "mount_points.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace sim {

namespace {

// mountinfo writes space, tab, newline and backslash as \ooo.
std::string unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            out += static_cast<char>(std::strtol(field.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool parse_mountinfo_line(const std::string& line, MountEntry& out)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    std::string field;
    while (in >> field)
        fields.push_back(field);
    size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-")
        ++dash;
    if (fields.size() < 5 || dash + 2 >= fields.size())
        return false;
    out.point = unescape(fields[4]);
    out.type = fields[dash + 1];
    out.source = unescape(fields[dash + 2]);
    return true;
}

}  // namespace

bool find_mount(const std::string& folder, MountEntry& out)
{
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    bool found = false;
    while (std::getline(in, line)) {
        MountEntry entry;
        if (parse_mountinfo_line(line, entry) && entry.point == folder) {
            out = entry;  // later lines are mounted on top of earlier ones
            found = true;
        }
    }
    return found;
}

pid_t simulator_pid(const MountEntry& entry)
{
    const std::string prefix = kSourcePrefix;
    if (entry.source.compare(0, prefix.size(), prefix) != 0)
        return 0;
    return static_cast<pid_t>(std::atol(entry.source.c_str() + prefix.size()));
}

std::string canonical_folder(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

}  // namespace sim
