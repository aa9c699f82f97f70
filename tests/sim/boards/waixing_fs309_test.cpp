// Waixing's FS309: the MMC3's PRG banks take all eight bits (1 MiB), and the
// CHR registers bank nothing of the 8 KiB of CHR RAM.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(WaixingFs309, EightBitPrgBanksAndUnbankedChrRam)
{
    auto board = synthetic_board({199, 0x100000, 0});
    ASSERT_NE(board, nullptr);
    board->ppu_write(0x0400, 0x77);
    apply(*board, {{0x8000, 6}, {0x8001, 0x5A}, {0x8000, 7}, {0x8001, 0x41}, {0x8000, 1}, {0x8001, 0x20}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0x5A, 0x41, 126, 127}));
    EXPECT_EQ(board->ppu_read(0x0400), 0x77);
}

}  // namespace
}  // namespace sim::test
