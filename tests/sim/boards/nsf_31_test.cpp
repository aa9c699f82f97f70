// Mapper 31: each 4 KiB window has its own register, decoded on A2-A0
// anywhere in $5000-$5FFF; the last bank is at $F000 from power-on.
#include "board_probe.h"

namespace sim::test {
namespace {

long bank4k(Board& board, uint16_t addr)
{
    return bank_at([&](uint16_t a) { return board.cpu_read(a); }, addr, false, 0x1000);
}

TEST(Nsf31, EachWindowHasItsRegister)
{
    auto board = synthetic_board({31, 0x40000, 0});
    EXPECT_EQ(bank4k(*board, 0xF000), 63);  // $FF wraps to the last of 64
    board->cpu_write(0x5FF9, 0x11, false);
    board->cpu_write(0x5002, 0x22, false);  // the same register as $5FFA
    board->cpu_write(0x4FFB, 0x33, false);  // not the register range
    EXPECT_EQ(bank4k(*board, 0x9000), 0x11);
    EXPECT_EQ(bank4k(*board, 0xA000), 0x22);
    EXPECT_EQ(bank4k(*board, 0xB000), 0);
    EXPECT_EQ(bank4k(*board, 0xF000), 63);
}

}  // namespace
}  // namespace sim::test
