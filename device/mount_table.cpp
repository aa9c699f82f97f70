#include "mount_table.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool is_octal(char c)
{
    return c >= '0' && c <= '7';
}

std::string first_line_of(const fs::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The whole disk that a block device (disk or partition) belongs to.
fs::path disk_of(const fs::path& device)
{
    std::error_code ec;
    return fs::exists(device / "partition", ec) ? device.parent_path() : device;
}

bool removable_block_device(const std::string& sysfs_root, const std::string& major_minor)
{
    std::error_code ec;
    const fs::path device = fs::canonical(fs::path(sysfs_root) / "dev" / "block" / major_minor, ec);
    if (ec)
        return false;
    if (first_line_of(disk_of(device) / "removable") == "1")
        return true;
    // USB hard disks and many card readers report themselves as fixed.
    return device.generic_string().find("/usb") != std::string::npos;
}

struct MountLine {
    std::string major_minor;
    std::string mount_point;
};

// mountinfo: "id parent major:minor root mount-point options ... - type source ...".
bool parse_mount_line(const std::string& line, MountLine& out)
{
    std::istringstream fields(line);
    std::string id, parent, root;
    if (!(fields >> id >> parent >> out.major_minor >> root >> out.mount_point))
        return false;
    out.mount_point = unescape_mount_field(out.mount_point);
    return true;
}

}  // namespace

std::string unescape_mount_field(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && is_octal(field[i + 1]) && is_octal(field[i + 2]) &&
            is_octal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<VolumeCandidate> removable_mounts(const std::string& mountinfo, const std::string& sysfs_root)
{
    // Later lines mount over earlier ones at the same point.
    std::map<std::string, std::string> device_at;
    std::istringstream lines(mountinfo);
    std::string line;
    while (std::getline(lines, line)) {
        MountLine mount;
        if (parse_mount_line(line, mount))
            device_at[mount.mount_point] = mount.major_minor;
    }
    std::vector<VolumeCandidate> result;
    for (const auto& [mount_point, major_minor] : device_at) {
        if (removable_block_device(sysfs_root, major_minor))
            result.push_back(VolumeCandidate{mount_point, 0, true});
    }
    return result;  // std::map keeps them sorted by mount point
}
