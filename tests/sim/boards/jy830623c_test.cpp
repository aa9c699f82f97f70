// Mapper 91: the PRG and CHR registers and their decoding, the outer bank
// latch on the JY830623C, and the EJ-006-1's mirroring registers.
#include "board_probe.h"

namespace sim::test {
namespace {

// 512 KiB PRG, 1 MiB CHR.
const SyntheticCartSpec kJy{91, 0x80000, 0x100000};

TEST(Jy830623c, BanksUnderTheOuterLatch)
{
    auto board = synthetic_board(kJy);
    apply(*board, {{0x7000, 3}, {0x7001, 0x1C}, {0x6000, 5}, {0x6001, 6}, {0x6002, 7}, {0x6007, 0x80}});
    Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{3, 12, 14, 15})) << "4 bits; last 16 KiB fixed";
    EXPECT_EQ(w.chr, (std::vector<long>{10, 11, 12, 13, 14, 15, 0x100, 0x101})) << "$6007 is $6003 (mask $F003)";

    board->cpu_write(0x9FF5, 0, false);  // A2-A1 = 2, A0 = 1
    w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{35, 44, 46, 47}));
    EXPECT_EQ(w.chr[0], 0x200 + 10);
    board->cpu_write(0xA000, 0, false);
    EXPECT_EQ(windows(*board).prg[0], 35) << "$A000 and up: no register";
}

TEST(Jy830623c, Ej006HasNoOuterBankButSwitchesMirroring)
{
    auto board = synthetic_board(kJy, "ej-006-1");
    apply(*board, {{0x7001, 2}, {0x6007, 0x33}, {0x8006, 0}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{0, 2, 14, 15}));
    EXPECT_EQ(w.chr[6], 0) << "$6007 is the IRQ, not a CHR bank (mask $F007)";

    board->cpu_write(0x6004, 0, false);
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "$6004: horizontal";
    board->cpu_write(0x6005, 0, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "$6005: vertical";
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "no save RAM";
}

}  // namespace
}  // namespace sim::test
