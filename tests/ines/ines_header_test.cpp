#include "ines/ines_header.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::array<uint8_t, ines::kHeaderSize>;

Bytes header(std::initializer_list<uint8_t> first)
{
    Bytes bytes{};
    std::copy(first.begin(), first.end(), bytes.begin());
    return bytes;
}

Bytes dumperTextHeader()
{
    // iNES 1.0 with mapper 2 in byte 6 and an old writer's name over 7-15.
    Bytes bytes = header({'N', 'E', 'S', 0x1A, 8, 0, 0x21});
    std::memcpy(bytes.data() + 7, "DiskDude!", 9);
    return bytes;
}

constexpr ines::ReadPolicy kRefuseAlways{ines::ExponentSizes::Refuse, ines::MapperHighNibble::Always};
constexpr ines::ReadPolicy kAcceptAlways{ines::ExponentSizes::Accept, ines::MapperHighNibble::Always};
constexpr ines::ReadPolicy kRefuseDumper{ines::ExponentSizes::Refuse,
                                         ines::MapperHighNibble::UnlessDumperText};
constexpr ines::ReadPolicy kAcceptKnown{ines::ExponentSizes::Accept,
                                        ines::MapperHighNibble::OnlyInKnownLayout};

struct HeaderCase {
    const char* what;
    Bytes bytes;
    int64_t length;
    ines::ReadPolicy policy;
    ines::HeaderFault fault;
    int mapper;
    int submapper;
    int64_t prg;
    int64_t chr;
    int64_t trainer;
    ines::Mirroring mirroring;
    bool battery;
};

using F = ines::HeaderFault;
using M = ines::Mirroring;

const HeaderCase kCases[] = {
    {"iNES 1.0, mapper from both nibbles", header({'N', 'E', 'S', 0x1A, 2, 1, 0x40, 0x40}), 16, kRefuseAlways,
     F::None, 0x44, 0, 32768, 8192, 0, M::Horizontal, false},
    {"vertical, battery and trainer", header({'N', 'E', 'S', 0x1A, 1, 1, 0x07}), 16, kRefuseAlways, F::None,
     0, 0, 16384, 8192, 512, M::Vertical, true},
    {"four-screen wins over the vertical bit", header({'N', 'E', 'S', 0x1A, 1, 0, 0x09}), 16, kRefuseAlways,
     F::None, 0, 0, 16384, 0, 0, M::FourScreen, false},
    {"NES 2.0 mapper past 255, submapper, high size nibbles",
     header({'N', 'E', 'S', 0x1A, 0x00, 0x00, 0xC0, 0x08, 0x51, 0x21}), 16, kRefuseAlways, F::None, 0x10C, 5,
     256 * 16384, 512 * 8192, 0, M::Horizontal, false},
    {"iNES 1.0 ignores byte 8 and 9", header({'N', 'E', 'S', 0x1A, 1, 1, 0x00, 0x00, 0x51, 0x21}), 16,
     kRefuseAlways, F::None, 0, 0, 16384, 8192, 0, M::Horizontal, false},
    {"exponent PRG refused", header({'N', 'E', 'S', 0x1A, 0x3D, 1, 0, 0x08, 0, 0x0F}), 16, kRefuseAlways,
     F::ExponentSize, 0, 0, -2, -2, 0, M::Horizontal, false},
    {"exponent PRG accepted: 2^15 * 3", header({'N', 'E', 'S', 0x1A, 0x3D, 1, 0, 0x08, 0, 0x0F}), 16,
     kAcceptAlways, F::None, 0, 0, 98304, 8192, 0, M::Horizontal, false},
    {"exponent CHR accepted: 2^13 * 1", header({'N', 'E', 'S', 0x1A, 1, 0x34, 0, 0x08, 0, 0xF0}), 16,
     kAcceptAlways, F::None, 0, 0, 16384, 8192, 0, M::Horizontal, false},
    {"exponent past 2^40", header({'N', 'E', 'S', 0x1A, 1, 0xA4, 0, 0x08, 0, 0xF0}), 16, kAcceptAlways,
     F::PastLargestSize, 0, 0, 16384, -1, 0, M::Horizontal, false},
    {"exponent 2^40 itself", header({'N', 'E', 'S', 0x1A, 0xA0, 0, 0, 0x08, 0, 0x0F}), 16, kAcceptAlways,
     F::None, 0, 0, int64_t{1} << 40, 0, 0, M::Horizontal, false},
    {"refusing exponents comes before the 2^40 bound",
     header({'N', 'E', 'S', 0x1A, 0, 0xFF, 0, 0x08, 0, 0xF0}), 16, kRefuseAlways, F::ExponentSize, 0, 0, 0,
     -1, 0, M::Horizontal, false},
    {"no PRG", header({'N', 'E', 'S', 0x1A, 0, 1, 0x10}), 16, kRefuseAlways, F::NoPrg, 1, 0, 0, 8192, 0,
     M::Horizontal, false},
    {"too short", header({'N', 'E', 'S', 0x1A, 1, 1}), 15, kAcceptAlways, F::NotInes, -2, -2, -2, -2, -2,
     M::Horizontal, false},
    {"no signature", header({'N', 'E', 'S', 0x1B, 1, 1}), 16, kAcceptAlways, F::NotInes, -2, -2, -2, -2, -2,
     M::Horizontal, false},
    {"dumper text taken at its word", dumperTextHeader(), 16, kAcceptAlways, F::None, 0x42, 0, 8 * 16384, 0,
     0, M::Vertical, false},
    {"dumper text recognised", dumperTextHeader(), 16, kRefuseDumper, F::None, 2, 0, 8 * 16384, 0, 0,
     M::Vertical, false},
    {"dumper text is no known layout", dumperTextHeader(), 16, kAcceptKnown, F::None, 2, 0, 8 * 16384, 0, 0,
     M::Vertical, false},
    {"other text in bytes 12-15",
     header({'N', 'E', 'S', 0x1A, 1, 1, 0x10, 0x30, 0, 0, 0, 0, 'T', 'E', 'X', 'T'}), 16, kAcceptKnown,
     F::None, 1, 0, 16384, 8192, 0, M::Horizontal, false},
    {"layout bits 01 are text", header({'N', 'E', 'S', 0x1A, 1, 1, 0x10, 0x34}), 16, kAcceptKnown, F::None, 1,
     0, 16384, 8192, 0, M::Horizontal, false},
    {"NES 2.0 tail holds fields, not text",
     header({'N', 'E', 'S', 0x1A, 1, 1, 0x10, 0x38, 0, 0, 0, 0, 1, 2, 3, 4}), 16, kAcceptKnown, F::None, 0x31,
     0, 16384, 8192, 0, M::Horizontal, false},
};

