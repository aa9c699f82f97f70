// Catalogue rows dumped without options on the simulated device: for each,
// a cartridge is made whose $E000 block has the row's key and whose whole
// ROM has the row's checksum, and the dump must be the reference file (the
// row's header, then the ROM) byte for byte. The rows are drawn with a fixed
// seed from the converted table, among battery rows, NES 2.0 rows with a
// submapper and rows whose key other rows share.
#include "cli_process.h"
#include "tests/support/simulated_device.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kestrel_test::SimulatedDevice;
using namespace cli_test;

struct Row {
    std::string title;
    int mirroring = 0;
    uint32_t prgSize = 0;
    uint32_t chrSize = 0;
    uint32_t key = 0;
    int mapper = 0;
    bool battery = false;
    uint32_t romCrc = 0;
    Bytes header;
};

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    return fields;
}

std::vector<Row> readRows(const std::string& path)
{
    std::ifstream in(path);
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line);
        if (f.size() < 15)
            continue;
        Row row;
        row.title = f[0];
        row.mirroring = std::stoi(f[5]);
        row.prgSize = static_cast<uint32_t>(std::stoul(f[7]));
        row.chrSize = static_cast<uint32_t>(std::stoul(f[9]));
        row.key = static_cast<uint32_t>(std::stoul(f[10], nullptr, 16));
        row.mapper = std::stoi(f[11]);
        row.battery = f[12] == "1";
        row.romCrc = static_cast<uint32_t>(std::stoul(f[13], nullptr, 16));
        const QByteArray header = QByteArray::fromHex(QByteArray::fromStdString(f[14]));
        row.header.assign(header.begin(), header.end());
        rows.push_back(row);
    }
    return rows;
}

// --- CRC-32 with chosen results --------------------------------------------

const std::array<uint32_t, 256>& crcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t v = i;
            for (int bit = 0; bit < 8; ++bit)
                v = (v & 1) ? (v >> 1) ^ 0xEDB88320u : v >> 1;
            t[i] = v;
        }
        return t;
    }();
    return table;
}

// The register after the bytes, before the final inversion.
uint32_t crcRegister(uint32_t reg, const uint8_t* data, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        reg = (reg >> 8) ^ crcTable()[(reg ^ data[i]) & 0xFF];
    return reg;
}

uint32_t crcOf(const uint8_t* data, size_t length)
{
    return crcRegister(0xFFFFFFFFu, data, length) ^ 0xFFFFFFFFu;
}

// Sets the four bytes at `at` so that the CRC-32 of the whole range is
// `target`: the register is run forward to `at` and backward from the end,
// and four steps backwards from the latter meet the former.
void forceCrc(uint8_t* data, size_t length, size_t at, uint32_t target)
{
    const auto& t = crcTable();
    std::array<uint8_t, 256> indexOfTop{};
    for (int i = 0; i < 256; ++i)
        indexOfTop[t[i] >> 24] = static_cast<uint8_t>(i);
    // Backwards over the bytes after the four: r_before from r_after and b.
    uint32_t reg = target ^ 0xFFFFFFFFu;
    for (size_t i = length; i-- > at + 4;) {
        const uint8_t index = indexOfTop[reg >> 24];
        reg = ((reg ^ t[index]) << 8) | static_cast<uint8_t>(index ^ data[i]);
    }
    // The register wanted after the four bytes is `reg`; the indexes of the
    // four steps follow from it alone, and the bytes from the register
    // before them.
    std::array<uint8_t, 4> indexes{};
    uint32_t after = reg;
    for (int step = 3; step >= 0; --step) {
        indexes[static_cast<size_t>(step)] = indexOfTop[after >> 24];
        after = (after ^ t[indexes[static_cast<size_t>(step)]]) << 8;
    }
    uint32_t before = crcRegister(0xFFFFFFFFu, data, at);
    for (size_t step = 0; step < 4; ++step) {
        data[at + step] = static_cast<uint8_t>((before ^ indexes[step]) & 0xFF);
        before = (before >> 8) ^ t[indexes[step]];
    }
}

// --- The rows under test ---------------------------------------------------

