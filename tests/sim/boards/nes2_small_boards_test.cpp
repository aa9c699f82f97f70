// Small boards of NES 2.0 mapper numbers above 520: what no dump of their
// scripts passes through (the other modes, the register decoding, the
// reads that are not ROM), told apart by the banks they show.
#include "bank_cases.h"

namespace sim::test {
namespace {

TEST(Sachen3013, LowHalfReadsAConstantAndTheHighHalfIsTheRom)
{
    auto board = synthetic_board({553, 0x4000, 0x2000});
    for (const uint16_t addr : {0x8000, 0x9234, 0xBFFF})
        EXPECT_EQ(board->cpu_read(addr), 0x3A) << std::hex << addr;
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{-1, -1, 0, 1}));
}

TEST(LittleCom541, NromModesMirroringAndTheDeadLowHalf)
{
    const SyntheticCartSpec spec{541, 0x100000, 0};
    expect_prg(spec, {"NROM-128: 16 KiB bank 5 twice", {{0xC000 | 5 << 2 | 2, 0}}, {10, 11, 10, 11}});
    expect_prg(spec, {"NROM-256: bank bit 0 from CPU A14", {{0xC000 | 5 << 2, 0}}, {8, 9, 10, 11}});
    expect_prg(spec, {"the top bank", {{0xFFFE, 0}}, {126, 127, 126, 127}});
    expect_prg(spec, {"writes below $C000 change nothing", {{0xC000 | 3 << 3, 0}, {0xBFFE, 0}}, {12, 13, 14, 15}});

    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "bit 0 set: vertical" : "bit 0 clear: horizontal");
        auto board = synthetic_board(spec);
        board->cpu_write(vertical ? 0xC001 : 0xC000, 0, false);
        board->ppu_write(0x2000, 0x5A);
        EXPECT_EQ(board->ppu_read(vertical ? 0x2800 : 0x2400), 0x5A);
        EXPECT_NE(board->ppu_read(vertical ? 0x2400 : 0x2800), 0x5A);
    }
}

TEST(Pcb60106416L, EveryValueShowsItsTwoBanks)
{
    // The documented table: bank at $6000, bank at $8000, for v = 0-15.
    const long at6000[] = {1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 13, 13, 15, 15};
    const long at8000[] = {0, 10, 2, 10, 4, 10, 6, 10, 8, 8, 10, 10, 12, 12, 14, 14};
    auto board = synthetic_board({538, 0x20000, 0});
    for (uint8_t v = 0; v < 16; ++v) {
        SCOPED_TRACE(static_cast<int>(v));
        board->cpu_write(0xC000 | v, v, false);
        EXPECT_EQ(prg_bank(*board, 0x6000), at6000[v]);
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{at8000[v], 13, 14, 15}));
    }
    board->cpu_write(0xE000, 4, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), 14) << "$E000 is not the register";
    board->cpu_write(0xDFFF, 0xF4, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), 4) << "only the low nibble counts";
}

TEST(Dreamtech01, RegisterDecodingAndTheSeparateFixedChip)
{
    const SyntheticCartSpec spec{521, 0x24000, 0};
    expect_prg(spec, {"power-on: bank 0, the fixed chip at $C000", {}, {0, 1, 16, 17}});
    expect_prg(spec, {"bank 7", {{0x5020, 7}}, {14, 15, 16, 17}});
    expect_prg(spec, {"$5FE0 decodes as $5020", {{0x5FE0, 3}}, {6, 7, 16, 17}});
    expect_prg(spec, {"$5030 is ignored", {{0x5030, 3}}, {0, 1, 16, 17}});
    expect_prg(spec, {"bank 9 wraps on a 128 KiB main chip", {{0x5020, 9}}, {2, 3, 16, 17}});
}

TEST(Bj56, RegistersDecodeOnTheLowNibble)
{
    const SyntheticCartSpec spec{526, 0x20000, 0x20000};
    expect_banks(spec, {"PRG and CHR registers",
                        {{0x8008, 3}, {0x8009, 5}, {0x800A, 7}, {0x800B, 15}, {0x8000, 100}},
                        {3, 5, 7, 15},
                        100});
    expect_banks(spec, {"$9008 and $F000 decode as $8008 and $8000", {{0x9008, 9}, {0xF000, 42}}, {9, 0, 0, 0}, 42});
    expect_banks(spec, {"the IRQ registers are no bank registers", {{0x800D, 6}, {0x800F, 6}}, {0, 0, 0, 0}, 0});
    auto board = synthetic_board(spec);
    board->cpu_write(0x8007, 77, false);
    EXPECT_EQ(chr_bank(*board, 0x1C00), 77);
}

}  // namespace
}  // namespace sim::test