TEST(InesHeader, ReadsEachHeaderUnderItsPolicy)
{
    for (const HeaderCase& c : kCases) {
        SCOPED_TRACE(c.what);
        ines::Header read;
        read.mapper = -2;
        read.submapper = -2;
        read.prg.bytes = -2;
        read.chr.bytes = -2;
        read.trainerSize = -2;
        EXPECT_EQ(ines::read_header(c.bytes.data(), c.length, c.policy, read), c.fault);
        EXPECT_EQ(read.mapper, c.mapper);
        EXPECT_EQ(read.submapper, c.submapper);
        if (c.fault == F::NotInes)
            continue;  // nothing is read
        if (c.prg != -2) {
            EXPECT_EQ(read.prg.bytes, c.prg);
        }
        if (c.chr != -2) {
            EXPECT_EQ(read.chr.bytes, c.chr);
        }
        EXPECT_EQ(read.trainerSize, c.trainer);
        EXPECT_EQ(read.mirroring, c.mirroring);
        EXPECT_EQ(read.battery, c.battery);
        EXPECT_EQ(ines::mapper_of(c.bytes.data(), c.policy.highNibble), c.mapper);
    }
}

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        out.push_back(field);
    return out;
}

std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real files, against the fields that their manifest lists (its
// columns: file, source, path, licence, mapper, PRG, CHR, battery, trainer,
// SHA-1, NES 2.0, submapper, mirroring, PRG RAM, PRG NVRAM, CHR RAM, ...). Every file must read the same
// under every policy, since none of them uses the exponent form or text.
TEST(InesHeader, ReadsTheSharedRomsAsTheirManifestSays)
{
    std::ifstream manifest(std::string(KESTREL_TEST_ROMS) + "/MANIFEST.tsv");
    ASSERT_TRUE(manifest) << "test ROMs not found in " << KESTREL_TEST_ROMS;
    std::string line;
    std::getline(manifest, line);
    int files = 0;
    while (std::getline(manifest, line)) {
        const std::vector<std::string> f = fields(line);
        ASSERT_GE(f.size(), 16u) << line;
        SCOPED_TRACE(f[0]);
        const std::vector<uint8_t> image = readFile(std::string(KESTREL_TEST_ROMS) + "/" + f[0]);
        ASSERT_GE(image.size(), 16u);
        for (const ines::ReadPolicy& policy : {kRefuseAlways, kAcceptAlways, kRefuseDumper, kAcceptKnown}) {
            ines::Header read;
            ASSERT_EQ(ines::read_header(image.data(), int64_t(image.size()), policy, read), F::None);
            EXPECT_EQ(read.mapper, std::stoi(f[4]));
            EXPECT_EQ(read.prg.bytes, std::stoll(f[5]));
            EXPECT_EQ(read.chr.bytes, std::stoll(f[6]));
            EXPECT_EQ(read.battery, f[7] == "1");
            EXPECT_EQ(read.trainerSize, f[8] == "1" ? 512 : 0);
            EXPECT_EQ(read.nes2, f[10] == "1");
            EXPECT_EQ(read.submapper, f[11].empty() ? 0 : std::stoi(f[11]));
            EXPECT_EQ(read.mirroring, f[12] == "V"   ? M::Vertical
                                      : f[12] == "4" ? M::FourScreen
                                                     : M::Horizontal);
            // A file may hold more than its header says (one does, on
            // purpose), never less.
            EXPECT_LE(read.imageSize(), int64_t(image.size()));
            // RAM sizes are NES 2.0 fields; the manifest gives iNES 1.0's
            // byte 8 as well, which the module leaves alone.
            if (read.nes2) {
                EXPECT_EQ(read.ram.prgRam, std::stoi("0" + f[13]));
                EXPECT_EQ(read.ram.prgNvram, std::stoi("0" + f[14]));
                EXPECT_EQ(read.ram.chrRam, std::stoi("0" + f[15]));
            }
        }
        ++files;
    }
    EXPECT_GE(files, 10);
}

// What is written reads back as it was given, under the strictest policy.
TEST(InesHeader, WrittenHeadersReadBack)
{
    struct WriteCase {
        int64_t prg;
        int64_t chr;
        int mapper;
        M mirroring;
        bool nes2;
        ines::Nes2Extras extras;
    };
    const WriteCase cases[] = {
        {32768, 8192, 0, M::Horizontal, false, {}},
        {131072, 0, 0xFF, M::Vertical, false, {}},
        {16384, 8192, 66, M::FourScreen, false, {}},
        {256 * 16384, 512 * 8192, 0x10C, M::Vertical, true, {0, 8192, true, 5}},
        {32 << 20, 0, 268, M::Horizontal, true, {8192, 0, false, 15}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.mapper);
        Bytes bytes;
        bytes.fill(0xEE);
        if (c.nes2)
            ines::write_nes2_header(bytes.data(), c.prg, c.chr, c.mapper, c.mirroring, c.extras);
        else
            ines::write_ines_header(bytes.data(), c.prg, c.chr, c.mapper, c.mirroring);
        ines::Header read;
        ASSERT_EQ(ines::read_header(bytes.data(), 16, kRefuseDumper, read), F::None);
        EXPECT_EQ(read.nes2, c.nes2);
        EXPECT_EQ(read.prg.bytes, c.prg);
        EXPECT_EQ(read.chr.bytes, c.chr);
        EXPECT_EQ(read.mapper, c.mapper);
        EXPECT_EQ(read.mirroring, c.mirroring);
        EXPECT_EQ(read.battery, c.extras.battery);
        EXPECT_EQ(read.submapper, c.extras.submapper);
        EXPECT_EQ(read.trainerSize, 0);
        EXPECT_EQ(read.ram.prgRam, c.nes2 ? c.extras.prgRamSize : 0);
        EXPECT_EQ(read.ram.prgNvram, c.nes2 ? c.extras.prgNvramSize : 0);
        // NES 2.0 says 8 KiB of CHR RAM where there is no CHR ROM.
        EXPECT_EQ(read.ram.chrRam, c.nes2 && c.chr == 0 ? 8192 : 0);
        EXPECT_EQ(read.ram.chrNvram, 0);
        // Bytes past the fields are cleared, so that old readers find no text.
        if (!c.nes2) {
            for (int i = 8; i < 16; ++i)
                EXPECT_EQ(bytes[size_t(i)], 0) << "byte " << i;
        }
    }
}

// Sizes that no unit count gives (the 8 KiB PRG of the first NROM games)
// go in the exponent form; the unit counts of a larger area stay as they are.
TEST(InesHeaderWrite, SizesBelowAUnitTakeTheExponentForm)
{
    const struct {
        int64_t prg, chr;
        uint8_t byte4, byte5, byte9;
    } cases[] = {
        {8192, 8192, 0x34, 0x01, 0x0F},
        {24576, 0, 0x35, 0x00, 0x0F},
        {32768, 4096, 0x02, 0x30, 0xF0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prg);
        Bytes bytes;
        ines::write_nes2_header(bytes.data(), c.prg, c.chr, 0, M::Horizontal, {});
        EXPECT_EQ(bytes[4], c.byte4);
        EXPECT_EQ(bytes[5], c.byte5);
        EXPECT_EQ(bytes[9], c.byte9);
        ines::Header read;
        ASSERT_EQ(ines::read_header(bytes.data(), 16, kAcceptAlways, read), F::None);
        EXPECT_EQ(read.prg.bytes, c.prg);
        EXPECT_EQ(read.chr.bytes, c.chr);
    }
}

}  // namespace
