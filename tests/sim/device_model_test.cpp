// The device model driven with byte batches: sector checks, the cartridge
// bus commands, the flash contract and the contents of the two read files.
#include "device/cipher.h"
#include "sim/device_model.h"
#include "sim_test_support.h"
#include "device/volume.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace simtest;

namespace {

// The same session key on every power-on, so that two fixtures can be
// compared byte for byte.
void fixed_key_source(uint8_t* out, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        out[i] = uint8_t(0xB0 + i);
}

struct ModelFixture {
    explicit ModelFixture(bool rewritable = false, const std::string& firmware = "NES_PCB02_FW302",
                          void (*keys)(uint8_t*, size_t) = counting_key_source)
        : board(rewritable), model(board, settings(firmware, keys))
    {
    }
    static sim::DeviceSettings settings(const std::string& firmware, void (*keys)(uint8_t*, size_t))
    {
        sim::DeviceSettings s;
        s.firmware = firmware;
        s.random_fill = keys;
        s.clock_ms = [] { return uint64_t(0); };
        return s;
    }
    void run(const std::vector<Sector>& sectors)
    {
        const Bytes bytes = batch(sectors);
        model.execute_batch(bytes.data(), bytes.size());
    }
    Bytes driver(uint64_t offset, size_t length)
    {
        Bytes out(length, 0xEE);
        out.resize(model.read_driver_file(offset, out.data(), length));
        return out;
    }
    Bytes flash_key()
    {
        run({sector(0xF0, 0x04)});
        return driver(0, 8);
    }

