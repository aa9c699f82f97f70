#include "catalog/crc32.h"
#include "catalog/ines_row.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint8_t> romBytes(const std::string& relative)
{
    return kestrel_test::file_contents<std::vector<std::uint8_t>>(std::string(KESTREL_TEST_ROMS) + "/" + relative);
}

std::vector<std::uint8_t> header(std::uint8_t prgUnits, std::uint8_t chrUnits, std::uint8_t flags6,
                                 std::uint8_t flags7 = 0, std::uint8_t byte8 = 0, std::uint8_t byte9 = 0)
{
    return {'N', 'E', 'S', 0x1A, prgUnits, chrUnits, flags6, flags7, byte8, byte9, 0, 0, 0, 0, 0, 0};
}

bool parse(const std::vector<std::uint8_t>& bytes, std::int64_t fileSize, InesLayout& layout,
           std::string& error)
{
    std::vector<std::uint8_t> padded = bytes;
    padded.resize(16);
    return parseInesHeader(padded.data(), fileSize, layout, error);
}

}  // namespace

// Expected checksums were taken with an independent CRC-32 over the same
// byte ranges.
TEST(InesRow, RowsOfRealImages)
{
    struct Case {
        const char* file;
        std::int32_t mapper, mirroring, prgSize, chrSize;
        std::uint32_t keyCrc, prgCrc, chrCrc;
    };
    const Case cases[] = {
        {"homebrew/falling.nes", 0, 1, 32768, 8192, 0xE1DB89BFu, 0xB304657Eu, 0x893DF74Eu},
        {"homebrew/hello_mmc3.nes", 4, 1, 131072, 131072, 0xB8082D2Du, 0x0DFD828Fu, 0x0FB35A45u},
        {"nes-test-roms/dpcmletterbox.nes", 0, 2, 16384, 8192, 0xFF8A9850u, 0x803C3D63u, 0xEF0B4F9Eu},
        {"nes-audio-tests/db_vrc7.nes", 85, 1, 16384, 0, 0x2AD767EEu, 0x59772CFCu, 0u},  // NES 2.0 header
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<std::uint8_t> image = romBytes(c.file);
        ASSERT_FALSE(image.empty()) << "test ROMs not found in " << KESTREL_TEST_ROMS;
        InesLayout layout;
        std::string error;
        ASSERT_TRUE(parseInesHeader(image.data(), std::int64_t(image.size()), layout, error)) << error;
        const CartridgeRow row = catalogueRowFromImage(image.data(), layout, "Title");
        EXPECT_EQ(row.mapper, c.mapper);
        EXPECT_EQ(row.mirroring, c.mirroring);
        EXPECT_EQ(row.prgSize, c.prgSize);
        EXPECT_EQ(row.chrSize, c.chrSize);
        EXPECT_EQ(row.keyCrc, c.keyCrc);
        EXPECT_EQ(row.prgCrc, c.prgCrc);
        EXPECT_EQ(row.chrCrc, c.chrCrc);
        EXPECT_EQ(row.year, "19??");
        EXPECT_EQ(row.publisher, ">");
        EXPECT_EQ(row.board, "");
    }
}

// The key is the last 8 KiB of PRG, so a trainer before PRG must be skipped.
TEST(InesRow, TrainerIsNotPartOfPrg)
{
    std::vector<std::uint8_t> image = header(1, 0, 0x04 | 0x08);
    image.resize(16 + 512, 0xEE);
    for (int i = 0; i < 16384; ++i)
        image.push_back(static_cast<std::uint8_t>(i >> 8));
    InesLayout layout;
    std::string error;
    ASSERT_TRUE(parseInesHeader(image.data(), std::int64_t(image.size()), layout, error)) << error;
    const CartridgeRow row = catalogueRowFromImage(image.data(), layout, "Title");
    EXPECT_EQ(row.prgCrc, crc32(image.data() + 16 + 512, 16384));
    EXPECT_EQ(row.keyCrc, crc32(image.data() + 16 + 512 + 8192, 8192));
    EXPECT_EQ(row.mirroring, 4);
}

TEST(InesRow, RefusesWhatCannotBeACatalogueRow)
{
    struct Case {
        const char* what;
        std::vector<std::uint8_t> header;
        std::int64_t fileSize;
        const char* errorPart;
    };
    const Case cases[] = {
        {"text file", {'h', 'e', 'l', 'l', 'o'}, 5, "not an iNES image"},
        {"magic only", {'N', 'E', 'S', 0x1A}, 4, "not an iNES image"},
        {"trailing bytes", header(1, 1, 0), 16 + 16384 + 8192 + 4096,
         "implies 24592 bytes, but the file has 28688"},
        {"truncated", header(2, 0, 0), 16 + 16384, "implies 32784 bytes"},
        {"no PRG", header(0, 1, 0), 16 + 8192, "no PRG ROM"},
        {"NES 2.0 exponent size", header(1, 0, 0, 0x08, 0, 0x0F), 16 + 16384, "exponent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InesLayout layout;
        layout.mapper = 99;
        std::string error;
        EXPECT_FALSE(parse(c.header, c.fileSize, layout, error));
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(layout.mapper, 99);
    }
}

// A catalogue row keeps a mapper past 255: NES 2.0 puts bits 8-11 in byte 8.
TEST(InesRow, KeepsNes2MappersPast255)
{
    InesLayout layout;
    std::string error;
    ASSERT_TRUE(parse(header(1, 0, 0xC0, 0x08, 0x01), 16 + 16384, layout, error)) << error;
    EXPECT_EQ(layout.mapper, 268);
}

TEST(InesRow, Nes2SizesUseTheirHighBits)
{
    InesLayout layout;
    std::string error;
    ASSERT_TRUE(parse(header(0, 0, 0, 0x08, 0, 0x11), 16 + 256 * 16384 + 256 * 8192, layout, error)) << error;
    EXPECT_EQ(layout.prgSize, 256 * 16384);
    EXPECT_EQ(layout.chrSize, 256 * 8192);
}

TEST(InesRow, TitleComesFromTheFileName)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/roms/Super Mario Bros. (World).nes", "Super Mario Bros. (World)"},
        {"relative/falling.NES", "falling"},
        {"no_extension", "no_extension"},
        {"/roms/tab\there.nes", "tab here"},
        {"/roms/latin1 caf\xE9.nes", "latin1 caf?"},
        {"/roms/" + std::string(80, 'a') + "\xC3\xA9.nes",
         std::string(80, 'a')},  // never cut inside a character
        {"/roms/" + std::string(100, 'b') + ".nes", std::string(81, 'b')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogueTitleFromPath(c.first), c.second) << c.first;
}
