// MMC2: the CHR latches follow the PPU's reads of the trigger tiles, the
// byte that triggers still comes from the old bank, and PRG has one
// switchable bank before three fixed ones.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Mmc2, ChrLatchesFollowTheTriggerReads)
{
    auto board = synthetic_board({9, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    apply(*board, {{0xB000, 1}, {0xCFFF, 2}, {0xD123, 3}, {0xE000, 4}});
    EXPECT_EQ(chr_bank(*board, 0x0000), 2 * 4) << "latch 0 powers on as $FE";
    EXPECT_EQ(chr_bank(*board, 0x1000), 4 * 4);

    const uint8_t before = board->ppu_read(0x0FD8);
    EXPECT_EQ(chr_bank(*board, 0x0000), 1 * 4) << "$0FD8 sets latch 0 to $FD";
    board->ppu_read(0x0FE8);
    EXPECT_EQ(board->ppu_read(0x0FD8), before) << "the trigger byte comes from the old bank";
    board->ppu_read(0x0FD9);
    EXPECT_EQ(chr_bank(*board, 0x0000), 1 * 4) << "only $0FD8 triggers latch 0";

    board->ppu_read(0x1FDF);
    EXPECT_EQ(chr_bank(*board, 0x1000), 3 * 4) << "$1FD8-$1FDF set latch 1 to $FD";
    board->ppu_read(0x1FEC);
    EXPECT_EQ(chr_bank(*board, 0x1000), 4 * 4);
}

TEST(Mmc2, OneSwitchableBankThenThreeFixed)
{
    auto board = synthetic_board({9, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    apply(*board, {{0xAFFF, 0x17}, {0xF000, 1}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{7, 13, 14, 15}));
    board->ppu_write(0x2000, 0x44);
    EXPECT_EQ(board->ppu_read(0x2400), 0x44) << "$F000 bit 0 set: horizontal";
}

// MMC4 (mapper 10): latch 0 takes the ranges $0FD8-$0FDF and $0FE8-$0FEF;
// PRG is one 16 KiB bank before the fixed last one; the RAM has no enable.
TEST(Mmc4, LatchRangesSixteenKibPrgAndRam)
{
    auto board = synthetic_board({10, 0x40000, 0x20000, true});
    apply(*board, {{0xB000, 1}, {0xC000, 2}, {0xAFFF, 0x1B}});
    EXPECT_EQ(chr_bank(*board, 0x0000), 2 * 4);
    board->ppu_read(0x0FDD);
    EXPECT_EQ(chr_bank(*board, 0x0000), 1 * 4) << "$0FD8-$0FDF set latch 0 to $FD";
    board->ppu_read(0x0FEF);
    EXPECT_EQ(chr_bank(*board, 0x0000), 2 * 4);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{22, 23, 30, 31})) << "four bank bits";
    board->cpu_write(0x7FFF, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x7FFF), 0x5A);
}

}  // namespace
}  // namespace sim::test
