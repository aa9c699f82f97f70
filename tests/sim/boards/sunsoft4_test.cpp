// Sunsoft-4 (mapper 68): 2 KiB CHR banks, the 16 KiB PRG bank before the
// fixed last one, the RAM enable and the mirroring modes.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Sunsoft4, RegistersPickBanksRamAndMirroring)
{
    auto board = synthetic_board({68, 0x40000, 0x40000});
    apply(*board, {{0x8000, 0x7F}, {0x9FFF, 0x01}, {0xA000, 0x40}, {0xB123, 0x03}, {0xF000, 0xE9}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{18, 19, 30, 31})) << "four PRG bank bits";
    EXPECT_EQ(w.chr, (std::vector<long>{254, 255, 2, 3, 128, 129, 6, 7}));
    board->cpu_write(0x6000, 0x42, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "bit 4 clear: no RAM";
    board->cpu_write(0xF000, 0x10, false);
    board->cpu_write(0x7FFF, 0x42, false);
    EXPECT_EQ(board->cpu_read(0x7FFF), 0x42);

    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "power-on: vertical";
    board->cpu_write(0xE000, 0x01, false);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "horizontal";
    board->cpu_write(0xE000, 0x02, false);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x11) << "one-screen, low page";
}

}  // namespace
}  // namespace sim::test
