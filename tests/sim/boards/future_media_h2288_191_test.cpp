// Future Media's registers (117), the H2288's scrambled MMC3 index and its
// NROM register (123), and mapper 191's CHR RAM on CHR A17.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(FutureMedia, OneWritePerBankAndTheFixedLast)
{
    auto board = synthetic_board({117, 0x40000, 0x40000});
    apply(*board, {{0x8000, 7}, {0x8001, 0x1D}, {0x8002, 3}, {0xA000, 0x31}, {0xA007, 0xF0}, {0xA008, 0x55}});
    const Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{7, 0x1D, 3, 31}));
    EXPECT_EQ(w.chr, (std::vector<long>{0x31, 0, 0, 0, 0, 0, 0, 0xF0})) << "$A008 is no CHR register";
    apply(*board, {{0x8003, 9}, {0x800F, 9}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{7, 0x1D, 3, 31})) << "only $8000-$8002 are PRG registers";
}

TEST(KashengH2288, ScrambledIndexAndNromRegister)
{
    // 256 KiB of each: 32 banks of 8 KiB PRG.
    const SyntheticCartSpec spec{123, 0x40000, 0x40000};
    const struct {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> prg;
        long chr_0000;
        long chr_1000;
    } cases[] = {
        {"index 4 is R6, index 5 R7", {{0x8000, 4}, {0x8001, 9}, {0x8000, 5}, {0x8001, 11}}, {9, 11, 30, 31}, 0, 4},
        {"index 2 is R1, index 6 R2", {{0x8000, 2}, {0x8001, 0x20}, {0x8000, 6}, {0x8001, 0x41}}, {0, 1, 30, 31}, 0, 0x41},
        {"index 1 is R3 (PPU $1400)", {{0x8000, 1}, {0x8001, 0x33}}, {0, 1, 30, 31}, 0, 4},
        {"bits 6-7 kept: PRG mode 1", {{0x8000, 0x44}, {0x8001, 9}}, {30, 1, 9, 31}, 0, 4},
        // 16 KiB bank 0b1011: bit 3 on D5, bit 2 on D2, bit 1 on D4, bit 0 on D0.
        {"NROM-128 at $5800", {{0x5800, 0x40 | 0x20 | 0x10 | 0x01}}, {22, 23, 22, 23}, 0, 4},
        {"NROM-256 takes bit 0 from A14", {{0x5FFF, 0x40 | 0x02 | 0x20 | 0x01}}, {16, 17, 18, 19}, 0, 4},
        {"M clear: the MMC3's PRG", {{0x5800, 0x3F}}, {0, 1, 30, 31}, 0, 4},
        {"$5000 is not the register", {{0x5000, 0x7F}}, {0, 1, 30, 31}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(spec);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr[0], c.chr_0000);
        EXPECT_EQ(w.chr[4], c.chr_1000);
    }
    auto board = synthetic_board(spec);
    apply(*board, {{0x8000, 1}, {0x8001, 0x33}});
    EXPECT_EQ(windows(*board).chr[5], 0x33);
}

TEST(Mmc3191, ChrA17PicksTwoKibOfRam)
{
    auto board = synthetic_board({191, 0x40000, 0x20000});
    apply(*board, {{0x8000, 2}, {0x8001, 0x80}, {0x8000, 3}, {0x8001, 0x81}, {0x8000, 4}, {0x8001, 0x7F},
                   {0x8000, 5}, {0x8001, 0x82}});
    board->ppu_write(0x1000, 0xA5);
    board->ppu_write(0x1400, 0x5A);
    EXPECT_EQ(board->ppu_read(0x1000), 0xA5);
    EXPECT_EQ(board->ppu_read(0x1400), 0x5A);
    EXPECT_EQ(board->ppu_read(0x1C00), 0xA5) << "2 KiB: bank $82 is bank $80 again";
    EXPECT_EQ(windows(*board).chr[6], 0x7F) << "bank $7F: CHR ROM";
    board->ppu_write(0x1800, 0x11);
    EXPECT_EQ(windows(*board).chr[6], 0x7F) << "ROM ignores writes";
}

}  // namespace
}  // namespace sim::test
