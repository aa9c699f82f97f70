// Linux: the mounted file systems that may be the device volume.
#pragma once

#include "volume_choice.h"

#include <string>
#include <vector>

// Undoes the octal escapes (\040 for a space and so on) of /proc mount fields.
std::string unescape_mount_field(const std::string& field);

// The mounts in `mountinfo` (the text of /proc/self/mountinfo) whose block
// device is removable or sits on a USB bus, looked up under `sysfs_root`
// (normally "/sys"). Sorted by mount point; a mount point that was mounted
// over is listed once, as what is visible there now.
std::vector<VolumeCandidate> removable_mounts(const std::string& mountinfo, const std::string& sysfs_root);
