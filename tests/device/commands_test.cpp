#include "device/cipher.h"
#include "device/commands.h"
#include "fake_volume.h"
#include "device/volume.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

struct Field {
    size_t offset;
    Bytes bytes;
};

struct ExpectedSector {
    uint8_t group;
    uint8_t code;
    std::vector<Field> fields;
};

struct LayoutCase {
    const char* name;
    std::function<void()> send;
    std::vector<ExpectedSector> sectors;
};

Bytes le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

Bytes le16(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8)};
}

Bytes slice(const Bytes& data, size_t from, size_t length)
{
    return Bytes(data.begin() + from, data.begin() + from + length);
}

// Everything a command does not name must be zero; marker and CRC frame it.
void expect_sector(const Sector& actual, const ExpectedSector& expected)
{
    Sector want{};
    want[0] = 0x5A;
    want[1] = expected.group;
    want[2] = expected.code;
    for (const Field& f : expected.fields)
        std::copy(f.bytes.begin(), f.bytes.end(), want.begin() + f.offset);
    for (size_t i = 0; i < 510; ++i)
        ASSERT_EQ(actual[i], want[i]) << "byte " << i;
    const uint16_t crc = crc16_sector(actual.data());
    EXPECT_EQ(actual[510], crc >> 8);
    EXPECT_EQ(actual[511], crc & 0xFF);
}

void expect_batch(const std::vector<Sector>& actual, const std::vector<ExpectedSector>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("sector " + std::to_string(i));
        expect_sector(actual[i], expected[i]);
    }
}

ExpectedSector bus_byte(uint8_t code, uint16_t address, uint8_t value)
{
    return {0x0E, code, {{4, le16(address)}, {8, le16(1)}, {12, {value}}}};
}

const Bytes kVersion16 = {'N', 'E', 'S', '_', 'P', 'C', 'B', '0', '2', '_', 'F', 'W', '3', '0', '1', 0};
const Bytes kFirmware = patterned(1024);

std::vector<LayoutCase> layout_cases()
{
    static const int addresses[] = {0x8000, 0x12345};
    static const int values[] = {0x1FF, -1};
    static const uint8_t run[] = {0x11, 0x22, 0x33};
    static uint16_t checksum;
    static uint8_t reply[4];
    return {
        {"device_init", [] { device_init(1); }, {{0x0E, 0x01, {{3, {1}}}}}},
        {"write_cpu keeps the low 16 address bits and the low value byte",
         [] { device_ops.write_cpu(addresses, values, 2); },
         {bus_byte(0x05, 0x8000, 0xFF), bus_byte(0x05, 0x2345, 0xFF)}},
        {"write_cpu_flash",
         [] { device_ops.write_cpu_flash(addresses, values, 1); },
         {bus_byte(0x06, 0x8000, 0xFF)}},
        {"write_ppu", [] { device_ops.write_ppu(addresses + 1, values, 1); }, {bus_byte(0x08, 0x2345, 0xFF)}},
        {"write_cpu_block runs one sector per byte",
         [] { device_ops.write_cpu_block(0x6000, run, 3); },
         {bus_byte(0x05, 0x6000, 0x11), bus_byte(0x05, 0x6001, 0x22), bus_byte(0x05, 0x6002, 0x33)}},
        {"write_cpu_block wraps at 16 bits",
         [] { device_ops.write_cpu_block(0xFFFF, run, 2); },
         {bus_byte(0x05, 0xFFFF, 0x11), bus_byte(0x05, 0x0000, 0x22)}},
        {"configure_flash",
         [] { configure_flash(0x5555, 0x2AAA, 0x1A5555, -1); },
         {{0x0E, 0x0B, {{12, le16(0x5555)}, {16, le16(0x2AAA)}, {20, le16(0x5555)}, {24, le16(0xFFFF)}}}}},
        {"restart_device", [] { restart_device(); }, {{0xF0, 0xFF, {}}}},
        {"write_mode",
         [] { write_mode(reinterpret_cast<const uint8_t*>("BOOT!"), 5); },
         {{0xF0, 0x07, {{3, {'B', 'O', 'O', 'T'}}}}}},
        {"save_version", [] { save_version(kVersion16.data(), 20); }, {{0xF0, 0x09, {{3, kVersion16}}}}},
        {"begin_update", [] { begin_update(); }, {{0xF0, 0x0A, {}}}},
        {"erase_block", [] { erase_block(0x08004400); }, {{0xF0, 0xE0, {{3, le32(0x08004400)}}}}},
        {"read_block_checksum",
         [] { read_block_checksum(0x0800FC00, &checksum); },
         {{0xF0, 0xE2, {{3, le32(0x0800FC00)}}}}},
        {"read_key", [] { read_key(reply, 4); }, {{0xF0, 0x04, {}}}},
        {"read_mode", [] { read_mode(reply, 4); }, {{0xF0, 0x06, {}}}},
        {"read_saved_version", [] { read_saved_version(reply, 4); }, {{0xF0, 0x08, {}}}},
        {"program_firmware of 1024 bytes is 472, 472 and 80",
         [] { program_firmware(0x08004000, kFirmware.data(), 1024); },
         {{0xF0, 0xE4, {{3, le32(0x08004000)}, {7, le16(472)}, {12, slice(kFirmware, 0, 472)}}},
          {0xF0, 0xE4, {{3, le32(0x08004000 + 472)}, {7, le16(472)}, {12, slice(kFirmware, 472, 472)}}},
          {0xF0, 0xE4, {{3, le32(0x08004000 + 944)}, {7, le16(80)}, {12, slice(kFirmware, 944, 80)}}}}},
    };
}

}  // namespace

