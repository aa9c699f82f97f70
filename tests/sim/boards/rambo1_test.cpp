// Tengen RAMBO-1: three switchable PRG windows in two orders, the K bit's
// 1 KiB CHR banks through R8 and R9, and mapper 158's CHR-picked nametables.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Rambo1, PrgModesAndChrBanks)
{
    const struct {
        const char* what;
        uint8_t select;
        std::vector<long> prg;
        std::vector<long> chr;
    } cases[] = {
        {"mode 0, 2 KiB banks", 0x00, {6, 7, 15, 31}, {0x20, 0x21, 0x42, 0x43, 2, 3, 4, 5}},
        {"mode 1", 0x40, {15, 7, 6, 31}, {0x20, 0x21, 0x42, 0x43, 2, 3, 4, 5}},
        {"K: four 1 KiB banks", 0x20, {6, 7, 15, 31}, {0x21, 0x88, 0x43, 0x99, 2, 3, 4, 5}},
        {"inverted", 0x80, {6, 7, 15, 31}, {2, 3, 4, 5, 0x20, 0x21, 0x42, 0x43}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({64, 0x40000, 0x40000});
        ASSERT_NE(board, nullptr);
        const uint8_t regs[][2] = {{0, 0x21}, {1, 0x43}, {2, 2},    {3, 3},    {4, 4},  {5, 5},
                                   {6, 6},    {7, 7},    {8, 0x88}, {9, 0x99}, {15, 15}};
        for (const auto& r : regs)
            apply(*board, {{0x8000, r[0]}, {0x8001, r[1]}});
        board->cpu_write(0x8000, c.select, false);
        const Windows seen = windows(*board);
        EXPECT_EQ(seen.prg, c.prg);
        EXPECT_EQ(seen.chr, c.chr);
    }
}

TEST(Rambo1, MirroringOn64AndChrPickedNametablesOn158)
{
    auto board = synthetic_board({64, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0xA000, 1, false);
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "horizontal";

    auto tlsrom = synthetic_board({158, 0x20000, 0x40000});
    ASSERT_NE(tlsrom, nullptr);
    apply(*tlsrom, {{0x8000, 0}, {0x8001, 0x80}, {0x8000, 1}, {0x8001, 0x00}, {0xA000, 1}});
    tlsrom->ppu_write(0x2000, 0x22);
    tlsrom->ppu_write(0x2800, 0x33);
    EXPECT_EQ(tlsrom->ppu_read(0x2400), 0x22) << "R0's page for $2000-$27FF";
    EXPECT_EQ(tlsrom->ppu_read(0x2C00), 0x33) << "R1's page for $2800-$2FFF";
}

}  // namespace
}  // namespace sim::test
