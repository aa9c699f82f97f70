// The firmware update seen from the device: mode word, restart into the boot
// loader, the update key, erase, program and the block checksums.
#include "sim/device_model.h"
#include "sim_test_support.h"
#include "sim/test_firmware.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace simtest;

namespace {

constexpr uint32_t kBase = 0x08004000;

class Device {
public:
    explicit Device(const std::string& firmware, std::set<int> failing = {})
        : model_(board_, settings(firmware, std::move(failing)))
    {
    }

    void run(const std::vector<Sector>& sectors)
    {
        const Bytes bytes = batch(sectors);
        model_.execute_batch(bytes.data(), bytes.size());
    }
    Bytes reply(size_t length, uint64_t offset = 0)
    {
        Bytes out(length);
        model_.read_driver_file(offset, out.data(), length);
        return out;
    }
    std::string version()
    {
        const Bytes v = reply(20, 0x2000);
        return std::string(reinterpret_cast<const char*>(v.data()));
    }
    void write_mode(const char* word) { run({sector(0xF0, 0x07, {{3, Bytes(word, word + 4)}})}); }
    void restart() { run({sector(0xF0, 0xFF)}); }
    uint16_t checksum(int block)
    {
        run({sector(0xF0, 0xE2, {{3, le32(kBase + 1024 * block)}})});
        const Bytes r = reply(2);
        return uint16_t(r[0] | r[1] << 8);
    }
    // What the host sends for one block: erase, then three chunks XORed with
    // the update key by their offset in the image.
    void rewrite_block(int block, const Bytes& image, const Bytes& key, bool erase = true)
    {
        if (erase)
            run({sector(0xF0, 0xE0, {{3, le32(kBase + 1024 * block)}})});
        std::vector<Sector> chunks;
        for (size_t at = 0; at < 1024; at += 472) {
            const size_t n = std::min<size_t>(472, 1024 - at);
            Bytes data(n);
            for (size_t i = 0; i < n; ++i) {
                const size_t k = 1024 * block + at + i;
                data[i] = image[k] ^ key[k % 8];
            }
            chunks.push_back(
                sector(0xF0, 0xE4,
                       {{3, le32(uint32_t(kBase + 1024 * block + at))}, {7, le16(uint32_t(n))}, {12, data}}));
        }
        run(chunks);
    }
    sim::DeviceModel& model() { return model_; }

private:
    static sim::DeviceSettings settings(const std::string& firmware, std::set<int> failing)
    {
        sim::DeviceSettings s;
        s.firmware = sim::expand_firmware_name(firmware);
        s.failing_firmware_blocks = std::move(failing);
        s.random_fill = counting_key_source;
        return s;
    }

    RecordingBoard board_;
    sim::DeviceModel model_;
};

TEST(FirmwareChecksum, IsCrc16CcittFalse)
{
    const char check[] = "123456789";
    EXPECT_EQ(sim::firmware_block_checksum(reinterpret_cast<const uint8_t*>(check), 9), 0x29B1);
}

TEST(FirmwareUpdate, VersionNamesAndTheInterruptedUpdateStart)
{
    const struct {
        const char* option;
        const char* version;
    } cases[] = {
        {"FW302", "NES_PCB02_FW302"},           {"FW301", "NES_PCB02_FW301"}, {"FW300", "NES_PCB02_FW300"},
        {"NES_PCB02_FW309", "NES_PCB02_FW309"}, {"GARBAGE", "GARBAGE"},       {"boot", "BOOT0301_DEVSIM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(Device(c.option).version(), c.version);
    }
    Device boot("boot");
    boot.run({sector(0xF0, 0x06)});
    EXPECT_EQ(boot.reply(4), Bytes({'B', 'O', 'O', 'T'}));
    boot.run({sector(0xF0, 0x08)});
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(boot.reply(20).data())), "NES_PCB02_FW301");
}

