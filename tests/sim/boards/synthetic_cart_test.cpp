#include <set>

#include "board_probe.h"

namespace sim::test {
namespace {

TEST(SyntheticCart, EveryBlockIsUniqueAndNamesItsPlace)
{
    SyntheticCartSpec spec{4, 128 * 1024, 128 * 1024};
    spec.seed = 0x1234;
    const auto file = make_synthetic_cart(spec);
    ASSERT_EQ(file.size(), 16 + spec.prg_bytes + spec.chr_bytes);

    std::set<std::vector<uint8_t>> seen;
    for (size_t offset = 16; offset < file.size(); offset += 256) {
        seen.emplace(file.begin() + static_cast<long>(offset),
                     file.begin() + static_cast<long>(offset + 256));
        BlockSignature sig;
        ASSERT_TRUE(read_block_signature(&file[offset], sig)) << offset;
        const bool in_chr = offset >= 16 + spec.prg_bytes;
        EXPECT_EQ(sig.chr, in_chr);
        EXPECT_EQ(sig.block * 256, offset - 16 - (in_chr ? spec.prg_bytes : 0));
        EXPECT_EQ(sig.seed, 0x1234);
    }
    EXPECT_EQ(seen.size(), (spec.prg_bytes + spec.chr_bytes) / 256);
}

TEST(SyntheticCart, SeedsGiveDifferentPayloads)
{
    SyntheticCartSpec a{0, 0x4000, 0x2000};
    SyntheticCartSpec b = a;
    b.seed = 2;
    const auto fa = make_synthetic_cart(a);
    const auto fb = make_synthetic_cart(b);
    // Past the signature every block differs, so a dump of another image
    // never passes for this one.
    for (size_t offset = 16; offset < fa.size(); offset += 256)
        EXPECT_FALSE(std::equal(fa.begin() + static_cast<long>(offset + 8),
                                fa.begin() + static_cast<long>(offset + 256),
                                fb.begin() + static_cast<long>(offset + 8)));
}

TEST(SyntheticCart, HeaderCarriesTheSpec)
{
    using M = CartImage::Mirroring;
    struct Case {
        SyntheticCartSpec spec;
        uint8_t header[8];
    };
    const Case cases[] = {
        {{0, 0x8000, 0x2000, false, M::Vertical}, {'N', 'E', 'S', 0x1A, 2, 1, 0x01, 0x00}},
        {{4, 0x80000, 0x40000, true, M::FourScreen}, {'N', 'E', 'S', 0x1A, 32, 32, 0x4A, 0x00}},
        {{66, 0x20000, 0, false, M::Horizontal}, {'N', 'E', 'S', 0x1A, 8, 0, 0x20, 0x40}},
    };
    for (const auto& c : cases) {
        const auto file = make_synthetic_cart(c.spec);
        ASSERT_GE(file.size(), 16u);
        EXPECT_TRUE(std::equal(c.header, c.header + 8, file.begin())) << c.spec.mapper;
        EXPECT_TRUE(std::all_of(file.begin() + 8, file.begin() + 16, [](uint8_t b) { return b == 0; }));
        CartImage image = synthetic_image(c.spec);
        EXPECT_EQ(image.mapper, c.spec.mapper);
        EXPECT_EQ(image.battery, c.spec.battery);
        EXPECT_EQ(image.mirroring, c.spec.mirroring);
    }
}

TEST(SyntheticCart, LastBankHasVectorsIntoItsOwnCode)
{
    auto board = synthetic_board({0, 0x8000, 0x2000});
    auto word = [&](uint16_t a) {
        return board->cpu_read(a) | (board->cpu_read(static_cast<uint16_t>(a + 1)) << 8);
    };
    EXPECT_EQ(word(0xFFFC), 0xE010);
    EXPECT_EQ(word(0xFFFA), 0xE020);
    EXPECT_EQ(word(0xFFFE), 0xE020);
    EXPECT_EQ(board->cpu_read(0xE010), 0x78);  // SEI
    EXPECT_EQ(board->cpu_read(0xE020), 0x40);  // RTI
    EXPECT_EQ(prg_bank(*board, 0xFF00), 3) << "the vectors leave the last block's signature intact";
}

// Past 255 the mapper number needs the NES 2.0 layout: bits 8-11 in byte 8.
TEST(SyntheticCart, MappersPast255GetAnNes2Header)
{
    const auto file = make_synthetic_cart({268, 0x8000, 0});
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file[6] >> 4, 0x0C);
    EXPECT_EQ(file[7], 0x08);
    EXPECT_EQ(file[8], 0x01);
    EXPECT_EQ(synthetic_image({268, 0x8000, 0}).mapper, 268);
    EXPECT_EQ(make_synthetic_cart({255, 0x8000, 0})[7], 0xF0) << "iNES up to 255";
}

// Past 255 units of PRG or CHR the sizes need it too: their high nibbles go
// into byte 9, and the loader reads the image back at its size.
TEST(SyntheticCart, SizesPast255UnitsGetAnNes2Header)
{
    const SyntheticCartSpec big{2, 4 << 20, 0};
    const auto file = make_synthetic_cart(big);
    ASSERT_EQ(file.size(), 16u + (4 << 20));
    EXPECT_EQ(file[4], 0x00);
    EXPECT_EQ(file[7] & 0x0C, 0x08);
    EXPECT_EQ(file[9], 0x01);
    EXPECT_EQ(synthetic_image(big).prg.size(), 4u << 20);
    EXPECT_EQ(make_synthetic_cart({2, 255 * 0x4000, 255 * 0x2000})[7] & 0x0C, 0) << "iNES up to 255 units";
}

TEST(SyntheticCart, RefusesSpecsThatNoHeaderCanCarry)
{
    const SyntheticCartSpec bad[] = {
        // 4 KiB is no bank's size; 72 KiB (8 KiB times 9) no exponent form's.
        {0, 0, 0x2000},      {0, 0x1000, 0x2000},          {0, 0x12000, 0x2000},
        {0, (32 << 20) + 0x4000, 0},
        {0, 0x8000, 0x1000}, {0, 0x8000, (32 << 20) + 0x2000}, {4096, 0x8000, 0},
        {-1, 0x8000, 0},
    };
    for (const auto& spec : bad) {
        std::string error;
        EXPECT_FALSE(check_synthetic_cart_spec(spec, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(make_synthetic_cart(spec).empty());
    }
}

}  // namespace
}  // namespace sim::test
