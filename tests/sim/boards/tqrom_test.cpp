// TQROM (mapper 119): CHR A16 picks the 8 KiB CHR RAM for a bank; the 64 KiB
// of CHR ROM stay in banks $00-$3F.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Tqrom, ChrA16PicksTheChrRam)
{
    auto board = synthetic_board({119, 0x20000, 0x10000});
    apply(*board, {{0x8000, 0}, {0x8001, 0x3E}, {0x8000, 2}, {0x8001, 0x41}, {0x8000, 3}, {0x8001, 0xC1}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.chr[0], 0x3E);
    EXPECT_EQ(w.chr[1], 0x3F);
    board->ppu_write(0x1000, 0xA5);  // bank $41: RAM 1 KiB
    EXPECT_EQ(board->ppu_read(0x1000), 0xA5);
    EXPECT_EQ(board->ppu_read(0x1400), 0xA5) << "$C1 is the same RAM (A17 not wired)";
    board->ppu_write(0x0000, 0x5A);
    EXPECT_EQ(chr_bank(*board, 0x0000), 0x3E) << "the ROM ignores writes";
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "no save RAM";
}

}  // namespace
}  // namespace sim::test
