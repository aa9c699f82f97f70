// Namco 175/340 (mapper 210): registers on $800-byte ranges, the fixed last
// bank, the 175's 2 KiB RAM behind $C000 and the 340's mirroring bits.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Namco175, RegistersOnTheirRangesPickTheBanks)
{
    auto board = synthetic_board({210, 0x80000, 0x40000});
    apply(*board, {{0xE7FF, 0xC5}, {0xE800, 0x06}, {0xF7FF, 0x3F}, {0xF800, 0x01}});  // $F800: no register
    for (uint16_t r = 0; r < 8; ++r)
        board->cpu_write(static_cast<uint16_t>(0x8000 + r * 0x800 + 0x7FF), static_cast<uint8_t>(0xF8 + r),
                         false);
    const Windows w = windows(*board);
    EXPECT_EQ(w.prg, (std::vector<long>{5, 6, 63, 63}));  // bits 6-7 are no bank bits; $E000 is the last bank
    EXPECT_EQ(w.chr, (std::vector<long>{248, 249, 250, 251, 252, 253, 254, 255}));
}

TEST(Namco175, TheRamAnswersOnlyWhileEnabledAndShowsFourTimes)
{
    auto board = synthetic_board({210, 0x20000, 0x20000});
    board->cpu_write(0x6000, 0x11, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60);  // disabled at power-on: open bus
    board->cpu_write(0xC000, 0x01, false);
    board->cpu_write(0x6001, 0x22, false);
    EXPECT_EQ(board->cpu_read(0x6801), 0x22);
    EXPECT_EQ(board->cpu_read(0x7801), 0x22);
    board->cpu_write(0xC7FF, 0x00, false);
    EXPECT_EQ(board->cpu_read(0x6001), 0x60);
    EXPECT_EQ(board->save_ram().size(), 0x800u);
}

TEST(Namco175, The340HasNoRamAndSwitchesMirroring)
{
    auto board = synthetic_board({210, 0x20000, 0x20000}, "namco340");
    board->cpu_write(0xC000, 0x01, false);
    board->cpu_write(0x6000, 0x11, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60);
    struct Layout {
        uint8_t bits;
        uint16_t shares_2000;  // a nametable address that shows the same page as $2000
    };
    for (const Layout c :
         {Layout{0x00, 0x2C00}, Layout{0x40, 0x2800}, Layout{0x80, 0x2C00}, Layout{0xC0, 0x2400}}) {
        SCOPED_TRACE(c.bits);
        board->cpu_write(0xE000, c.bits, false);
        board->ppu_write(0x2000, c.bits | 0x0A);
        EXPECT_EQ(board->ppu_read(c.shares_2000), c.bits | 0x0A);
    }
}

}  // namespace
}  // namespace sim::test
