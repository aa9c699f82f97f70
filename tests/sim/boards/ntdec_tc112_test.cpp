// NTDEC TC-112 (mapper 193): registers on A2-A0 in $6000-$7FFF, CHR numbers
// in 1 KiB units with their low bits ignored, the last three PRG banks
// fixed, and the mirroring register.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(NtdecTc112, RegistersPickBanksAndMirroring)
{
    auto board = synthetic_board({193, 0x20000, 0x40000});
    apply(*board, {{0x6000, 0x27}, {0x7FF9, 0x33}, {0x6002, 0xFF}, {0x600B, 0x1A}, {0x5003, 0x01}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{10, 13, 14, 15})) << "four PRG bits; $5003 is no register";
    EXPECT_EQ(w.chr, (std::vector<long>{36, 37, 38, 39, 50, 51, 254, 255}));
    board->ppu_write(0x2000, 0x11);
    board->cpu_write(0x6004, 0x01, false);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "horizontal";
    board->cpu_write(0x6004, 0x00, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "vertical";
}

}  // namespace
}  // namespace sim::test