// Mappers whose simulated boards power on with the last PRG bank at $E000,
// at the sizes the table's rows of them have.
bool dumpable(const Row& row)
{
    switch (row.mapper) {
    case 0:
        return (row.prgSize == 16384 || row.prgSize == 32768) && row.chrSize == 8192;
    case 1:
        return row.prgSize >= 32768 && row.prgSize <= 262144 && row.chrSize <= 131072;
    case 2:
        return row.prgSize >= 32768 && row.prgSize <= 262144 && row.chrSize == 0;
    case 3:
        return row.prgSize <= 32768 && row.chrSize >= 16384 && row.chrSize <= 32768;
    case 4:
        return row.prgSize >= 32768 && row.prgSize <= 524288 && row.chrSize <= 262144;
    default:
        return false;
    }
}

bool hasSubmapper(const Row& row)
{
    return row.header.size() == 16 && (row.header[7] & 0x0C) == 0x08 && (row.header[8] >> 4) != 0;
}

// The save RAM the row's header names (NVRAM, else PRG-RAM), 8 KiB by
// default.
uint32_t saveBytes(const Row& row)
{
    if (row.header.size() == 16 && (row.header[7] & 0x0C) == 0x08) {
        const int nvram = row.header[10] >> 4;
        const int ram = row.header[10] & 0x0F;
        if (nvram != 0)
            return 64u << nvram;
        if (ram != 0)
            return 64u << ram;
    }
    return 8192;
}

struct Pick {
    std::vector<Row> rows;
    int battery = 0;
    int submapper = 0;
    int sharedKey = 0;
};

// Twenty rows: the dump without options must be able to settle on each, so
// its key's rows agree on mapper, sizes and mirroring, and its whole ROM's
// rows on the header.
Pick pickRows(const std::vector<Row>& all)
{
    std::map<uint32_t, std::vector<const Row*>> byKey;
    std::map<uint32_t, std::vector<const Row*>> byRom;
    for (const Row& row : all) {
        byKey[row.key].push_back(&row);
        byRom[row.romCrc].push_back(&row);
    }
    auto settles = [&](const Row& row) {
        for (const Row* other : byKey[row.key])
            if (other->mapper != row.mapper || other->prgSize != row.prgSize ||
                other->chrSize != row.chrSize || other->mirroring != row.mirroring)
                return false;
        for (const Row* other : byRom[row.romCrc])
            if (other->header != row.header)
                return false;
        return row.header.size() == 16 && (row.chrSize > 0 || row.prgSize > 8192);
    };
    std::vector<const Row*> battery, submapper, shared, plain;
    for (const Row& row : all) {
        if (!dumpable(row) || !settles(row))
            continue;
        if (hasSubmapper(row))
            submapper.push_back(&row);
        else if (row.battery)
            battery.push_back(&row);
        else if (byKey[row.key].size() > 1)
            shared.push_back(&row);
        else
            plain.push_back(&row);
    }
    std::mt19937 random(20270104);
    Pick pick;
    std::set<const Row*> taken;
    auto draw = [&](std::vector<const Row*>& from, int count, int& counter) {
        for (int i = 0; i < count && !from.empty(); ++i) {
            const size_t at = random() % from.size();
            if (taken.insert(from[at]).second) {
                pick.rows.push_back(*from[at]);
                ++counter;
            }
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
        }
    };
    int others = 0;
    draw(battery, 6, pick.battery);
    draw(submapper, 4, pick.submapper);
    draw(shared, 5, pick.sharedKey);
    draw(plain, 20 - static_cast<int>(pick.rows.size()), others);
    return pick;
}

// The ROM of a row: seeded bytes, the last 8 KiB of PRG steered to the key
// and four bytes outside it to the whole checksum.
Bytes romFor(const Row& row, uint32_t seed)
{
    std::mt19937 random(seed);
    Bytes rom(row.prgSize + row.chrSize);
    for (uint8_t& byte : rom)
        byte = static_cast<uint8_t>(random());
    uint8_t* lastBank = rom.data() + row.prgSize - 8192;
    forceCrc(lastBank, 8192, 8192 - 4, row.key);
    const size_t wholeAt = row.chrSize > 0 ? rom.size() - 4 : 0x100;
    forceCrc(rom.data(), rom.size(), wholeAt, row.romCrc);
    return rom;
}

