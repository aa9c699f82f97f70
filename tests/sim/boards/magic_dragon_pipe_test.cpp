// Magic Dragon's shared register (107) and the $6000 PRG window of Shui
// Guan Pipe's VRC4e (183).
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(MagicDragon, OneValueForPrgAndChr)
{
    auto board = synthetic_board({107, 0x20000, 0x10000});
    board->cpu_write(0x8007, 0x07, false);  // $8007 holds 0xFF: no conflict
    EXPECT_EQ(windows(*board).prg[0], 3 * 4);
    EXPECT_EQ(windows(*board).chr[0], 7 * 8);
    board->cpu_write(0x8000, 0x06, false);  // 6 & the ROM byte
    const uint8_t rom = 0x6B;               // $8000 of every bank: 'k'
    EXPECT_EQ(windows(*board).chr[0], (0x06 & rom) * 8);
}

TEST(Vrc4Pipe, AddressOfAWriteToSixThousandPicksItsBank)
{
    auto board = synthetic_board({183, 0x40000, 0x20000});
    board->cpu_write(0x600B, 0x00, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 11);
    board->cpu_write(0x7FF4, 0xFF, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 4) << "A3-A0, not the value";
    board->cpu_write(0x8000, 5, false);
    board->cpu_write(0xA000, 9, false);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{5, 9, 30, 31})) << "the VRC4's own windows";
    board->cpu_write(0xB000, 3, false);
    board->cpu_write(0xB004, 1, false);  // A2: the high nibble on VRC4e
    EXPECT_EQ(chr_bank(*board, 0x0000), 0x13);
}

}  // namespace
}  // namespace sim::test
