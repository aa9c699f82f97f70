// Mapper 67: the Sunsoft-3's registers are decoded on A15-A11, so $8000 and
// the IRQ registers switch nothing, and $C000 keeps the last bank.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Sunsoft3, RegistersByTheirFiveAddressBits)
{
    auto board = synthetic_board({67, 0x40000, 0x20000});
    board->cpu_write(0xF800, 5, false);
    board->cpu_write(0xFFFF, 6, false);  // the same register, mirrored
    board->cpu_write(0x8000, 9, false);  // IRQ acknowledge: no bank
    board->cpu_write(0xC800, 9, false);  // IRQ load: no bank
    board->cpu_write(0x8800, 3, false);
    board->cpu_write(0xB8FF, 7, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
    EXPECT_EQ(prg_bank(*board, 0xC000), 30);
    EXPECT_EQ(chr_bank(*board, 0x0000), 6);
    EXPECT_EQ(chr_bank(*board, 0x0800), 0);
    EXPECT_EQ(chr_bank(*board, 0x1800), 14);
}

}  // namespace
}  // namespace sim::test
