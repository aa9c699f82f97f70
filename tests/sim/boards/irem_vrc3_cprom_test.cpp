// Irem H3001: the power-on banks games count on, the layout bit moving the
// $8000 register's bank to $C000, the mask $F007 and the mirroring bits.
// VRC3: only $F000-$FFFF switch PRG. CPROM: the upper 4 KiB page of its
// 16 KiB of CHR RAM follows the latch, the lower page never moves.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(IremH3001, PowerOnBanksLayoutAndDecoding)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> prg;
        long chr_at_1c00;
    } cases[] = {
        {"power-on: $8000 = 0, $A000 = 1", {}, {0, 1, 30, 31}, 0},
        {"layout 0", {{0x8000, 3}, {0xA000, 4}, {0xB007, 9}}, {3, 4, 30, 31}, 9},
        {"layout 1", {{0x8FF0, 3}, {0xAFF8, 4}, {0x9000, 0x80}}, {30, 4, 3, 31}, 0},
        {"bits 0-6 of $9000 are no layout", {{0x8000, 3}, {0x9000, 0x7F}}, {3, 1, 30, 31}, 0},
        {"$9001-$9007 are not $9000", {{0x8000, 3}, {0x9001, 0x80}, {0x9004, 0x80}}, {3, 1, 30, 31}, 0},
        {"$C000-$FFFF is no register", {{0xC000, 3}, {0xE000, 4}}, {0, 1, 30, 31}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({65, 0x40000, 0x40000});
        ASSERT_NE(board, nullptr);
        apply(*board, c.writes);
        const Windows seen = windows(*board);
        EXPECT_EQ(seen.prg, c.prg);
        EXPECT_EQ(seen.chr[7], c.chr_at_1c00);
    }
}

TEST(IremH3001, MirroringFromBits6And7Of9001)
{
    const struct {
        uint8_t value;
        uint16_t mirror_of_2000;
    } cases[] = {{0x00, 0x2800}, {0x80, 0x2400}, {0x40, 0x2C00}, {0xC0, 0x2C00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto board = synthetic_board({65, 0x20000, 0x20000});
        ASSERT_NE(board, nullptr);
        board->cpu_write(0x9001, c.value, false);
        board->ppu_write(0x2000, 0x5A);
        EXPECT_EQ(board->ppu_read(c.mirror_of_2000), 0x5A);
    }
}

TEST(Vrc3, OnlyF000SwitchesThe8000Bank)
{
    auto board = synthetic_board({73, 0x20000, 0});
    ASSERT_NE(board, nullptr);
    apply(*board, {{0x8000, 3}, {0xC000, 3}, {0xE000, 3}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 14, 15}));
    apply(*board, {{0xF123, 0xFB}});  // bits 0-2: bank 3
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{6, 7, 14, 15}));
    board->cpu_write(0x6000, 0x42, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x42) << "PRG RAM needs no enable";
}

TEST(Cprom, UpperChrPageFollowsTheLatch)
{
    auto board = synthetic_board({13, 0x8000, 0});
    ASSERT_NE(board, nullptr);
    // Four pages, each marked at $1000 while selected; the latch is written
    // where the ROM holds 0xFF, so the bus conflict keeps the value.
    uint16_t ff = 0x8000;
    while (board->cpu_read(ff) != 0xFF)
        ++ff;
    for (uint8_t page = 0; page < 4; ++page) {
        board->cpu_write(ff, page, false);
        board->ppu_write(0x1010, static_cast<uint8_t>(0xA0 + page));
    }
    // $0000 is page 0 whatever the latch: its mark sits beside page 0's.
    board->ppu_write(0x0020, 0x55);
    for (uint8_t page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        board->cpu_write(ff, page, false);
        EXPECT_EQ(board->ppu_read(0x1010), 0xA0 + page);
        EXPECT_EQ(board->ppu_read(0x0010), 0xA0);
        EXPECT_EQ(board->ppu_read(0x0020), 0x55);
    }
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace sim::test
