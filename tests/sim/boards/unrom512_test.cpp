// UNROM 512 (mapper 30): the latch's decoding and bus conflicts in the two
// builds (by battery bit or NES 2.0 submapper), the fixed last bank at every
// PRG size, the 32 KiB of CHR RAM behind bits 5-6, and the nametable wirings
// of header byte 6 and of submapper 3.
#include "board_probe.h"

namespace sim::test {
namespace {

std::unique_ptr<Board> unrom512(size_t prg, bool battery, uint8_t pads = 0, int submapper = 0)
{
    CartImage image = synthetic_image({30, prg, 0, battery});
    image.flags6 = static_cast<uint8_t>((image.flags6 & ~0x09) | pads);
    image.submapper = submapper;
    std::string error;
    auto board = make_board(image, "", {}, error);
    EXPECT_NE(board, nullptr) << error;
    return board;
}

TEST(Unrom512, LatchDecodingAndBusConflictsByBuild)
{
    struct Case {
        bool battery;
        int submapper;
        uint16_t addr;
        uint8_t value;
        long bank_16k;  // at $8000 afterwards
    };
    // $C000 holds a block signature's 'k' (0x6B); byte 7 of a block is 0xFF.
    // NES 2.0 submappers 1, 3 and 4 are the self-flashable decoding, 2 the
    // original's, whatever the battery bit says.
    const Case cases[] = {
        {false, 0, 0x8007, 0x05, 5}, {false, 0, 0xC007, 0x1F, 31}, {false, 0, 0xC000, 0x1F, 0x0B},
        {false, 0, 0xBF07, 0x03, 3}, {true, 0, 0xC000, 0x1F, 31},  {true, 0, 0xFFFF, 0x07, 7},
        {true, 0, 0x8007, 0x05, 0},  {true, 0, 0xBFFF, 0x05, 0},   {false, 1, 0xC000, 0x1F, 31},
        {false, 1, 0x8007, 0x05, 0}, {false, 4, 0x8007, 0x05, 0},  {true, 2, 0xC000, 0x1F, 0x0B},
        {true, 2, 0x8007, 0x05, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.battery) + " sub " + std::to_string(c.submapper) + " " +
                     std::to_string(c.addr) + " " + std::to_string(c.value));
        auto board = unrom512(0x80000, c.battery, 0, c.submapper);
        board->cpu_write(c.addr, c.value, false);
        EXPECT_EQ(prg_bank(*board, 0x8000), c.bank_16k * 2);
        EXPECT_EQ(prg_bank(*board, 0xA000), c.bank_16k * 2 + 1);
        EXPECT_EQ(prg_bank(*board, 0xC000), 62) << "the last bank stays at $C000";
    }
}

TEST(Unrom512, EverySizeKeepsItsOwnLastBankAtC000)
{
    for (size_t prg = 0x8000; prg <= 0x80000; prg *= 2) {
        SCOPED_TRACE(prg);
        auto board = unrom512(prg, true);
        const long banks_8k = static_cast<long>(prg / 0x2000);
        EXPECT_EQ(prg_bank(*board, 0xC000), banks_8k - 2);
        EXPECT_EQ(prg_bank(*board, 0xE000), banks_8k - 1);
        board->cpu_write(0xC000, 0x1F, false);  // bank 31 wraps to the last
        EXPECT_EQ(prg_bank(*board, 0x8000), banks_8k - 2);
        EXPECT_EQ(prg_bank(*board, 0x8000 + 0x2000), banks_8k - 1);
    }
}

TEST(Unrom512, FourChrRamBanksBehindBits5And6)
{
    auto board = unrom512(0x40000, true);
    for (uint8_t bank = 0; bank < 4; ++bank) {
        board->cpu_write(0xC000, static_cast<uint8_t>(bank << 5), false);
        board->ppu_write(0x0123, static_cast<uint8_t>(0xA0 + bank));
        board->ppu_write(0x1FFF, static_cast<uint8_t>(0xB0 + bank));
    }
    for (uint8_t bank = 0; bank < 4; ++bank) {
        board->cpu_write(0xC000, static_cast<uint8_t>(bank << 5 | 0x80), false);
        EXPECT_EQ(board->ppu_read(0x0123), 0xA0 + bank);
        EXPECT_EQ(board->ppu_read(0x1FFF), 0xB0 + bank);
    }
}

TEST(Unrom512, NametableWiringFromTheHeaderPads)
{
    // A byte written to each of the four nametables in turn, then what
    // each of them reads.
    struct Case {
        uint8_t pads;
        int submapper;
        uint8_t latch;
        std::array<uint8_t, 4> seen;
    };
    const Case cases[] = {
        {0x00, 0, 0x00, {2, 2, 4, 4}},  // horizontal mirroring
        {0x01, 0, 0x00, {3, 4, 3, 4}},  // vertical
        {0x08, 0, 0x00, {4, 4, 4, 4}},  // one screen: the page of bit 7
        {0x09, 0, 0x00, {1, 2, 3, 4}},  // four screens of cartridge VRAM
        {0x09, 3, 0x00, {2, 2, 4, 4}},  // submapper 3: bit 7 clear, horizontal
        {0x00, 3, 0x80, {3, 4, 3, 4}},  // and set, vertical, whatever the pads
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pads) + " sub " + std::to_string(c.submapper));
        auto board = unrom512(0x40000, true, c.pads, c.submapper);
        board->cpu_write(0xC000, c.latch, false);
        for (uint8_t n = 0; n < 4; ++n)
            board->ppu_write(static_cast<uint16_t>(0x2000 + n * 0x400), static_cast<uint8_t>(n + 1));
        for (uint8_t n = 0; n < 4; ++n)
            EXPECT_EQ(board->ppu_read(static_cast<uint16_t>(0x2000 + n * 0x400)), c.seen[n])
                << "screen " << int(n);
    }

    // One screen: bit 7 picks the page, and the other page keeps its byte.
    auto one = unrom512(0x40000, true, 0x08);
    one->cpu_write(0xC000, 0x00, false);
    one->ppu_write(0x2000, 0x11);
    one->cpu_write(0xC000, 0x80, false);
    one->ppu_write(0x2C00, 0x22);
    EXPECT_EQ(one->ppu_read(0x2400), 0x22);
    one->cpu_write(0xC000, 0x00, false);
    EXPECT_EQ(one->ppu_read(0x2800), 0x11);

    // Four screens: the nametables are the last 8 KiB of CHR RAM.
    auto four = unrom512(0x40000, true, 0x09);
    four->ppu_write(0x2C05, 0x5A);
    four->cpu_write(0xC000, 0x60, false);
    EXPECT_EQ(four->ppu_read(0x0C05), 0x5A);
}

}  // namespace
}  // namespace sim::test