TEST(Commands, SectorLayouts)
{
    for (const LayoutCase& c : layout_cases()) {
        SCOPED_TRACE(c.name);
        FakeVolume volume;
        device_init(0);
        c.send();
        expect_batch(volume.commands(), c.sectors);
    }
}

TEST(Commands, ReadVersionNeedsNoCommand)
{
    FakeVolume volume({}, "NES_PCB02_FW302");
    uint8_t version[20];
    ASSERT_TRUE(read_version(version, sizeof version));
    EXPECT_STREQ(reinterpret_cast<const char*>(version), "NES_PCB02_FW302");
    EXPECT_FALSE(volume.dir().exists(kCommandFile));
}

TEST(Commands, ChecksumReplyIsLittleEndian)
{
    FakeVolume volume({0x34, 0x12});
    uint16_t checksum = 0;
    ASSERT_TRUE(read_block_checksum(0x08004000, &checksum));
    EXPECT_EQ(checksum, 0x1234);
}

TEST(Commands, ChecksumFromAOneByteReplyHasAZeroHighByte)
{
    // A reply file that ends after one byte: the read succeeds with one byte,
    // and the byte that never arrived must not come from leftover memory.
    FakeVolume volume;
    volume.dir().write(kDriverFile, {0x34});
    uint16_t checksum = 0xCCCC;
    ASSERT_TRUE(read_block_checksum(0x08004000, &checksum));
    EXPECT_EQ(checksum, 0x0034);
}

TEST(Commands, DeviceInitFillsTheTableEvenWhenItsWriteFails)
{
    FakeVolume volume;
    volume.refuse_commands();
    device_ops = DeviceOps{};
    EXPECT_EQ(device_init(0), 0);
    const void* slots[] = {reinterpret_cast<const void*>(device_ops.read_cpu),
                           reinterpret_cast<const void*>(device_ops.read_ppu),
                           reinterpret_cast<const void*>(device_ops.write_ppu),
                           reinterpret_cast<const void*>(device_ops.write_cpu),
                           reinterpret_cast<const void*>(device_ops.write_cpu_flash),
                           reinterpret_cast<const void*>(device_ops.program_prg),
                           reinterpret_cast<const void*>(device_ops.program_chr),
                           reinterpret_cast<const void*>(device_ops.write_cpu_block)};
    for (const void* slot : slots)
        EXPECT_NE(slot, nullptr);
    EXPECT_EQ(device_ops.read_cpu, device_ops.read_ppu);
}

TEST(Commands, ResultsWhenTheCommandWriteFails)
{
    const Bytes reply = {'B', 'O', 'O', 'T', 0x34, 0x12};
    FakeVolume volume(reply);
    volume.refuse_commands();
    const uint8_t mode[4] = {'B', 'O', 'O', 'T'};

    EXPECT_EQ(device_init(0), 0);
    EXPECT_EQ(configure_flash(1, 2, 3, 4), 0);
    EXPECT_EQ(restart_device(), 0);
    EXPECT_FALSE(write_mode(mode, 4));
    EXPECT_FALSE(save_version(kVersion16.data(), 16));
    EXPECT_FALSE(begin_update());
    EXPECT_FALSE(erase_block(0x08004000));
    EXPECT_FALSE(program_firmware(0x08004000, kFirmware.data(), 1024));

    // Checked replies are not read at all: the caller's buffer keeps its bytes.
    Bytes key(16, 0xCC);
    EXPECT_FALSE(read_key(key.data(), 16));
    EXPECT_EQ(key, Bytes(16, 0xCC));
    uint16_t checksum = 0xCCCC;
    EXPECT_FALSE(read_block_checksum(0x08004000, &checksum));
    EXPECT_EQ(checksum, 0xCCCC);

    // Unchecked ones read anyway and succeed on the reply alone.
    Bytes got(4, 0);
    EXPECT_TRUE(read_mode(got.data(), 4));
    EXPECT_EQ(got, slice(reply, 0, 4));
    got.assign(4, 0);
    EXPECT_TRUE(read_saved_version(got.data(), 4));
    EXPECT_EQ(got, slice(reply, 0, 4));
}

