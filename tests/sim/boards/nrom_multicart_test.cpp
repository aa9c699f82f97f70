// The NROM/CNROM multicart boards: mapper 58's address latch and the
// HP-898F's two registers (mapper 319), their bits, modes and decoding.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(AddressLatch58, AddressBitsPickBanksAndMode)
{
    const BankCase cases[] = {
        {"power-on: the first 32 KiB", {}, {0, 1, 2, 3}, 0},
        {"NROM-256, bank 1 (A1)", {{0x8002, 0x00}}, {4, 5, 6, 7}, 0},
        {"NROM-256 ignores A0", {{0x8003, 0x00}}, {4, 5, 6, 7}, 0},
        {"NROM-128, bank 5 twice", {{0x8045, 0x00}}, {10, 11, 10, 11}, 0},
        {"CHR bank 7 (A5-A3)", {{0x8038, 0xFF}}, {0, 1, 2, 3}, 56},
        {"the data bus means nothing", {{0xFFBF, 0x00}}, {12, 13, 14, 15}, 56},
    };
    for (const auto& c : cases)
        expect_banks({58, 0x20000, 0x20000}, c);
}

TEST(AddressLatch58, A7PicksTheMirroring)
{
    auto board = synthetic_board({58, 0x8000, 0x2000});
    board->ppu_write(0x2000, 0x5A);
    EXPECT_EQ(board->ppu_read(0x2800), 0x5A);  // vertical
    board->cpu_write(0x8080, 0x00, false);
    EXPECT_EQ(board->ppu_read(0x2400), 0x5A);  // horizontal
}

TEST(Hp898f, RegistersPickBanksAndMode)
{
    const BankCase cases[] = {
        {"power-on: NROM-128 bank 0", {}, {0, 1, 0, 1}, 0},
        {"NROM-256, PRG A15-A16 = 3", {{0x6004, 0x58}}, {12, 13, 14, 15}, 0},
        {"NROM-128, A14 from bit 5", {{0x6004, 0x28}}, {6, 7, 6, 7}, 0},
        {"NROM-256 ignores bit 5", {{0x6004, 0x60}}, {0, 1, 2, 3}, 0},
        {"CHR bank 15", {{0x6000, 0xF0}}, {0, 1, 0, 1}, 120},
        {"A2 alone tells the registers apart", {{0x7FF8, 0x30}, {0x7FFC, 0x48}}, {4, 5, 6, 7}, 24},
        {"$5000-$5FFF is neither", {{0x5004, 0x58}, {0x5000, 0x30}}, {0, 1, 0, 1}, 0},
    };
    for (const auto& c : cases)
        expect_banks({319, 0x20000, 0x20000}, c);
}

TEST(Hp898f, Bit7PicksTheMirroring)
{
    auto board = synthetic_board({319, 0x8000, 0x2000});
    board->ppu_write(0x2000, 0x5A);
    EXPECT_EQ(board->ppu_read(0x2400), 0x5A);  // horizontal
    board->cpu_write(0x6004, 0x80, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x5A);  // vertical
}

}  // namespace
}  // namespace sim::test
