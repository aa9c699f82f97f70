// Taito X1-005: registers that answer without A7, 2 KiB CHR banks in 1 KiB
// units, and 128 bytes of RAM that only $A3 opens.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(TaitoX1005, RegistersPickBanksWithOrWithoutA7)
{
    auto board = synthetic_board({80, 0x80000, 0x40000});
    ASSERT_NE(board, nullptr);
    apply(*board, {{0x7EFA, 0x21},
                   {0x7E7D, 0x3E},
                   {0x7EFE, 0x05},
                   {0x7EF0, 0x13},
                   {0x7E71, 0xF0},
                   {0x7EF2, 0x40},
                   {0x7EF5, 0xFF}});
    const Windows seen = windows(*board);
    EXPECT_EQ(seen.prg, (std::vector<long>{0x21, 0x3E, 0x05, 0x3F}));
    EXPECT_EQ(seen.chr, (std::vector<long>{0x12, 0x13, 0xF0, 0xF1, 0x40, 0, 0, 0xFF}));
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "power-on: horizontal";
    board->cpu_write(0x7EF6, 1, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "bit 0 set: vertical";
}

TEST(TaitoX1005, InternalRamOpensOnlyWithA3)
{
    auto board = synthetic_board({80, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0x7F05, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x7F05), 0x7F) << "closed: open bus";
    board->cpu_write(0x7EF8, 0xA3, false);
    board->cpu_write(0x7F05, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x7F85), 0x5A) << "128 bytes, seen twice";
    board->cpu_write(0x7EF9, 0xA2, false);
    EXPECT_EQ(board->cpu_read(0x7F05), 0x7F);
}

}  // namespace
}  // namespace sim::test