TEST(Commands, ResultsWhenTheCommandWriteSucceeds)
{
    FakeVolume volume({'k', 'e', 'y', '!', 1, 2, 3, 4});
    const uint8_t mode[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(device_init(1), 512);
    EXPECT_EQ(configure_flash(1, 2, 3, 4), 512);
    EXPECT_EQ(restart_device(), 512);
    EXPECT_TRUE(write_mode(mode, 4));
    EXPECT_TRUE(begin_update());
    EXPECT_TRUE(program_firmware(0x08004000, kFirmware.data(), 1024));
    Bytes key(16, 0);
    EXPECT_TRUE(read_key(key.data(), 8));
    EXPECT_EQ(slice(key, 0, 8), Bytes({'k', 'e', 'y', '!', 1, 2, 3, 4}));
    EXPECT_EQ(slice(key, 8, 8), Bytes(8, 0));
}

TEST(Commands, EmptyBatchesEmptyTheCommandFile)
{
    const uint8_t data[1] = {0};
    const int none[1] = {0};
    const std::function<int32_t()> empty_sends[] = {
        [&] { return bulk_program(0x09, 0x8000, data, 0); },
        [&] { return bulk_program(0x0A, 0x0000, data, -5); },
        [&] { return list_write(0x05, none, none, 0); },
        [&] { return byte_run(0x6000, data, -1); },
        [&] { return program_firmware(0x08004000, data, 0) ? 1 : 0; },
    };
    for (const auto& send : empty_sends) {
        FakeVolume volume;
        volume.dir().write(kCommandFile, Bytes(1024, 0xEE));
        EXPECT_EQ(send(), 0);
        EXPECT_TRUE(volume.dir().read(kCommandFile).empty());
    }
}

// A batch past the 32-bit byte count of a command write cannot be built. An
// empty write in its place would truncate CMD.CMD, which the device takes
// as "nothing more to run", so nothing may be written at all.
TEST(Commands, BatchesTooLargeToBuildWriteNothing)
{
    const uint8_t data[1] = {0};
    const int none[1] = {0};
    const int too_many = std::numeric_limits<int>::max();
    const std::function<int32_t()> oversized_sends[] = {
        [&] { return bulk_program(0x09, 0x8000, data, too_many); },
        [&] { return list_write(0x05, none, none, too_many); },
        [&] { return byte_run(0x6000, data, too_many); },
        [&] { return program_firmware(0x08004000, data, too_many) ? 1 : 0; },
    };
    for (const auto& send : oversized_sends) {
        FakeVolume volume;
        volume.dir().write(kCommandFile, Bytes(1024, 0xEE));
        EXPECT_EQ(send(), 0);
        EXPECT_EQ(volume.dir().read(kCommandFile), Bytes(1024, 0xEE));
    }
}

class BulkProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        const uint8_t key[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
        set_flash_key(key);
        device_init(0);
    }

    // With this key, the published vector 1111111111111111 -> 61F9C3802281B096,
    // halves byte-reversed.
    const Bytes plain_block_ = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
    const Bytes cipher_block_ = {0x80, 0xC3, 0xF9, 0x61, 0x96, 0xB0, 0x81, 0x22};
};

TEST_F(BulkProgram, EnciphersOnlyTheFirstEightPayloadBytesOfEverySector)
{
    FakeVolume volume;
    Bytes data(481, 0x11);
    for (size_t i = 8; i < 481; ++i)
        data[i] = static_cast<uint8_t>(i);
    data[480] = 0x11;

    EXPECT_EQ(device_ops.program_prg(0x18000, data.data(), 481), 1024);

    Bytes first_payload = slice(data, 0, 480);
    std::copy(cipher_block_.begin(), cipher_block_.end(), first_payload.begin());
    // A one-byte last chunk: the block also covers the seven zeros after it.
    const Bytes last_plain = {0x11, 0, 0, 0, 0, 0, 0, 0};
    Bytes last_block = last_plain;
    encipher_blocks(last_block.data(), 8);
    expect_batch(volume.commands(),
                 {{0x0E, 0x09, {{4, le16(0x8000)}, {8, le16(480)}, {12, first_payload}}},
                  {0x0E, 0x09, {{4, le16(0x8000 + 480)}, {8, le16(1)}, {12, last_block}}}});
    EXPECT_EQ(slice(data, 0, 8), plain_block_) << "the caller's data must stay plain";
}

TEST_F(BulkProgram, ExactlyOneSectorFor480Bytes)
{
    FakeVolume volume;
    const Bytes data(480, 0x11);
    EXPECT_EQ(device_ops.program_chr(0x0000, data.data(), 480), 512);
    Bytes payload = data;
    std::copy(cipher_block_.begin(), cipher_block_.end(), payload.begin());
    expect_batch(volume.commands(), {{0x0E, 0x0A, {{4, le16(0)}, {8, le16(480)}, {12, payload}}}});
}
