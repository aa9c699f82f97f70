// The device link's own code against a mounted simulator: discovery, the
// version, a memory window, a whole flash job's device traffic, and every
// command the host builds, as the device expects its sectors.
#include "device/cipher.h"
#include "device/commands.h"
#include "tests/support/simulated_device.h"
#include "device/volume.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/stream_contents.h"

namespace {

using Bytes = std::vector<uint8_t>;
using kestrel_test::SimulatedDevice;

constexpr auto read_file = &kestrel_test::file_contents<Bytes>;

TEST(DeviceLink, FindsTheSimulatorAndReadsVersionAndWindow)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "2", "--prg", "128K", "--chr", "0"});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    ASSERT_TRUE(find_device("NES"));
    EXPECT_EQ(std::string(device_root), device.root());

    uint8_t version[20] = {};
    ASSERT_TRUE(read_version(version, sizeof version));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(version)), "NES_PCB02_FW302");

    ASSERT_NE(device_init(0), 0);
    Bytes window(8192);
    ASSERT_EQ(device_ops.read_cpu(0xE000, window.data(), 8192), 8192);
    const Bytes image = read_file(cart);
    const Bytes last_bank(image.end() - 8192, image.end());
    EXPECT_EQ(window, last_bank) << "UxROM shows its last 8 KiB at $E000";
    EXPECT_TRUE(device.unmount()) << device.error();
    EXPECT_EQ(device.stat("sectors/0E01"), 1);
    EXPECT_EQ(device.stat("protocol_errors"), 0);
}

// Erase with the chip's command cycles, wait for 0xFF at $E000 as the script
// host does, program all 32 KiB with the enciphered bulk program, read back.
TEST(DeviceLink, FlashJobTrafficProgramsTheRewritableBoard)
{
    SimulatedDevice device;
    const std::string blank =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "1"});
    const std::string wanted =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "2"}, "wanted.nes");
    ASSERT_TRUE(device.mount(blank, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    ASSERT_TRUE(find_device("NES"));
    ASSERT_NE(device_init(0), 0);
    uint8_t key[16] = {};
    ASSERT_TRUE(read_key(key, sizeof key));
    set_flash_key(key);

    const int addresses[] = {0xD555, 0xAAAA, 0xD555, 0xD555, 0xAAAA, 0xD555};
    const int values[] = {0xAA, 0x55, 0x80, 0xAA, 0x55, 0x10};
    ASSERT_NE(device_ops.write_cpu_flash(addresses, values, 6), 0);
    uint8_t poll = 0;
    for (int i = 0; i < 100 && poll != 0xFF; ++i)
        device_ops.read_cpu(0xE000, &poll, 1);
    ASSERT_EQ(poll, 0xFF);

    const Bytes image = read_file(wanted);
    const Bytes prg(image.begin() + 16, image.begin() + 16 + 0x8000);
    ASSERT_NE(device_ops.program_prg(0x8000, prg.data(), int(prg.size())), 0);
    Bytes back(0x8000);
    ASSERT_EQ(device_ops.read_cpu(0x8000, back.data(), 0x8000), 0x8000);
    EXPECT_EQ(back, prg);
    EXPECT_TRUE(device.unmount()) << device.error();
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 0x8000);
}

// Every command builder, with arguments at and beyond the edges of its
// fields: values wider than a field are cut to it and never spill into bytes
// the command does not use. The fixture fails the test on any protocol error
// at unmount; the counts show that every sector arrived and ran.
TEST(DeviceLink, EveryCommandStaysWithinItsFields)
{
    SimulatedDevice device;
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_TRUE(device.mount(cart, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    ASSERT_TRUE(find_device("NES"));
    ASSERT_NE(device_init(0), 0);
    ASSERT_NE(device_init(1), 0);
    const int addresses[] = {0x12345, -1, 0x6000, 0};
    const int values[] = {0x1FF, -1, 0x80, 0};
    ASSERT_NE(device_ops.write_cpu(addresses, values, 4), 0);
    ASSERT_NE(device_ops.write_cpu_flash(addresses, values, 4), 0);
    ASSERT_NE(device_ops.write_ppu(addresses, values, 4), 0);
    Bytes data(1024);  // the largest transfer below, a whole firmware block
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(0xFF - i);
    ASSERT_NE(device_ops.write_cpu_block(0xFFFE, data.data(), 3), 0);
    uint8_t key[16] = {};
    ASSERT_TRUE(read_key(key, sizeof key));
    set_flash_key(key);
    for (const int length : {1, 7, 8, 480, 481, 961})
        ASSERT_NE(device_ops.program_prg(0xFFF0, data.data(), length), 0) << length;
    ASSERT_NE(device_ops.program_chr(0x1FFF, data.data(), 3), 0);
    ASSERT_NE(configure_flash(0x1D555, -1, 0xFFFF, 0x10000), 0);
    const uint8_t text[20] = {'N', 'E', 'S', '_', 'P', 'C',  'B',  '0',  '2',  '_',
                              'F', 'W', '3', '0', '1', 0x7F, 0x7F, 0x7F, 0x7F, 0x7F};
    ASSERT_TRUE(save_version(text, sizeof text));
    uint8_t reply[20] = {};
    ASSERT_TRUE(read_saved_version(reply, sizeof reply));
    const uint8_t boot[8] = {'B', 'O', 'O', 'T', 0x7F, 0x7F, 0x7F, 0x7F};
    ASSERT_TRUE(write_mode(boot, sizeof boot));
    ASSERT_TRUE(read_mode(reply, 16));
    ASSERT_NE(restart_device(), 0);

    // Now the boot loader: the firmware update's commands.
    ASSERT_TRUE(begin_update());
    const uint32_t last_block = 0x08004000 + 47 * 1024;
    ASSERT_TRUE(erase_block(last_block));
    ASSERT_TRUE(program_firmware(last_block, data.data(), 1024));
    ASSERT_TRUE(program_firmware(last_block, data.data(), 1));
    uint16_t checksum = 0;
    ASSERT_TRUE(read_block_checksum(last_block, &checksum));
    const uint8_t application[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_TRUE(write_mode(application, sizeof application));
    ASSERT_NE(restart_device(), 0);
    EXPECT_TRUE(device.unmount()) << device.error();

    EXPECT_EQ(device.stat("sectors/0E05"), 4 + 3);
    EXPECT_EQ(device.stat("sectors/0E09"), 1 + 1 + 1 + 1 + 2 + 3);
    EXPECT_EQ(device.stat("sectors/F0E4"), 3 + 1);
    EXPECT_EQ(device.stat("sectors/F0FF"), 2);
}

}  // namespace
