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

}  // namespace
}  // namespace sim::test
