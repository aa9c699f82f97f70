// NTDEC ASDER: register select at $8000, data at $A000, mirroring at $E000,
// each on A0 = 0 only; the last two PRG banks fixed.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(NtdecAsder, SelectAndDataPortsLoadEveryRegister)
{
    auto board = synthetic_board({112, 0x40000, 0x40000});
    ASSERT_NE(board, nullptr);
    apply(*board, {{0x8000, 0},
                   {0xA000, 5},
                   {0x9FFE, 1},
                   {0xBFFE, 9},
                   {0x8000, 2},
                   {0xA000, 0x21},
                   {0x8000, 3},
                   {0xA000, 0x40},
                   {0x8000, 4},
                   {0xA000, 0x77},
                   {0x8000, 7},
                   {0xA000, 0xFF},
                   {0x8001, 6},
                   {0xA000, 0x12},
                   {0xA001, 0x34}});
    const Windows seen = windows(*board);
    EXPECT_EQ(seen.prg, (std::vector<long>{5, 9, 30, 31}));
    EXPECT_EQ(seen.chr, (std::vector<long>{0x20, 0x21, 0x40, 0x41, 0x77, 0, 0, 0x12}))
        << "$8001 and $A001 are no ports: R7 took $12, nothing took $34";
}

TEST(NtdecAsder, MirroringAtE000)
{
    auto board = synthetic_board({112, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0xE000, 1, false);
    board->ppu_write(0x2000, 0x55);
    EXPECT_EQ(board->ppu_read(0x2400), 0x55) << "horizontal";
    board->cpu_write(0xE001, 0, false);
    EXPECT_EQ(board->ppu_read(0x2400), 0x55) << "A0 set: not the port";
}

}  // namespace
}  // namespace sim::test
