#include "device/mount_table.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A miniature /sys: block devices under devices/, reached through the
// dev/block/<major:minor> links as on a real system.
void add_block_device(const TempDir& sys, const std::string& major_minor, const std::string& disk_path,
                      const std::string& partition, const char* removable)
{
    const fs::path disk = fs::path(sys.path()) / disk_path;
    fs::create_directories(disk);
    std::ofstream(disk / "removable") << removable << "\n";
    fs::path device = disk;
    if (!partition.empty()) {
        device = disk / partition;
        fs::create_directories(device);
        std::ofstream(device / "partition") << "1\n";
    }
    fs::create_directories(fs::path(sys.path()) / "dev" / "block");
    fs::create_symlink(device, fs::path(sys.path()) / "dev" / "block" / major_minor);
}

}  // namespace

TEST(MountTable, KeepsRemovableAndUsbVolumesSortedByMountPoint)
{
    TempDir sys;
    add_block_device(sys, "8:17", "devices/pci0/usb1/1-1/host6/block/sdb", "sdb1", "1");
    add_block_device(sys, "8:1", "devices/pci0/ata1/host0/block/sda", "sda1", "0");
    add_block_device(sys, "8:32", "devices/pci0/usb2/2-1/host7/block/sdc", "", "0");
    add_block_device(sys, "179:0", "devices/platform/mmc0/block/mmcblk0", "", "1");

    const std::string mountinfo = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                                  "40 22 0:45 / /tmp rw shared:20 - tmpfs tmpfs rw\n"
                                  "61 22 8:17 / /media/user/CART\\040LINK rw,nosuid - vfat /dev/sdb1 rw\n"
                                  "62 22 179:0 / /media/card rw - vfat /dev/mmcblk0 rw\n"
                                  "63 22 8:32 / /mnt/usbdisk rw - ext4 /dev/sdc rw\n"
                                  "64 22 8:17 / /mnt/hidden rw - vfat /dev/sdb1 rw\n"
                                  "65 22 0:46 / /mnt/hidden rw - tmpfs tmpfs rw\n"
                                  "broken line\n";

    const std::vector<VolumeCandidate> found = removable_mounts(mountinfo, sys.path());
    std::vector<std::string> roots;
    for (const VolumeCandidate& c : found) {
        roots.push_back(c.root);
        EXPECT_TRUE(c.removable);
        EXPECT_EQ(c.letter, 0);
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"/media/card", "/media/user/CART LINK", "/mnt/usbdisk"}));
}

TEST(MountTable, UnescapesOctalSequencesOnly)
{
    EXPECT_EQ(unescape_mount_field("/a\\040b\\011c"), "/a b\tc");
    EXPECT_EQ(unescape_mount_field("/a\\\\b\\04"), "/a\\\\b\\04");
}
