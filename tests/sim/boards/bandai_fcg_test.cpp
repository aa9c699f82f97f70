// Bandai FCG boards: the same sixteen registers in $6000-$7FFF (FCG-1/2) or
// $8000-$FFFF (LZ93D50), each chip deaf to the other range; the board with
// battery RAM takes its outer PRG bank from the register that the PPU's
// last address points at; the Datach's CHR RAM is not banked.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(BandaiFcg, EachChipAnswersInItsOwnRange)
{
    const struct {
        const char* board;
        uint16_t base;
        uint16_t other;
    } cases[] = {{"bandai-fcg", 0x6000, 0x8000}, {"bandai-lz93d50", 0x8000, 0x6000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        auto board = synthetic_board({16, 0x40000, 0x40000}, c.board);
        ASSERT_NE(board, nullptr);
        apply(*board, {{static_cast<uint16_t>(c.other + 8), 3}, {static_cast<uint16_t>(c.other + 7), 9}});
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 30, 31})) << "the other range is nothing";
        apply(*board, {{static_cast<uint16_t>(c.base + 0x18), 3},
                       {static_cast<uint16_t>(c.base + 0x7F7), 0xC4},
                       {static_cast<uint16_t>(c.base + 9), 1}});
        const Windows seen = windows(*board);
        EXPECT_EQ(seen.prg, (std::vector<long>{6, 7, 30, 31})) << "decoded on A3-A0";
        EXPECT_EQ(seen.chr[7], 0xC4);
        board->ppu_write(0x2000, 0x66);
        EXPECT_EQ(board->ppu_read(0x2400), 0x66) << "register 9 = 1: horizontal";
    }
}

TEST(BandaiFcg, RamBoardsOuterBankFollowsThePpuAddress)
{
    auto board = synthetic_board({153, 0x80000, 0}, "", {});
    ASSERT_NE(board, nullptr);
    apply(*board, {{0x8008, 2}, {0x8001, 1}});
    board->ppu_read(0x0000);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{4, 5, 30, 31})) << "PPU A11-A10 = 0: register 0";
    board->ppu_read(0x0400);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{36, 37, 62, 63})) << "PPU A11-A10 = 1: register 1";

    board->cpu_write(0x6000, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "RAM off at power-on";
    board->cpu_write(0x800D, 0x20, false);
    board->cpu_write(0x6000, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x5A);
}

TEST(BandaiFcg, DatachBanksPrgAndLeavesItsChrRamAlone)
{
    auto board = synthetic_board({157, 0x40000, 0});
    ASSERT_NE(board, nullptr);
    board->ppu_write(0x0000, 0x11);
    apply(*board, {{0x8008, 5}, {0x8000, 3}, {0x8007, 2}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{10, 11, 30, 31}));
    EXPECT_EQ(board->ppu_read(0x0000), 0x11) << "registers 0-7 bank no CHR";
    board->ppu_write(0x1C00, 0x22);
    EXPECT_EQ(board->ppu_read(0x1C00), 0x22);
    EXPECT_EQ(board->ppu_read(0x0000), 0x11);
}

}  // namespace
}  // namespace sim::test
