#include "jobs/ines_header.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Header = std::array<uint8_t, 16>;

TEST(InesHeader, FilledFromTheJob)
{
    const struct {
        int32_t prg, chr, mapper, mirroring;
        Header expected;
    } cases[] = {
        {32768, 8192, 0, 2, {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x01, 0x00}},
        {131072, 131072, 4, 4, {0x4E, 0x45, 0x53, 0x1A, 0x08, 0x10, 0x48, 0x00}},
        {262144, 0, 23, 0, {0x4E, 0x45, 0x53, 0x1A, 0x10, 0x00, 0x70, 0x10}},
        {16384, 8192, 255, 1, {0x4E, 0x45, 0x53, 0x1A, 0x01, 0x01, 0xF0, 0xF0}},
        // Only the low 8 bits of the mapper, and sizes in whole units.
        {2097152, 1048576, 0x1FF, 3, {0x4E, 0x45, 0x53, 0x1A, 0x80, 0x80, 0xF0, 0xF0}},
        {20000, 9000, 1, 2, {0x4E, 0x45, 0x53, 0x1A, 0x01, 0x01, 0x11, 0x00}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapper);
        Header header;
        header.fill(0xEE);
        fill_ines_header(header.data(), c.prg, c.chr, c.mapper, c.mirroring);
        EXPECT_EQ(header, c.expected);
    }
}

// Mapper numbers past 255 go to byte 8; a job with such a mapper writes this
// layout even when it asks for no NES 2.0 extras.
TEST(InesHeader, Nes2CarriesTheMapperPast255)
{
    const struct {
        int32_t prg, chr, mapper, mirroring;
        Header expected;
    } cases[] = {
        {1048576, 0, 268, 2, {0x4E, 0x45, 0x53, 0x1A, 0x40, 0x00, 0xC1, 0x08, 0x01, 0, 0, 0x07}},
        {131072, 65536, 319, 1, {0x4E, 0x45, 0x53, 0x1A, 0x08, 0x08, 0xF0, 0x38, 0x01}},
        {32768, 8192, 0xABC, 1, {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0xC0, 0xB8, 0x0A}},
        {32768, 8192, 4, 1, {0x4E, 0x45, 0x53, 0x1A, 0x02, 0x01, 0x40, 0x08, 0x00}},
        // Past 255 units the counts' high nibbles go into byte 9: 32 MiB of
        // PRG is 2048 units, 4 MiB of CHR 512.
        {32 << 20, 4 << 20, 268, 2, {0x4E, 0x45, 0x53, 0x1A, 0x00, 0x00, 0xC1, 0x08, 0x01, 0x28}},
        {4 << 20, 0, 2, 2, {0x4E, 0x45, 0x53, 0x1A, 0x00, 0x00, 0x21, 0x08, 0x00, 0x01, 0, 0x07}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapper);
        Header header;
        header.fill(0xEE);
        fill_nes2_header(header.data(), c.prg, c.chr, c.mapper, c.mirroring, {});
        EXPECT_EQ(header, c.expected);
    }
}

// The submapper shares byte 8 with the mapper's bits 8-11, in the high
// nibble; a value past 15 keeps to its four bits.
TEST(InesHeader, Nes2CarriesTheSubmapperBesideTheMapperBits)
{
    const struct {
        int32_t mapper, submapper;
        uint8_t byte8;
    } cases[] = {{232, 1, 0x10}, {268, 1, 0x11}, {1, 5, 0x50}, {0xABC, 15, 0xFA}, {34, 0x12, 0x20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapper);
        Header header;
        Nes2Extras extras;
        extras.submapper = c.submapper;
        fill_nes2_header(header.data(), 32768, 8192, c.mapper, 1, extras);
        EXPECT_EQ(header[8], c.byte8);
        EXPECT_EQ(ines_mapper(header.data()), c.mapper);
        EXPECT_EQ(ines_submapper(header.data()), c.submapper & 0x0F);
    }
    // An iNES 1.0 header has no submapper, whatever byte 8 holds.
    const Header ines1{0x4E, 0x45, 0x53, 0x1A, 2, 1, 0x00, 0x00, 0x51};
    EXPECT_EQ(ines_submapper(ines1.data()), 0);
}

TEST(InesHeader, ReadBack)
{
    Header header;
    fill_ines_header(header.data(), 131072, 16384, 0x47, 2);
    EXPECT_TRUE(has_ines_signature(header.data(), 16));
    EXPECT_FALSE(has_ines_signature(header.data(), 3));
    EXPECT_EQ(ines_mapper(header.data()), 0x47);
    InesImageLayout layout;
    ASSERT_TRUE(read_ines_layout(header.data(), 16, layout));
    EXPECT_EQ(layout.prgSize, 131072);
    EXPECT_EQ(layout.chrSize, 16384);
    EXPECT_EQ(layout.trainerSize, 0);
}

// What a flash takes from a header: the trainer skipped, NES 2.0's high size
// and mapper bits read, and the headers it cannot flash refused.
TEST(InesHeader, LayoutAndMapperOfAFlashFile)
{
    struct Case {
        const char* name;
        Header header;
        bool readable;
        int32_t trainer, prg, chr;
        int mapper;
    };
    const Case cases[] = {
        {"iNES 1.0", {'N', 'E', 'S', 0x1A, 2, 1, 0x11}, true, 0, 32768, 8192, 1},
        {"trainer", {'N', 'E', 'S', 0x1A, 2, 1, 0x04}, true, 512, 32768, 8192, 0},
        {"NES 2.0 mapper 256", {'N', 'E', 'S', 0x1A, 2, 1, 0x00, 0x08, 0x01}, true, 0, 32768, 8192, 256},
        {"NES 2.0 high size bits",
         {'N', 'E', 'S', 0x1A, 0x00, 0x00, 0x40, 0x08, 0x00, 0x21},
         true,
         0,
         256 * 16384,
         512 * 8192,
         4},
        {"iNES 1.0 ignores bytes 8 and 9",
         {'N', 'E', 'S', 0x1A, 2, 1, 0x00, 0x00, 0x01, 0x21},
         true,
         0,
         32768,
         8192,
         0},
        {"NES 2.0 exponent form", {'N', 'E', 'S', 0x1A, 2, 1, 0x00, 0x08, 0x00, 0x0F}, false, 0, 0, 0, 0},
        {"DiskDude! in bytes 7-15: byte 7 is text, not the mapper's high nibble",
         {'N', 'E', 'S', 0x1A, 16, 16, 0x40, 'D', 'i', 's', 'k', 'D', 'u', 'd', 'e', '!'},
         true, 0, 16 * 16384, 16 * 8192, 4},
        {"no PRG", {'N', 'E', 'S', 0x1A, 0, 1}, false, 0, 0, 0, 0},
        {"no signature", {'N', 'E', 'Z', 0x1A, 2, 1}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InesImageLayout layout;
        ASSERT_EQ(read_ines_layout(c.header.data(), 16, layout), c.readable);
        if (!c.readable)
            continue;
        EXPECT_EQ(layout.trainerSize, c.trainer);
        EXPECT_EQ(layout.prgSize, c.prg);
        EXPECT_EQ(layout.chrSize, c.chr);
        EXPECT_EQ(layout.romOffset(), 16 + c.trainer);
        EXPECT_EQ(ines_mapper(c.header.data()), c.mapper);
    }
    InesImageLayout layout;
    EXPECT_FALSE(read_ines_layout(cases[0].header.data(), 15, layout)) << "a file shorter than a header";
}

}  // namespace
