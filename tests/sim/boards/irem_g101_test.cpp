// Irem G-101: the PRG mode moves the $8000 register's bank to $C000, the
// registers answer only in $8000-$BFFF on A2-A0, and Major League's board
// ignores $9000.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(IremG101, PrgModeAndRegisterDecoding)
{
    const struct {
        const char* what;
        const char* board;
        std::vector<Write> writes;
        std::vector<long> prg;
        long chr_at_1c00;
    } cases[] = {
        {"mode 0", "", {{0x8000, 3}, {0xA000, 4}, {0xB007, 9}}, {3, 4, 30, 31}, 9},
        {"mode 1", "", {{0x8FF8, 3}, {0xAFF0, 4}, {0x9000, 2}}, {30, 4, 3, 31}, 0},
        {"$C000-$FFFF is no register", "", {{0xC000, 3}, {0xFFFF, 4}}, {0, 0, 30, 31}, 0},
        {"Major League ignores $9000", "g101-major-league", {{0x8000, 3}, {0x9000, 2}}, {3, 0, 30, 31}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({32, 0x40000, 0x40000}, c.board);
        ASSERT_NE(board, nullptr);
        apply(*board, c.writes);
        const Windows seen = windows(*board);
        EXPECT_EQ(seen.prg, c.prg);
        EXPECT_EQ(seen.chr[7], c.chr_at_1c00);
    }
}

TEST(IremG101, MirroringBitAndMajorLeaguesSingleScreen)
{
    auto board = synthetic_board({32, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0x9000, 1, false);
    board->ppu_write(0x2000, 0x22);
    EXPECT_EQ(board->ppu_read(0x2400), 0x22) << "bit 0 set: horizontal";
    auto major = synthetic_board({32, 0x20000, 0x20000}, "g101-major-league");
    ASSERT_NE(major, nullptr);
    major->ppu_write(0x2000, 0x33);
    EXPECT_EQ(major->ppu_read(0x2C00), 0x33) << "one screen";
}

}  // namespace
}  // namespace sim::test
