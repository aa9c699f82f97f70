// The latch boards: UxROM, CNROM, AxROM, Color Dreams, GxROM. Byte 7 of
// every synthetic block is 0xFF, so writes to $8007 meet no bus conflict;
// $8000 holds 'k' (0x6B), which clears bits 2, 4 and 7 of the written value.
#include "board_probe.h"

namespace sim::test {
namespace {

constexpr long kRam = -1;  // CHR RAM carries no signatures

struct Case {
    const char* what;
    SyntheticCartSpec spec;
    std::vector<Write> writes;
    std::vector<long> prg;
    std::vector<long> chr;
};

std::vector<long> chr_8k(long bank)
{
    std::vector<long> banks;
    for (long i = 0; i < 8; ++i)
        banks.push_back(bank * 8 + i);
    return banks;
}

const std::vector<long> kChrRam(8, kRam);

TEST(DiscreteBoards, LatchWritesSwitchTheWindows)
{
    const SyntheticCartSpec uxrom{2, 0x20000, 0x2000}, cnrom{3, 0x8000, 0x10000}, axrom{7, 0x40000, 0},
        dreams{11, 0x20000, 0x20000}, gxrom{66, 0x20000, 0x8000};
    const Case cases[] = {
        {"uxrom power-on", uxrom, {}, {0, 1, 14, 15}, chr_8k(0)},
        {"uxrom bank 3", uxrom, {{0x8007, 3}}, {6, 7, 14, 15}, chr_8k(0)},
        {"uxrom bus conflict: 7 & 0x6B", uxrom, {{0x8000, 7}}, {6, 7, 14, 15}, chr_8k(0)},
        {"uxrom write in the fixed bank", uxrom, {{0xC007, 5}}, {10, 11, 14, 15}, chr_8k(0)},
        {"cnrom power-on", cnrom, {}, {0, 1, 2, 3}, chr_8k(0)},
        {"cnrom chr 6", cnrom, {{0xFF07, 6}}, {0, 1, 2, 3}, chr_8k(6)},
        {"cnrom bus conflict: 6 & 0x6B", cnrom, {{0x8000, 6}}, {0, 1, 2, 3}, chr_8k(2)},
        {"axrom power-on", axrom, {}, {0, 1, 2, 3}, kChrRam},
        {"axrom bank 6", axrom, {{0x8007, 0x16}}, {24, 25, 26, 27}, kChrRam},
        {"axrom bus conflict: 6 & 0x6B", axrom, {{0x8000, 6}}, {8, 9, 10, 11}, kChrRam},
        {"color dreams power-on", dreams, {}, {0, 1, 2, 3}, chr_8k(0)},
        {"color dreams prg 1 chr 3", dreams, {{0x8007, 0x31}}, {4, 5, 6, 7}, chr_8k(3)},
        {"color dreams bus conflict: 0x31 & 0x6B", dreams, {{0x8000, 0x31}}, {4, 5, 6, 7}, chr_8k(2)},
        {"gxrom power-on", gxrom, {}, {0, 1, 2, 3}, chr_8k(0)},
        {"gxrom prg 2 chr 3", gxrom, {{0x8007, 0x23}}, {8, 9, 10, 11}, chr_8k(3)},
        {"gxrom bus conflict: 0x33 & 0x6B", gxrom, {{0x8000, 0x33}}, {8, 9, 10, 11}, chr_8k(3)},
        {"the last write wins", gxrom, {{0x8007, 0x11}, {0x9007, 0x02}}, {0, 1, 2, 3}, chr_8k(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(c.spec);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr, c.chr);
    }
}

TEST(DiscreteBoards, NoneHasSaveRamAndBelow8000IsOpenBus)
{
    for (int mapper : {2, 3, 7, 11, 66}) {
        auto board = synthetic_board({mapper, 0x8000, mapper == 7 ? 0u : 0x2000u});
        board->cpu_write(0x6000, 0x12, false);
        EXPECT_EQ(board->cpu_read(0x6000), 0x60) << mapper;
        EXPECT_TRUE(board->save_ram().empty()) << mapper;
    }
}

TEST(Axrom, BitFourSelectsTheSingleScreenPage)
{
    auto board = synthetic_board({7, 0x20000, 0});
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x11) << "one page on all four screens";
    board->cpu_write(0x8007, 0x10, false);
    EXPECT_NE(board->ppu_read(0x2000), 0x11);
    board->ppu_write(0x2400, 0x22);
    board->cpu_write(0x8007, 0x00, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11);
}

}  // namespace
}  // namespace sim::test