    RecordingBoard board;
    sim::DeviceModel model;
};

Sector corrupted(Sector s, size_t at, uint8_t value)
{
    s[at] = value;
    return s;
}

struct ProtocolErrorCase {
    const char* name;
    Bytes batch;
    const char* firmware;
};

// Every bad sector is skipped and counted; the good one after it in the same
// batch still runs, so one bad sector never costs the rest of a batch.
TEST(DeviceModel, SkipsAndCountsEveryBadSector)
{
    const Sector good = bus_sector(0x05, 0x8000, {0x42});
    Sector crc_low_first = good;
    std::swap(crc_low_first[510], crc_low_first[511]);
    Bytes partial = batch({good});
    partial.resize(100);
    const ProtocolErrorCase cases[] = {
        {"wrong marker", batch({corrupted(good, 0, 0xA5)}), "FW302"},
        {"payload changed after framing", batch({corrupted(good, 12, 0x43)}), "FW302"},
        {"CRC stored low byte first", batch({crc_low_first}), "FW302"},
        {"unknown command", batch({sector(0x0E, 0x07)}), "FW302"},
        {"unknown group", batch({sector(0x0F, 0x05)}), "FW302"},
        {"write of length 0", batch({bus_sector(0x05, 0x8000, {})}), "FW302"},
        {"program of 481 bytes", batch({sector(0x0E, 0x09, {{8, le16(481)}})}), "FW302"},
        {"piece shorter than a sector", partial, "FW302"},
        {"bus command in the boot loader", batch({good}), "boot"},
        {"erase before begin_update", batch({sector(0xF0, 0xE0, {{3, le32(0x08004000)}})}), "boot"},
        {"checksum of an unaligned block", batch({sector(0xF0, 0xE2, {{3, le32(0x08004001)}})}), "boot"},
        {"begin_update in the application", batch({sector(0xF0, 0x0A)}), "FW302"},
    };
    for (const ProtocolErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture f(false, sim::expand_firmware_name(c.firmware));
        Bytes bytes = c.batch;
        const Sector after = bus_sector(0x08, 0x0123, {0x99});
        const bool boot = std::string(c.firmware) == "boot";
        if (!boot && bytes.size() % 512 == 0)
            bytes.insert(bytes.end(), after.begin(), after.end());
        f.model.execute_batch(bytes.data(), bytes.size());
        EXPECT_EQ(f.model.counters().protocol_errors, 1u);
        const std::vector<BusCycle> expected =
            (boot || bytes.size() % 512 != 0)
                ? std::vector<BusCycle>{}
                : std::vector<BusCycle>{{BusCycle::PpuWrite, 0x0123, 0x99, false}};
        EXPECT_EQ(f.board.cycles, expected) << describe(f.board.cycles);
    }
}

TEST(DeviceModel, CountsBatchesAndIntactSectorsPerCommand)
{
    ModelFixture f;
    f.run({bus_sector(0x05, 0x8000, {1}), bus_sector(0x05, 0x8001, {2}), sector(0x0E, 0x01)});
    f.run({});
    f.run({corrupted(bus_sector(0x08, 0, {1}), 0, 0)});
    const sim::Counters& c = f.model.counters();
    EXPECT_EQ(c.batches, 3u);
    EXPECT_EQ(c.sectors, (std::map<uint16_t, uint64_t>{{0x0E05, 2}, {0x0E01, 1}}));
    EXPECT_EQ(c.protocol_errors, 1u);
}

// write_cpu reaches only the board's registers; write_cpu_flash drives the
// PRG flash's /WE too; write_ppu goes to the PPU bus. Order is kept.
TEST(DeviceModel, ListWritesReachTheirBusInOrder)
{
    ModelFixture f;
    f.run({bus_sector(0x05, 0x8000, {0x01}), bus_sector(0x06, 0xD555, {0xAA}),
           bus_sector(0x08, 0x1FFF, {0x7E})});
    const std::vector<BusCycle> expected = {
        {BusCycle::CpuWrite, 0x8000, 0x01, false},
        {BusCycle::CpuWrite, 0xD555, 0xAA, true},
        {BusCycle::PpuWrite, 0x1FFF, 0x7E, false},
    };
    EXPECT_EQ(f.board.cycles, expected) << describe(f.board.cycles);
    EXPECT_EQ(f.model.counters().protocol_errors, 0u);
}

Sector with_byte(Sector s, size_t at, uint8_t value)
{
    s[at] = value;
    const uint16_t crc = crc16_sector(s.data());
    s[510] = uint8_t(crc >> 8);
    s[511] = uint8_t(crc);
    return s;
}

Bytes filled(size_t length, uint8_t first)
{
    Bytes out(length);
    for (size_t i = 0; i < length; ++i)
        out[i] = uint8_t(first + i) | 1;  // never 0, so every used byte is used
    return out;
}

struct FormCase {
    const char* name;
    const char* firmware;
    std::vector<Sector> setup;  // run first, in both fixtures
    Sector sector;              // as the host builds it, every field filled
    size_t at;                  // the byte that a faulty host sets
    uint8_t value;
    const char* kind;
};

// A sector that the host would never build so: a non-zero byte where the
// command uses none, or a value it never sends. The device still does what
// it does with the well-formed sector, so a correct host sees nothing
// change; the model only counts it. Each well-formed sector, every field
// filled to its edge, counts nothing.
TEST(DeviceModel, SectorsTheHostWouldNotBuildRunAsTheyWouldAndCount)
{
    const Sector begin_update = sector(0xF0, 0x0A);
    const FormCase cases[] = {
        {"init: the byte after the flag",
         "FW302",
         {},
         sector(0x0E, 0x01, {{3, {1}}}),
         4,
         0x01,
         "unused_bytes"},
        {"init: a flag neither 0 nor 1", "FW302", {}, sector(0x0E, 0x01), 3, 0x02, "bad_value"},
        {"write_cpu: the upper half of the address field",
         "FW302",
         {},
         bus_sector(0x05, 0xFFFF, {0xFF}),
         6,
         0x01,
         "unused_bytes"},
        {"write_cpu_flash: the byte after the value",
         "FW302",
         {},
         bus_sector(0x06, 0xD555, {0xAA}),
         13,
         0x7F,
         "unused_bytes"},
        {"write_ppu: the upper half of the length field",
         "FW302",
         {},
         bus_sector(0x08, 0x1FFF, {0x7E}),
         10,
         0x01,
         "unused_bytes"},
        {"write_cpu: the last byte before the CRC",
         "FW302",
         {},
         bus_sector(0x05, 0x8000, {0x01}),
         509,
         0x80,
         "unused_bytes"},
        {"program_prg: after a 3-byte chunk's cipher block",
         "FW302",
         {},
         sector(0x0E, 0x09, {{4, le16(0x8000)}, {8, le16(3)}, {12, filled(8, 0x20)}}),
         20,
         0x01,
         "unused_bytes"},
        {"program_chr: after a whole chunk",
         "FW302",
         {},
         sector(0x0E, 0x0A, {{4, le16(0x0000)}, {8, le16(480)}, {12, filled(480, 0)}}),
         492,
         0x01,
         "unused_bytes"},
        {"configure_flash: between two values",
         "FW302",
         {},
         sector(0x0E, 0x0B, {{12, le16(0xFFFF)}, {16, le16(0xFFFF)}, {20, le16(0xFFFF)}, {24, le16(0xFFFF)}}),
         14,
         0x01,
         "unused_bytes"},
        {"read_key: a parameter it has none of", "FW302", {}, sector(0xF0, 0x04), 3, 0x01, "unused_bytes"},
        {"write_mode: after the mode word",
         "FW302",
         {},
         sector(0xF0, 0x07, {{3, filled(4, 0x40)}}),
         7,
         0x01,
         "unused_bytes"},
        {"save_version: after 16 bytes of text",
         "FW302",
         {},
         sector(0xF0, 0x09, {{3, filled(16, 0x41)}}),
         19,
         0x01,
         "unused_bytes"},
        {"read_block_checksum: after the address",
         "boot",
         {},
         sector(0xF0, 0xE2, {{3, le32(0x08004000)}}),
         7,
         0x01,
         "unused_bytes"},
        {"program_firmware: between length and chunk",
         "boot",
         {begin_update},
         sector(0xF0, 0xE4, {{3, le32(0x08004000)}, {7, le16(472)}, {12, filled(472, 0)}}),
         9,
         0x01,
         "unused_bytes"},
        {"program_firmware: after the chunk",
         "boot",
         {begin_update},
         sector(0xF0, 0xE4, {{3, le32(0x08004000)}, {7, le16(80)}, {12, filled(80, 0)}}),
         92,
         0x01,
         "unused_bytes"},
        {"restart_device: the last byte before the CRC",
         "FW302",
         {},
         sector(0xF0, 0xFF),
         509,
         0x01,
         "unused_bytes"},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string firmware = sim::expand_firmware_name(c.firmware);
        ModelFixture good(false, firmware, fixed_key_source);
        ModelFixture bad(false, firmware, fixed_key_source);
        good.run(c.setup);
        bad.run(c.setup);
        good.run({c.sector});
        bad.run({with_byte(c.sector, c.at, c.value)});
        EXPECT_EQ(good.model.counters().protocol_errors, 0u) << good.model.counters().first_protocol_error;
        EXPECT_EQ(bad.model.counters().protocol_errors, 1u);
        EXPECT_EQ(bad.model.counters().protocol_errors_by_kind,
                  (std::map<std::string, uint64_t>{{c.kind, 1}}));
        EXPECT_EQ(bad.board.cycles, good.board.cycles) << describe(bad.board.cycles);
        EXPECT_EQ(bad.driver(0, 32), good.driver(0, 32));
        EXPECT_EQ(bad.model.old_adapter(), good.model.old_adapter());
        EXPECT_EQ(bad.model.firmware().mode_word(), good.model.firmware().mode_word());
        EXPECT_EQ(bad.model.firmware().saved_version(), good.model.firmware().saved_version());
        EXPECT_EQ(bad.model.firmware().flash().block_checksum(0),
                  good.model.firmware().flash().block_checksum(0));
        EXPECT_EQ(bad.model.counters().sectors, good.model.counters().sectors);
    }
}

// The host writes one byte per sector. A longer run still reaches
// consecutive addresses, and counts; a run of none does nothing.
TEST(DeviceModel, WriteLengthOtherThanOneCounts)
{
    ModelFixture f;
    f.run({bus_sector(0x05, 0x6000, {0x10, 0x11}), bus_sector(0x08, 0x0100, {}),
           bus_sector(0x06, 0x8000, {1})});
    const std::vector<BusCycle> expected = {
        {BusCycle::CpuWrite, 0x6000, 0x10, false},
        {BusCycle::CpuWrite, 0x6001, 0x11, false},
        {BusCycle::CpuWrite, 0x8000, 0x01, true},
    };
    EXPECT_EQ(f.board.cycles, expected) << describe(f.board.cycles);
    EXPECT_EQ(f.model.counters().protocol_errors, 2u);
    EXPECT_EQ(f.model.counters().protocol_errors_by_kind,
              (std::map<std::string, uint64_t>{{"write_length", 2}}));
    EXPECT_EQ(f.model.counters().first_protocol_error,
              "batch 1, sector 1, command 0E05: write length 2, not 1");
}

// The counters tell a failing test where to look: how many of each kind,
// and the first error with its batch, sector, command and byte.
TEST(DeviceModel, FirstProtocolErrorIsReportedWithWhereAndWhat)
{
    ModelFixture f;
    f.run({bus_sector(0x05, 0x8000, {1})});
    f.run({bus_sector(0x05, 0x8000, {1}), with_byte(bus_sector(0x05, 0x8001, {2}), 13, 0x7F),
           corrupted(bus_sector(0x05, 0x8002, {3}), 0, 0xA5)});
    const sim::Counters& c = f.model.counters();
    EXPECT_EQ(
        c.first_protocol_error,
        "batch 2, sector 2, command 0E05: byte 13 is 0x7F, but the command uses only bytes 4-5, 8-9 and 12");
    const std::string json = sim::counters_json(c, true);
    EXPECT_NE(json.find("\"protocol_errors\": 2,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"protocol_errors_by_kind\": {\"frame\": 1, \"unused_bytes\": 1},"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"first_protocol_error\": \"batch 2, sector 2, command 0E05: byte 13"),
              std::string::npos)
        << json;
    EXPECT_EQ(sim::protocol_error_summary(c),
              "2 protocol errors (frame: 1, unused_bytes: 1); the first: " + c.first_protocol_error);
    EXPECT_EQ(sim::protocol_error_summary(ModelFixture().model.counters()), "");
}

// The host enciphers bytes 12-19 with the key read_key handed out; the board
// must see the plain bytes, also in a chunk shorter than the cipher block.
Sector enciphered_program(uint8_t code, uint16_t address, const Bytes& chunk, const Bytes& key)
{
    set_flash_key(key.data());
    Bytes payload(480, 0);
    std::copy(chunk.begin(), chunk.end(), payload.begin());
    encipher_blocks(payload.data(), 8);
    payload.resize(std::max<size_t>(chunk.size(), 8));
    Sector s = sector(0x0E, code, {{4, le16(address)}, {8, le16(uint32_t(chunk.size()))}, {12, payload}});
    return s;
}

TEST(DeviceModel, ProgramDeciphersWithTheHandedOutKeyAndRunsTheByteProgramCycles)
{
    ModelFixture f;
    const Bytes key = f.flash_key();
    const Bytes chunk = {0xA1, 0xB2, 0xC3};
    f.run(
        {sector(0x0E, 0x0B, {{12, le16(0x9555)}, {16, le16(0xAAAA)}, {20, le16(0x1555)}, {24, le16(0x0AAA)}}),
         enciphered_program(0x09, 0xFFFE, chunk, key), enciphered_program(0x0A, 0x0100, {0x5A}, key)});
    std::vector<BusCycle> expected;
    for (int i = 0; i < 3; ++i) {
        const uint16_t at = uint16_t(0xFFFE + i);  // wraps at the top of the bus
        for (BusCycle c : std::vector<BusCycle>{{BusCycle::CpuWrite, 0x9555, 0xAA, true},
                                                {BusCycle::CpuWrite, 0xAAAA, 0x55, true},
                                                {BusCycle::CpuWrite, 0x9555, 0xA0, true},
                                                {BusCycle::CpuWrite, at, chunk[i], true}})
            expected.push_back(c);
    }
    for (BusCycle c : std::vector<BusCycle>{{BusCycle::PpuWrite, 0x1555, 0xAA, false},
                                            {BusCycle::PpuWrite, 0x0AAA, 0x55, false},
                                            {BusCycle::PpuWrite, 0x1555, 0xA0, false},
                                            {BusCycle::PpuWrite, 0x0100, 0x5A, false}})
        expected.push_back(c);
    EXPECT_EQ(f.board.cycles, expected) << describe(f.board.cycles);
    EXPECT_EQ(f.model.counters().prg_bytes_programmed, 3u);
    EXPECT_EQ(f.model.counters().chr_bytes_programmed, 1u);
    EXPECT_EQ(f.model.counters().protocol_errors, 0u);
}

// Every CPU write cycle below $8000 counts, from a plain write and from the
// unlock cycles of a program whose addresses lie there; PPU writes and CPU
// writes from $8000 up do not.
TEST(DeviceModel, CountsCpuWritesBelow8000)
{
    ModelFixture f;
    const Bytes key = f.flash_key();
    f.run({bus_sector(0x05, 0x6000, {1}), bus_sector(0x05, 0x7FFF, {2}), bus_sector(0x05, 0x8000, {3}),
           bus_sector(0x06, 0x4020, {4}), bus_sector(0x08, 0x0000, {5})});
    EXPECT_EQ(f.model.counters().cpu_writes_below_8000, 3u);
    f.run(
        {sector(0x0E, 0x0B, {{12, le16(0x5555)}, {16, le16(0xAAAA)}, {20, le16(0x1555)}, {24, le16(0x0AAA)}}),
         enciphered_program(0x09, 0x8000, {0x11}, key)});
    // 0xAA and 0xA0 at $5555; $AAAA and the data cycle at $8000 are above.
    EXPECT_EQ(f.model.counters().cpu_writes_below_8000, 5u);
    EXPECT_NE(sim::counters_json(f.model.counters(), false).find("\"cpu_writes_below_8000\": 5"),
              std::string::npos);
}

TEST(DeviceModel, RewritableBoardGetsTheConfigurationAndPlainBytes)
{
    ModelFixture f(true);
    const Bytes key = f.flash_key();
    Bytes chunk(480);
    for (size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = uint8_t(i * 7);
    f.run(
        {sector(0x0E, 0x0B, {{12, le16(0x8AAA)}, {16, le16(0x8555)}, {20, le16(0x0AAA)}, {24, le16(0x0555)}}),
         enciphered_program(0x09, 0x8000, chunk, key)});
    ASSERT_EQ(f.board.cycles.size(), 4 + chunk.size());
    EXPECT_EQ(f.board.cycles[0], (BusCycle{BusCycle::Configure, 0x8AAA, 0, false}));
    EXPECT_EQ(f.board.cycles[3], (BusCycle{BusCycle::Configure, 0x0555, 0, false}));
    for (size_t i = 0; i < chunk.size(); ++i)
        ASSERT_EQ(f.board.cycles[4 + i],
                  (BusCycle{BusCycle::ProgramPrg, uint16_t(0x8000 + i), chunk[i], true}))
            << "byte " << i;
}

// A key from an earlier session no longer deciphers: restart hands out a new one.
TEST(DeviceModel, RestartHandsOutAFreshKey)
{
    ModelFixture f(true);
    const Bytes first = f.flash_key();
    EXPECT_EQ(f.flash_key(), first);
    f.run({sector(0xF0, 0xFF)});
    const Bytes second = f.flash_key();
    EXPECT_NE(second, first);
    f.run({enciphered_program(0x09, 0x8000, {1, 2, 3, 4, 5, 6, 7, 8}, first)});
    ASSERT_EQ(f.board.cycles.size(), 8u);
    EXPECT_NE(f.board.cycles[0].value, 1);
}

TEST(DeviceModel, DriverFileHoldsReplyVersionAndIdentification)
{
    ModelFixture f;
    EXPECT_EQ(f.driver(0x2000, 20), Bytes({'N', 'E', 'S', '_', 'P', 'C', 'B', '0', '2', '_',
                                           'F', 'W', '3', '0', '2', 0,   0,   0,   0,   0}));
    const Bytes id = f.driver(0x8000, 1024);
    ASSERT_EQ(id.size(), 1024u);
    EXPECT_EQ(std::string(id.begin(), id.begin() + 14), "KESTREL-DEVSIM");
    f.run({sector(0xF0, 0x06)});
    EXPECT_EQ(f.driver(0, 16), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A command without a reply leaves nothing of the last one behind.
    f.run({bus_sector(0x05, 0x8000, {0})});
    EXPECT_EQ(f.driver(0, 4), Bytes(4, 0));
    // Like a file: short at the end, nothing past it.
    EXPECT_EQ(f.driver(0x8000 + 1000, 1024).size(), 24u);
    EXPECT_EQ(f.driver(0x8400, 1024).size(), 0u);
}

TEST(DeviceModel, DumpFileReadsThePpuBelow0x4000AndTheCpuAbove)
{
    ModelFixture f;
    Bytes out(0x40);
    ASSERT_EQ(f.model.read_dump_file(0x3FE0, out.data(), out.size()), out.size());
    for (uint16_t i = 0; i < 0x20; ++i)
        EXPECT_EQ(out[i], recorded_ppu_value(uint16_t(0x3FE0 + i)));
    for (uint16_t i = 0x20; i < 0x40; ++i)
        EXPECT_EQ(out[i], 0x40) << "the console's registers read as open bus";
    ASSERT_EQ(f.model.read_dump_file(0xE000, out.data(), out.size()), out.size());
    EXPECT_EQ(out[5], recorded_cpu_value(0xE005));
    EXPECT_EQ(f.model.read_dump_file(0xFFF0, out.data(), out.size()), 0x10u);
    EXPECT_EQ(f.model.read_dump_file(0x10000, out.data(), out.size()), 0u);
}

}  // namespace
