// Whirlwind Manu's LH32 (125): the $6000 window, the fixed banks around the
// work RAM at $C000.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(WhirlwindLh32, WindowFixedBanksAndWorkRam)
{
    auto board = synthetic_board({125, 0x20000, 0});
    board->cpu_write(0x7123, 0x3B, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 11) << "bits 0-3";
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
    EXPECT_EQ(prg_bank(*board, 0xA000), 13);
    EXPECT_EQ(prg_bank(*board, 0xE000), 15);
    board->cpu_write(0xC456, 0x99, false);
    EXPECT_EQ(board->cpu_read(0xC456), 0x99) << "RAM at $C000";
    board->cpu_write(0x5000, 0x02, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 11) << "$5000 is no register";
}

TEST(WhirlwindLh15, WindowBelowTheFixedLast32KiB)
{
    auto board = synthetic_board({120, 0x18000, 0});
    board->cpu_write(0x5FFF, 0x0D, false);  // mask $E100: $41FF
    EXPECT_EQ(prg_bank(*board, 0x6000), 5) << "bits 0-2";
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{8, 9, 10, 11}));
    board->cpu_write(0x40FF, 0x02, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 5) << "A8 clear: no register";
}

}  // namespace
}  // namespace sim::test
