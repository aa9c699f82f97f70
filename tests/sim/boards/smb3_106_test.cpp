// The discrete SMB3 bootleg board (106): which ROM each PRG window reaches,
// the forced bit 0 of the first four CHR registers, mask $800F.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Smb3Bootleg, WindowsReachTheirRoms)
{
    auto board = synthetic_board({106, 0x40000, 0x20000});
    apply(*board, {{0x8008, 0x13}, {0x8009, 0x05}, {0x800A, 0x1C}, {0x800B, 0x0F}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{16 + 3, 5, 0x1C, 31})) << "$8008/$800B: the second ROM";
    apply(*board, {{0x8000, 0x11}, {0x8001, 0x20}, {0x8004, 0xFF}, {0x9FF5, 0x42}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.chr[0], 0x10) << "bit 0 forced to 0";
    EXPECT_EQ(w.chr[1], 0x21) << "bit 0 forced to 1";
    EXPECT_EQ(w.chr[4], 0x7F) << "seven bits";
    EXPECT_EQ(w.chr[5], 0x42) << "mask $800F: $9FF5 is $8005";
    board->cpu_write(0x6010, 0x77, false);
    EXPECT_EQ(board->cpu_read(0x6010), 0x77) << "RAM always on";
}

}  // namespace
}  // namespace sim::test
