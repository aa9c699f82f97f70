// Crazy Climber's UNROM (180), the JY043 (122) and Zemina's board (190).
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(SmallDiscreteLate, BanksEachBoardSwitches)
{
    // $8007 and $C007 hold 0xFF in every block; $8000 holds 'k' (0x6B).
    const struct {
        const char* what;
        SyntheticCartSpec spec;
        std::vector<Write> writes;
        std::vector<long> prg;
        std::vector<long> chr;  // 1 KiB banks at $0000, $0800, $1000, $1800
    } cases[] = {
        {"180: first bank fixed at $8000", {180, 0x20000, 0x2000}, {{0x8007, 5}}, {0, 1, 10, 11}, {0, 2, 4, 6}},
        {"180: bus conflict, 6 & 0x6B", {180, 0x20000, 0x2000}, {{0x8000, 6}}, {0, 1, 4, 5}, {0, 2, 4, 6}},
        {"122: even and odd addresses", {122, 0x8000, 0x8000}, {{0x9FFE, 5}, {0xC001, 0x0A}}, {0, 1, 2, 3},
         {20, 22, 8, 10}},
        {"190: $8000 banks 0-7", {190, 0x40000, 0x80000}, {{0x8000, 6}}, {12, 13, 0, 1}, {0, 0, 0, 0}},
        {"190: $C000 banks 8-15", {190, 0x40000, 0x80000}, {{0xD000, 3}}, {22, 23, 0, 1}, {0, 0, 0, 0}},
        {"190: A1-A0 pick the CHR slot", {190, 0x40000, 0x80000}, {{0xA003, 0xFF}, {0xB001, 0x81}},
         {0, 1, 0, 1}, {0, 0x102, 0, 0x1FE}},
        {"190: $E000 is no register", {190, 0x40000, 0x80000}, {{0xE000, 5}}, {0, 1, 0, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(c.spec);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ((std::vector<long>{w.chr[0], w.chr[2], w.chr[4], w.chr[6]}), c.chr);
    }
    auto zemina = synthetic_board({190, 0x40000, 0x80000});
    zemina->cpu_write(0x6ABC, 0x42, false);
    EXPECT_EQ(zemina->cpu_read(0x6ABC), 0x42) << "RAM always on";
}

}  // namespace
}  // namespace sim::test
