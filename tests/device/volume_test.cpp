#include "fake_volume.h"
#include "device/volume.h"
#include "device/volume_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Sets a variable, or removes it when `value` is null. Windows has no setenv.
void set_environment(const char* name, const char* value)
{
#ifdef _WIN32
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

// A bitwise CRC-16/XMODEM, independent of the table-driven one under test.
uint16_t reference_crc(const uint8_t* data, size_t length)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

}  // namespace

TEST(Crc16, CheckValue)
{
    // Leading zeros leave a CRC with initial value 0 unchanged, so the check
    // string at the end of the covered bytes gives the standard check value.
    Sector sector{};
    std::memcpy(sector.data() + 510 - 9, "123456789", 9);
    EXPECT_EQ(crc16_sector(sector.data()), 0x31C3);
}

TEST(SendCommands, FramesInPlaceAndWritesOneBatch)
{
    FakeVolume volume;
    volume.dir().write(kCommandFile, Bytes(4096, 0xEE));
    Bytes batch = patterned(3 * 512);
    const Bytes original = batch;

    EXPECT_EQ(send_commands(batch.data(), static_cast<uint32_t>(batch.size())), 3 * 512);

    EXPECT_EQ(volume.dir().read(kCommandFile), batch);
    for (size_t at = 0; at < batch.size(); at += 512) {
        SCOPED_TRACE("sector at " + std::to_string(at));
        EXPECT_EQ(batch[at], 0x5A);
        EXPECT_TRUE(std::equal(batch.begin() + at + 1, batch.begin() + at + 510, original.begin() + at + 1));
        const uint16_t crc = reference_crc(batch.data() + at, 510);  // marker included
        EXPECT_EQ(batch[at + 510], crc >> 8);
        EXPECT_EQ(batch[at + 511], crc & 0xFF);
    }
}

TEST(SendCommands, ZeroSectorsEmptyTheFile)
{
    FakeVolume volume;
    volume.dir().write(kCommandFile, Bytes(512, 0xEE));
    uint8_t none[1] = {0};
    EXPECT_EQ(send_commands(none, 0), 0);
    EXPECT_TRUE(volume.dir().exists(kCommandFile));
    EXPECT_TRUE(volume.dir().read(kCommandFile).empty());
}

TEST(SendCommands, NothingIsWrittenWithoutADeviceRoot)
{
    device_root[0] = '\0';
    Bytes batch(512, 0);
    EXPECT_EQ(send_commands(batch.data(), 512), 0);
    Bytes reply(16, 0xCC);
    EXPECT_EQ(read_reply(0, reply.data(), 16), 0);
    EXPECT_EQ(reply, Bytes(16, 0xCC));
}

TEST(WriteWholeFile, CreatesTruncatesAndFailsCleanly)
{
    TempDir dir;
    const Bytes data = patterned(700);
    EXPECT_EQ(write_whole_file(dir.file("out.bin").c_str(), data.data(), 700), 700);
    EXPECT_EQ(write_whole_file(dir.file("out.bin").c_str(), data.data(), 10), 10);
    EXPECT_EQ(dir.read("out.bin"), Bytes(data.begin(), data.begin() + 10));
    EXPECT_EQ(write_whole_file(dir.file("missing/out.bin").c_str(), data.data(), 10), 0);
}

namespace {

struct ReadCase {
    const char* name;
    bool window;  // DUMP.ROM instead of K-DRIVER.DMP
    int64_t offset;
    uint32_t length;
    int32_t expected;     // bytes delivered
    bool through_bounce;  // bounce_buffer holds the 1024-byte block afterwards
};

const ReadCase kReadCases[] = {
    {"1024 bytes go straight to the caller", false, 0, 1024, 1024, false},
    {"1023 bytes go through the bounce buffer", false, 0, 1023, 1023, true},
    {"one byte", false, 0x2000, 1, 1, true},
    {"long read at a sector offset", false, 0x200, 2048, 2048, false},
    {"window read at a sector address", true, 0x8000, 16, 16, true},
    {"window read of 8192 bytes", true, 0xE000, 8192, 8192, false},
    {"window read at an unaligned address", true, 0x8001, 1, 0, false},
    {"long read of an unaligned length", true, 0x8000, 1500, 0, false},
    {"short read near the end of the file", true, 0xFE00, 1023, 512, true},
    {"read past the end of the file", true, 0x10000, 16, 0, false},
    {"negative address", true, -512, 16, 0, false},
};

}  // namespace

TEST(ReadRules, LengthsAndOffsets)
{
    FakeVolume volume;
    const Bytes window = patterned(0x10000);
    volume.dir().write(kWindowFile, window);
    const Bytes driver = volume.dir().read(kDriverFile);

    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        const Bytes& file = c.window ? window : driver;
        // Different fill bytes, so stale bounce bytes in the caller's buffer show.
        std::memset(bounce_buffer, 0xBB, sizeof bounce_buffer);
        Bytes out(c.length + 16, 0xCC);
        const int32_t got = c.window ? read_window(c.offset, out.data(), c.length)
                                     : read_reply(c.offset, out.data(), c.length);
        ASSERT_EQ(got, c.expected);
        // Exactly the delivered bytes arrive, and nothing after them.
        for (int32_t i = 0; i < got; ++i)
            ASSERT_EQ(out[i], file[static_cast<size_t>(c.offset) + i]) << "byte " << i;
        for (size_t i = static_cast<size_t>(got); i < out.size(); ++i)
            ASSERT_EQ(out[i], 0xCC) << "byte " << i;
        EXPECT_EQ(bounce_buffer[0] != 0xBB || bounce_buffer[1] != 0xBB, c.through_bounce);
    }
}

TEST(ReadAt, MissingFileAndUnalignedSpans)
{
    TempDir dir;
    const Bytes data = patterned(4096);
    dir.write("data.bin", data);
    Bytes out(1024);
    EXPECT_EQ(read_at(dir.file("nothing.bin").c_str(), out.data(), 1024, 0), 0);
    EXPECT_EQ(read_at(dir.file("data.bin").c_str(), out.data(), 1024, 100), 0);
    EXPECT_EQ(read_at(dir.file("data.bin").c_str(), out.data(), 1000, 0), 0);
    EXPECT_EQ(read_at(dir.file("data.bin").c_str(), out.data(), 1024, 3072), 1024);
    EXPECT_EQ(out, Bytes(data.begin() + 3072, data.end()));
}

TEST(FindDevice, EnvironmentRootsComeFirstAndMustCarryTheMarker)
{
    TempDir dir;
    const std::string missing = dir.make_dir("missing");
    const std::string short_marker = dir.make_dir("short");
    const std::string device = dir.make_dir("device");
    dir.write("short/K-DRIVER.DMP", patterned(0x8000));
    const Bytes marker_file = patterned(0x8400);
    dir.write("device/K-DRIVER.DMP", marker_file);

    const std::string separator(1, kRootListSeparator);
    const std::string roots = missing + separator + short_marker + separator + separator + device;
    set_environment("KESTREL_DEVICE_ROOT", roots.c_str());
    const bool found = find_device("NES");
    set_environment("KESTREL_DEVICE_ROOT", nullptr);

    ASSERT_TRUE(found);
    EXPECT_EQ(std::string(device_root), device);
    EXPECT_EQ(Bytes(bounce_buffer, bounce_buffer + 1024),
              Bytes(marker_file.begin() + 0x8000, marker_file.end()));
    device_root[0] = '\0';
}
