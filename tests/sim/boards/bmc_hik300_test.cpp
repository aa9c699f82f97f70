// Super HiK 300-in-1: the latched address, not the value, picks PRG, CHR
// and mirroring, and one read window at $6000 answers with bit 7 set.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(BmcHik300, LatchedAddressPicksBanksAndMirroring)
{
    const struct {
        const char* what;
        uint16_t addr;
        std::vector<long> prg;
        long chr_8k;
    } cases[] = {
        {"16 KiB bank 5 twice", 0x8005, {10, 11, 10, 11}, 5},
        {"32 KiB bank 2 (A0 still picks CHR)", 0xC005, {8, 9, 10, 11}, 5},
        {"A15-A4 besides A14 mean nothing", 0xFFF3, {4, 5, 6, 7}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({212, 0x20000, 0x10000});
        ASSERT_NE(board, nullptr);
        board->cpu_write(c.addr, 0xFF, false);  // the value means nothing
        const Windows seen = windows(*board);
        EXPECT_EQ(seen.prg, c.prg);
        EXPECT_EQ(seen.chr[0], c.chr_8k * 8);
    }
}

TEST(BmcHik300, MirroringAndTheSixThousandWindow)
{
    auto board = synthetic_board({212, 0x20000, 0x10000});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0x8008, 0, false);
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "A3 set: horizontal";
    board->cpu_write(0x8000, 0, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "A3 clear: vertical";
    EXPECT_EQ(board->cpu_read(0x6000), 0xE0);
    EXPECT_EQ(board->cpu_read(0x6010), 0x60) << "A4 set: open bus";
    EXPECT_EQ(board->cpu_read(0x7F0F), 0xFF);
}

}  // namespace
}  // namespace sim::test
