// The firmware update as the host runs it, every exchange through the device
// link's own commands against a mounted simulator: each way the update can
// end must be reachable with the simulator's options and fault switches.
#include "device/commands.h"
#include "tests/support/simulated_device.h"
#include "device/volume.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/support/stream_contents.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestrel_test::SimulatedDevice;

constexpr uint32_t kFirmwareBase = 0x08004000;
const char kLatest[] = "Firmware is the latest version,\nDo not need update firmware.";
const char kReadError[] = "Read device error,Please check device.";

constexpr auto read_file = &kestrel_test::file_contents<Bytes>;

bool starts_with(const uint8_t* bytes, const char* text)
{
    return std::memcmp(bytes, text, std::strlen(text)) == 0;
}

bool enter_boot_mode()
{
    uint8_t mode[4] = {};
    if (!read_mode(mode, 4))
        return false;
    if (starts_with(mode, "BOOT"))
        return true;
    if (!write_mode(reinterpret_cast<const uint8_t*>("BOOT"), 4) || !read_mode(mode, 4))
        return false;
    return starts_with(mode, "BOOT");
}

void leave_boot_mode()
{
    uint8_t mode[4] = {};
    if (!read_mode(mode, 4) || mode[0] == 0xFF)
        return;
    const uint8_t withdrawn[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (write_mode(withdrawn, 4))
        read_mode(mode, 4);
}

struct UpdateResult {
    std::string message;
    int progress = 0;  // blocks processed
};

// The host's update procedure step by step; the waits are left out, the
// simulator does not need them.
UpdateResult run_update(Bytes image, const Bytes& checksum_table)
{
    UpdateResult result;
    if (!find_device("NES"))
        return {"Can not found Cartlink."};
    uint8_t version[20] = {};
    if (!read_version(version, 20))
        return {kReadError};
    if (starts_with(version, "NES_PCB02_FW30")) {
        if (version[14] >= '2')
            return {kLatest};
        save_version(version, 16);
        if (!enter_boot_mode())
            return {"Device error,Please check device."};
        restart_device();
    } else if (!starts_with(version, "BOOT") || !starts_with(version + 4, "0301")) {
        return {"Unknow firmware."};
    }
    uint8_t mode[16] = {};
    if (!read_mode(mode, 16))
        return {kReadError};
    uint8_t saved[20] = {};
    read_saved_version(saved, 20);
    if (!read_version(version, 20))
        return {kReadError};
    if (!starts_with(version, "BOOT0301") || !starts_with(saved, "NES_PCB02_FW30")) {
        leave_boot_mode();
        return {kReadError};
    }
    uint8_t key[8] = {};
    read_key(key, 8);
    begin_update();
    for (size_t k = 0; k < image.size(); ++k)
        image[k] ^= key[k % 8];
    bool ok = true;
    for (int block = 0; block < 48; ++block) {
        const uint32_t address = kFirmwareBase + 1024 * uint32_t(block);
        const uint16_t expected = uint16_t(checksum_table[2 * block] | checksum_table[2 * block + 1] << 8);
        uint16_t sum = 0;
        read_block_checksum(address, &sum);
        if (sum != expected) {
            erase_block(address);
            program_firmware(address, image.data() + 1024 * block, 1024);
            read_block_checksum(address, &sum);
            ok = ok && sum == expected;
        }
        result.progress = block + 1;
    }
    if (!ok) {
        result.message = "Upgrade firmware failed!";
        return result;
    }
    leave_boot_mode();
    restart_device();
    result.message = "Update firmware successful.";
    return result;
}

// A test image and its checksum table from `kestrel-devsim make-firmware`.
bool make_firmware(const SimulatedDevice& device, Bytes& image, Bytes& checksums)
{
    const std::string path = device.folder() + "/firmware.bin";
    const std::string command =
        "'" + std::string(SimulatedDevice::executable()) + "' make-firmware --out '" + path + "'";
    if (std::system(command.c_str()) != 0)
        return false;
    image = read_file(path);
    checksums = read_file(path + ".checksums");
    return image.size() == 49152 && checksums.size() == 96;
}

struct UpdateCase {
    const char* name;
    std::vector<std::string> options;
    const char* message;
    const char* version_after;  // at offset 0x2000 once the run has ended
};

TEST(FirmwareUpdateLink, EveryEndOfTheUpdateIsReachable)
{
    // Host reads, in order: the marker (1), the version (2), then the replies.
    // Host batches: save_version (1), read_mode (2), write_mode (3), ...
    const UpdateCase cases[] = {
        {"older application", {"--firmware", "FW301"}, "Update firmware successful.", "NES_PCB02_FW302"},
        {"oldest application", {"--firmware", "FW300"}, "Update firmware successful.", "NES_PCB02_FW302"},
        {"update stopped half way", {"--firmware", "boot"}, "Update firmware successful.", "NES_PCB02_FW302"},
        {"current application", {}, kLatest, "NES_PCB02_FW302"},
        {"newer application", {"--firmware", "NES_PCB02_FW30A"}, kLatest, "NES_PCB02_FW30A"},
        {"unknown firmware", {"--firmware", "NES_PCB02_FW31"}, "Unknow firmware.", "NES_PCB02_FW31"},
        {"version read fails", {"--empty-reads", "2"}, kReadError, "NES_PCB02_FW302"},
        {"mode read fails",
         {"--firmware", "FW301", "--empty-reads", "3"},
         "Device error,Please check device.",
         "NES_PCB02_FW301"},
        {"mode write fails",
         {"--firmware", "FW301", "--fail-writes", "3"},
         "Device error,Please check device.",
         "NES_PCB02_FW301"},
        {"no saved version", {"--firmware", "boot", "--empty-reads", "4"}, kReadError, "BOOT0301_DEVSIM"},
        {"a block does not take its data",
         {"--firmware", "FW301", "--fail-firmware-blocks", "5"},
         "Upgrade firmware failed!",
         "BOOT0301_DEVSIM"},
    };
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    Bytes image, checksums;
    ASSERT_TRUE(make_firmware(device, image, checksums));

    for (const UpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(device.mount(cart, c.options)) << device.error();
        const UpdateResult result = run_update(image, checksums);
        EXPECT_EQ(result.message, c.message);
        if (result.message == "Upgrade firmware failed!" || result.message == "Update firmware successful.") {
            EXPECT_EQ(result.progress, 48);
        }
        uint8_t version[20] = {};
        ASSERT_TRUE(read_version(version, 20));
        EXPECT_EQ(
            std::string(reinterpret_cast<char*>(version), strnlen(reinterpret_cast<char*>(version), 20)),
            c.version_after);
        EXPECT_TRUE(device.unmount()) << device.error();
        EXPECT_EQ(device.stat("protocol_errors"), 0);
    }
}

// A second run after a failed one resumes in the boot loader and rewrites
// only the blocks that are still wrong.
TEST(FirmwareUpdateLink, RunAfterAFailedUpdateRewritesOnlyWrongBlocks)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    Bytes image, checksums;
    ASSERT_TRUE(make_firmware(device, image, checksums));
    ASSERT_TRUE(device.mount(cart, {"--firmware", "FW301", "--fail-firmware-blocks", "7"})) << device.error();
    ASSERT_EQ(run_update(image, checksums).message, "Upgrade firmware failed!");
    const int64_t programmed = device.stat("firmware_bytes_programmed");
    EXPECT_EQ(programmed, 48 * 1024);
    ASSERT_EQ(run_update(image, checksums).message, "Upgrade firmware failed!");
    EXPECT_EQ(device.stat("firmware_bytes_programmed"), programmed + 1024) << "only block 7 again";
    EXPECT_TRUE(device.unmount()) << device.error();
}

}  // namespace
