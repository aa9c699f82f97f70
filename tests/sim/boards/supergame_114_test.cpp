// SuperGame's mapper 114 board: each submapper's scrambled MMC3 addresses
// and indices reach the MMC3 register the wiki's tables name, the NROM
// override at $6000 replaces the MMC3's PRG banks, $6001 picks the outer
// 256 KiB of CHR.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(SuperGame114, ScrambledRegistersOfEachSubmapper)
{
    const struct {
        const char* what;
        const char* board;
        std::vector<Write> writes;
        std::vector<long> prg;
        long chr_at_0000;
        long chr_at_1000;
    } cases[] = {
        // Submapper 0: select at $A000, data at $C000; index 4 is R6, 2 is
        // R1, 6 is R2.
        {"0: R6 (index 4)", "", {{0xA000, 4}, {0xC000, 5}}, {5, 1, 30, 31}, 0, 4},
        {"0: R0 (index 0)", "", {{0xA000, 0}, {0xC000, 8}}, {0, 1, 30, 31}, 8, 4},
        {"0: R2 (index 6)", "", {{0xA000, 6}, {0xC000, 9}}, {0, 1, 30, 31}, 0, 9},
        {"0: $8001 is no data register", "", {{0xA000, 4}, {0x8001, 5}}, {0, 1, 30, 31}, 0, 4},
        // Submapper 1: data at $8001; index 4 is R6, 5 is R1, 1 is R2.
        {"1: R6 (index 4)", "supergame-114-boogerman", {{0xA000, 4}, {0x8001, 5}}, {5, 1, 30, 31}, 0, 4},
        {"1: R2 (index 1)", "supergame-114-boogerman", {{0xA000, 1}, {0x8001, 9}}, {0, 1, 30, 31}, 0, 9},
        {"1: $C000 is no data register",
         "supergame-114-boogerman",
         {{0xA000, 4}, {0xC000, 5}},
         {0, 1, 30, 31},
         0,
         4},
        // The override: 16 KiB bank 3 twice, then 32 KiB bank 1.
        {"NROM-128 override", "", {{0x6000, 0x83}}, {6, 7, 6, 7}, 0, 4},
        {"NROM-256 override", "", {{0x6000, 0xA3}}, {4, 5, 6, 7}, 0, 4},
        {"outer CHR bank", "", {{0x6001, 1}}, {0, 1, 30, 31}, 256, 260},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({114, 0x40000, 0x80000}, c.board);
        ASSERT_NE(board, nullptr);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr[0], c.chr_at_0000);
        EXPECT_EQ(w.chr[4], c.chr_at_1000);
    }
}

}  // namespace
}  // namespace sim::test
