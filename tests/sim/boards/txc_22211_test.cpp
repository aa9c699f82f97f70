// TXC 01-22211 (mapper 132): the 05-00002-010's copy, invert and increment
// into R, its read-back at $4100, and R reaching PRG and CHR only through a
// write to $8000-$FFFF.
#include "board_probe.h"

namespace sim::test {
namespace {

// 64 KiB PRG, 32 KiB CHR.
const SyntheticCartSpec kTxc22211{132, 0x10000, 0x8000};

TEST(Txc22211, RegisterThenOutputPicksPrgAndChr)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        uint8_t read_4100;  // low nibble
        long prg_32k;
        long chr_8k;
    } cases[] = {
        {"copy P", {{0x4102, 0x06}, {0x4100, 0}, {0x8000, 0}}, 0x06, 1, 2},
        {"copy ~P, S XOR Invert on bit 3", {{0x4101, 1}, {0x4102, 0x0A}, {0x4100, 0}, {0xC000, 0}}, 0x05, 1, 1},
        {"increment wraps at three bits", {{0x4102, 0x07}, {0x4100, 0}, {0x4103, 1}, {0x4100, 0}, {0x8000, 0}}, 0x00, 0, 0},
        {"no $8000 write: R is not in force", {{0x4102, 0x07}, {0x4100, 0}}, 0x07, 0, 0},
        {"mask $E103: $5FFE is $4102", {{0x5FFE, 0x03}, {0x4100, 0}, {0xFFFF, 0}}, 0x03, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kTxc22211);
        apply(*board, c.writes);
        EXPECT_EQ(board->cpu_read(0x4100) & 0x0F, c.read_4100);
        EXPECT_EQ(board->cpu_read(0x4100) & 0xF0, 0x40) << "open bus above";
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.prg_32k * 4);
        EXPECT_EQ(w.chr[0], c.chr_8k * 8);
    }
}

}  // namespace
}  // namespace sim::test
