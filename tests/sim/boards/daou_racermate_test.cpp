// Daou DIS23C01 (mapper 156) and RacerMate (mapper 168): registers, banks
// and mirroring.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Daou, ExactRegistersPickBanks)
{
    auto board = synthetic_board({156, 0x40000, 0x80000});
    apply(*board,
          {{0xC010, 0x05}, {0xC000, 0x10}, {0xC004, 0x01}, {0xC00B, 0x22}, {0xC00F, 0x01}, {0xC011, 0x07}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{10, 11, 30, 31}));
    EXPECT_EQ(w.chr, (std::vector<long>{0x110, 0, 0, 0, 0, 0, 0, 0x122}));
    board->ppu_write(0x2000, 0x33);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x33) << "one-screen until $C014 is written";
    board->cpu_write(0xC014, 0x01, false);
    EXPECT_EQ(board->ppu_read(0x2400), 0x33) << "horizontal: $2400 shares $2000's page";
    EXPECT_NE(board->ppu_read(0x2800), 0x33) << "and $2800 is the other";
    board->cpu_write(0x6000, 0x42, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x42);
}

TEST(RacerMate, PrgBankAndUpperChrRamBank)
{
    auto board = synthetic_board({168, 0x10000, 0});
    board->cpu_write(0x8000, 0x01, false);
    board->ppu_write(0x1000, 0x11);
    board->cpu_write(0x8000, 0x85, false);  // PRG bank 2, CHR bank 5
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{4, 5, 6, 7}));
    board->ppu_write(0x1000, 0x22);
    board->ppu_write(0x0000, 0x44);
    board->cpu_write(0xBFFF, 0x01, false);
    EXPECT_EQ(board->ppu_read(0x1000), 0x11);
    EXPECT_EQ(board->ppu_read(0x0000), 0x44) << "$0000 is the fixed first bank";
    board->cpu_write(0xC000, 0x05, false);  // the RAM protection / IRQ register
    EXPECT_EQ(board->ppu_read(0x1000), 0x11);
}

}  // namespace
}  // namespace sim::test