// The whole exchange an update makes, from an older application to the new
// image: blocks that already match stay untouched, the others are rewritten,
// and the restarted application reports the version the image carries.
TEST(FirmwareUpdate, FullExchangeInstallsTheImage)
{
    Device device("FW301");
    const Bytes image = sim::make_test_firmware("NES_PCB02_FW302", 7);
    const std::vector<uint16_t> sums = sim::firmware_checksums(image);

    const char saved[16] = "NES_PCB02_FW301";
    device.run({sector(0xF0, 0x09, {{3, Bytes(saved, saved + 16)}})});
    device.write_mode("BOOT");
    device.restart();
    EXPECT_EQ(device.version(), "BOOT0301_DEVSIM");
    device.run({sector(0xF0, 0x08)});
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(device.reply(20).data())), "NES_PCB02_FW301");

    device.run({sector(0xF0, 0x04)});
    const Bytes key = device.reply(8);
    device.run({sector(0xF0, 0x0A)});
    for (int block = 0; block < 48; ++block) {
        if (device.checksum(block) != sums[block])
            device.rewrite_block(block, image, key);
    }
    for (int block = 0; block < 48; ++block)
        EXPECT_EQ(device.checksum(block), sums[block]) << "block " << block;
    EXPECT_EQ(device.model().counters().firmware_bytes_programmed, 48u * 1024);
    EXPECT_EQ(device.model().counters().protocol_errors, 0u);

    device.write_mode("\xFF\xFF\xFF\xFF");
    device.restart();
    EXPECT_EQ(device.version(), "NES_PCB02_FW302");
}

TEST(FirmwareUpdate, BlocksThatCannotBeProgrammedKeepFailingTheirCheck)
{
    Device device("boot", {3, 47});
    const Bytes image = sim::make_test_firmware("NES_PCB02_FW302", 7);
    const std::vector<uint16_t> sums = sim::firmware_checksums(image);
    device.run({sector(0xF0, 0x04)});
    const Bytes key = device.reply(8);
    device.run({sector(0xF0, 0x0A)});
    for (int block = 0; block < 48; ++block)
        device.rewrite_block(block, image, key);
    for (int block = 0; block < 48; ++block)
        EXPECT_EQ(device.checksum(block) == sums[block], block != 3 && block != 47) << "block " << block;
}

// Flash cells only go from 1 to 0: programming over old contents without an
// erase leaves the block wrong; a key from before the restart garbles it.
TEST(FirmwareUpdate, BlockIsRightOnlyAfterEraseAndWithThisSessionsKey)
{
    const Bytes image = sim::make_test_firmware("NES_PCB02_FW302", 7);
    const std::vector<uint16_t> sums = sim::firmware_checksums(image);
    const struct {
        const char* name;
        bool erase;
        bool stale_key;
        bool right;
    } cases[] = {
        {"erased, this session's key", true, false, true},
        {"not erased", false, false, false},
        {"key of the previous session", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device device("boot");
        device.run({sector(0xF0, 0x04)});
        Bytes key = device.reply(8);
        if (c.stale_key) {
            device.restart();
            device.run({sector(0xF0, 0x04)});
            EXPECT_NE(device.reply(8), key);
        }
        device.run({sector(0xF0, 0x0A)});
        device.rewrite_block(5, image, key, c.erase);
        EXPECT_EQ(device.checksum(5) == sums[5], c.right);
    }
}

TEST(FirmwareUpdate, ProgramOutsideTheFlashIsRefused)
{
    Device device("boot");
    device.run({sector(0xF0, 0x0A)});
    const uint32_t addresses[] = {kBase - 1, kBase + 48 * 1024 - 10, 0};
    for (uint32_t address : addresses)
        device.run({sector(0xF0, 0xE4, {{3, le32(address)}, {7, le16(100)}, {12, Bytes(100, 0)}})});
    device.run({sector(0xF0, 0xE4, {{3, le32(kBase)}, {7, le16(473)}})});
    EXPECT_EQ(device.model().counters().protocol_errors, 4u);
    EXPECT_EQ(device.model().counters().firmware_bytes_programmed, 0u);
}

}  // namespace
