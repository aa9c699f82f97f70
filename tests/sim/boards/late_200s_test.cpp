// The JC-016-2's blocks (205), the X1-005's nametable pages from CHR A17
// (207), Gouder's PRG register and its R6 banking (208), the A9461's outer
// bank and modes (219) and the 31-in-1's latch (229).
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(BmcJc016, BlocksBoundTheMmc3Banks)
{
    const BankCase cases[] = {
        {"block 0: the MMC3 as it is", {{0x8000, 6}, {0x8001, 0x25}}, {5, 1, 30, 31}, 0},
        {"block 1: PRG and CHR A17 forced", {{0x6000, 1}}, {16, 17, 30, 31}, 128},
        {"block 2: PRG $20-$2F, CHR $100-$17F",
         {{0x6000, 2}, {0x8000, 6}, {0x8001, 0x13}, {0x8000, 0}, {0x8001, 0x84}},
         {0x23, 0x21, 0x2E, 0x2F},
         0x104},
        {"block 3", {{0x7FFF, 3}}, {0x30, 0x31, 0x3E, 0x3F}, 0x180},
    };
    for (const auto& c : cases)
        expect_banks({205, 0x80000, 0x80000}, c);
}

TEST(TaitoX1005Mapper207, Bit7OfTheTwoKiBRegistersPicksTheNametablePages)
{
    auto board = synthetic_board({207, 0x40000, 0x20000});
    board->cpu_write(0x7EF0, 0x80, false);  // $2000/$2400 on page 1
    board->cpu_write(0x7EF1, 0x00, false);  // $2800/$2C00 on page 0
    board->ppu_write(0x2000, 0x11);
    board->ppu_write(0x2800, 0x22);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x22);
    board->cpu_write(0x7EF1, 0x80, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11);
    // $7EF6 does nothing here, and the CHR banks are as on mapper 80.
    board->cpu_write(0x7EF6, 1, false);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x11);
    board->cpu_write(0x7EF2, 9, false);
    EXPECT_EQ(chr_bank(*board, 0x1000), 9);
}

TEST(Gouder208, PrgFromTheRegisterOrFromR6)
{
    const PrgCase cases[] = {
        {"power-on: $11, bank 3", {}, {12, 13, 14, 15}},
        {"bits 0 and 4 at $6800", {{0x6800, 0x10}}, {8, 9, 10, 11}},
        {"and at $4FFF", {{0x4FFF, 0x01}}, {4, 5, 6, 7}},
        {"not at $6000", {{0x6000, 0x00}}, {12, 13, 14, 15}},
        {"the MMC3's R6 does nothing", {{0x8000, 6}, {0x8001, 4}}, {12, 13, 14, 15}},
    };
    for (const auto& c : cases)
        expect_prg({208, 0x20000, 0x40000}, c);
    const PrgCase sub1[] = {
        {"R6 = 8: bank 2", {{0x8000, 6}, {0x8001, 8}}, {8, 9, 10, 11}},
        {"the register at $6800 does nothing", {{0x6800, 0x11}}, {0, 1, 2, 3}},
    };
    for (const auto& c : sub1)
        expect_prg({208, 0x20000, 0x40000}, c, "gouder-208-sub1");
}

TEST(KashengA9461, OuterBankAndTheMmc3Mode)
{
    const BankCase cases[] = {
        {"power-on: outer bank 0, the MMC3's banks within it", {}, {0, 1, 14, 15}, 0},
        {"banks masked to 128 KiB", {{0x8000, 6}, {0x8001, 0x13}}, {3, 1, 14, 15}, 0},
        {"$5002 bit 0 and $5003 bit 5: outer bank 3", {{0x5002, 1}, {0x5003, 0x20}}, {48, 49, 62, 63}, 384},
        {"$8002 bit 5: extended mode, the MMC3's registers left alone",
         {{0x8002, 0x20}, {0x8000, 6}, {0x8001, 5}},
         {0, 1, 14, 15},
         0},
        {"$8002 back to MMC3 mode, with the register number",
         {{0x8002, 0x20}, {0x8002, 0x06}, {0x8001, 5}},
         {5, 1, 14, 15},
         0},
    };
    for (const auto& c : cases)
        expect_banks({219, 0x80000, 0x80000}, c);
}

TEST(Bmc31in1, OneBankTwiceOrTheFirst32KiB)
{
    const BankCase cases[] = {
        {"power-on: banks 0 and 1", {}, {0, 1, 2, 3}, 0},
        {"bank 5 twice, CHR 5", {{0x8005, 0}}, {10, 11, 10, 11}, 40},
        {"A6 and up ignored", {{0xFFC3, 0}}, {6, 7, 6, 7}, 24},
    };
    for (const auto& c : cases)
        expect_banks({229, 0x80000, 0x40000}, c);
}

}  // namespace
}  // namespace sim::test
