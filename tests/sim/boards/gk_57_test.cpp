// Mapper 57: A11 alone tells the two registers apart; PRG in 16 KiB twice or
// 32 KiB, CHR's low bits from either register by the mode bit.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Gk57, TwoRegistersByA11)
{
    auto board = synthetic_board({57, 0x20000, 0x20000});
    board->cpu_write(0xF800, 0xA0, false);  // $8800's mirror: 16 KiB bank 5 twice
    EXPECT_EQ(prg_bank(*board, 0x8000), 10);
    EXPECT_EQ(prg_bank(*board, 0xC000), 10);
    board->cpu_write(0x8FFF, 0xB0 | 0x04 | 0x02, false);  // 32 KiB bank 2, CHR A15, bb = 2
    EXPECT_EQ(prg_bank(*board, 0x8000), 8);
    EXPECT_EQ(prg_bank(*board, 0xE000), 11);
    board->cpu_write(0xF7FF, 0x41, false);  // $8000: CNROM mode, H, AA = 1
    EXPECT_EQ(chr_bank(*board, 0x0000), (8 | 4 | 1) * 8);
    board->cpu_write(0x8000, 0xC1, false);  // NROM mode: bb from $8800
    EXPECT_EQ(chr_bank(*board, 0x0000), (8 | 4 | 2) * 8);
}

}  // namespace
}  // namespace sim::test
