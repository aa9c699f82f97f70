// Kasheng SFC-02B (mapper 115): the NROM override and PRG A18 over the
// MMC3's PRG banks, the outer CHR bank, and the registers' decoding apart
// from the MMC3's WRAM interface.
#include "board_probe.h"

namespace sim::test {
namespace {

// 512 KiB PRG (64 banks of 8 KiB), 512 KiB CHR.
const SyntheticCartSpec kKasing{115, 0x80000, 0x80000};

TEST(Kasing, NromOverrideAndPrgA18)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> prg;
    } cases[] = {
        {"MMC3 mode: R6/R7, the fixed banks of the first 256 KiB", {}, {4, 5, 30, 31}},
        {"MMC3 mode with A18", {{0x6000, 0x40}}, {36, 37, 62, 63}},
        {"NROM-128: 16 KiB bank 5 twice", {{0x6000, 0x85}}, {10, 11, 10, 11}},
        {"NROM-256 with A18: 32 KiB bank 8 + 3", {{0x6000, 0xE6}}, {44, 45, 46, 47}},
        {"mask $E003: $7FFC is $6000 ($6004 too)", {{0x7FFC, 0xA2}}, {4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kKasing);
        apply(*board, {{0x8000, 6}, {0x8001, 4}, {0x8000, 7}, {0x8001, 5}});
        apply(*board, c.writes);
        EXPECT_EQ(windows(*board).prg, c.prg);
    }
}

TEST(Kasing, OuterChrBankAndSolderPad)
{
    auto board = synthetic_board(kKasing);
    apply(*board, {{0x8000, 0}, {0x8001, 0x10}});
    EXPECT_EQ(windows(*board).chr[0], 0x10);
    board->cpu_write(0x6001, 0xFF, false);
    EXPECT_EQ(windows(*board).chr[0], 0x110) << "bit 0: CHR A18";
    EXPECT_EQ(board->cpu_read(0x6002), 0x60) << "solder pad 0 on D2-D0";
    EXPECT_EQ(board->save_ram().size(), 0u);
}

}  // namespace
}  // namespace sim::test