// The simulator's cartridge: an iNES 1.0 header naming the board.
Bytes cartFor(const Row& row, const Bytes& rom)
{
    Bytes cart{'N',
               'E',
               'S',
               0x1A,
               static_cast<uint8_t>(row.prgSize / 16384),
               static_cast<uint8_t>(row.chrSize / 8192),
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0,
               0};
    cart[6] = static_cast<uint8_t>((row.mapper & 0x0F) << 4 | (row.mirroring == 2 ? 1 : 0) |
                                   (row.battery ? 2 : 0) | (row.mirroring == 4 ? 8 : 0));
    cart[7] = static_cast<uint8_t>(row.mapper & 0xF0);
    cart.insert(cart.end(), rom.begin(), rom.end());
    return cart;
}

}  // namespace

TEST(CliReferenceRows, DumpsWithoutOptionsAreTheReferenceFiles)
{
    const Pick pick = pickRows(readRows(std::string(KESTREL_SOURCE_DIR) + "/data/cartridges-crc-list.tsv"));
    ASSERT_EQ(pick.rows.size(), 20u);
    EXPECT_GE(pick.battery, 5);
    EXPECT_GE(pick.submapper, 2);
    EXPECT_GE(pick.sharedKey, 4);
    uint32_t seed = 1;
    for (const Row& row : pick.rows) {
        SCOPED_TRACE(row.title);
        const Bytes rom = romFor(row, seed++);
        ASSERT_EQ(crcOf(rom.data(), rom.size()), row.romCrc);
        ASSERT_EQ(crcOf(rom.data() + row.prgSize - 8192, 8192), row.key);
        SimulatedDevice device;
        const std::string cart = device.folder() + "/cart.nes";
        writeFile(cart, cartFor(row, rom));
        ASSERT_TRUE(device.mount(cart)) << device.error();
        const std::string out = device.folder() + "/dump.nes";
        const CliRun dump = runCli({"dump", QString::fromStdString(out)});
        ASSERT_EQ(dump.exitCode, 0) << dump.out << dump.err;
        Bytes reference = row.header;
        reference.insert(reference.end(), rom.begin(), rom.end());
        EXPECT_TRUE(readFile(out) == reference) << dump.out;
        EXPECT_NE(dump.out.find("Header: the reference header of "), std::string::npos) << dump.out;
    }
}

// read-ram without options takes the mapper and the save's size from the
// row and reads what the cartridge's battery RAM holds.
TEST(CliReferenceRows, ReadRamWithoutOptionsReadsTheSaveOfABatteryRow)
{
    const Pick pick = pickRows(readRows(std::string(KESTREL_SOURCE_DIR) + "/data/cartridges-crc-list.tsv"));
    const Row* battery = nullptr;
    for (const Row& row : pick.rows)
        if (row.battery && saveBytes(row) == 8192 && row.mapper == 1)
            battery = &row;
    ASSERT_NE(battery, nullptr);
    SCOPED_TRACE(battery->title);
    SimulatedDevice device;
    const std::string cart = device.folder() + "/cart.nes";
    writeFile(cart, cartFor(*battery, romFor(*battery, 99)));
    Bytes save(8192);
    std::mt19937 random(5);
    for (uint8_t& byte : save)
        byte = static_cast<uint8_t>(random());
    const std::string sav = device.folder() + "/cart.sav";
    writeFile(sav, save);
    ASSERT_TRUE(device.mount(cart, {"--sav", sav})) << device.error();
    const std::string out = device.folder() + "/read.sav";
    const CliRun read = runCli({"read-ram", QString::fromStdString(out)});
    ASSERT_EQ(read.exitCode, 0) << read.out << read.err;
    EXPECT_NE(read.out.find("Save settings: mapper 1, RAM 8 KB."), std::string::npos) << read.out;
    EXPECT_TRUE(readFile(out) == save);
}
