// Kaiser KS7032 (mapper 142): the select/data pair fills four 8 KiB windows,
// $6000 among them, before the fixed last bank.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(KaiserKs7032, SelectAndDataFillTheFourWindows)
{
    auto board = synthetic_board({142, 0x20000, 0});
    apply(*board, {{0xE000, 1},
                   {0xF000, 0x13},
                   {0xE000, 2},
                   {0xFFFF, 5},
                   {0xEFFF, 3},
                   {0xF000, 7},
                   {0xE000, 4},
                   {0xF000, 9},
                   {0xE000, 6},
                   {0xF000, 2}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{3, 5, 7, 15})) << "four data bits";
    EXPECT_EQ(bank_at([&](uint16_t a) { return board->cpu_read(a); }, 0x6000, false, 0x2000), 9);
    board->cpu_write(0x6000, 0x00, false);
    EXPECT_EQ(bank_at([&](uint16_t a) { return board->cpu_read(a); }, 0x6000, false, 0x2000), 9)
        << "ROM, not RAM";
}

}  // namespace
}  // namespace sim::test
