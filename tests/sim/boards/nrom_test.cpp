// NROM, and through it the bus frame every board shares: open bus, PRG
// mirroring of a 16 KiB ROM, CHR ROM that ignores writes, nametable routing.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Nrom, ShowsPrgAndChrInOrderAndMirrorsSixteenKib)
{
    struct Case {
        size_t prg;
        std::vector<long> expected_prg;
    };
    const Case cases[] = {
        {0x4000, {0, 1, 0, 1}},
        {0x8000, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prg);
        auto board = synthetic_board({0, c.prg, 0x2000});
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.expected_prg);
        EXPECT_EQ(w.chr, (std::vector<long>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST(Nrom, UnmappedCpuAreasAreOpenBusAndIgnoreWrites)
{
    auto board = synthetic_board({0, 0x8000, 0x2000});
    for (uint16_t addr : {0x4020, 0x5000, 0x6000, 0x7FFF}) {
        board->cpu_write(addr, 0x00, false);
        EXPECT_EQ(board->cpu_read(addr), addr >> 8) << std::hex << addr;
    }
    EXPECT_TRUE(board->save_ram().empty());
}

TEST(Nrom, ChrRomIgnoresWritesButChrRamKeepsThem)
{
    auto rom = synthetic_board({0, 0x8000, 0x2000});
    const uint8_t before = rom->ppu_read(0x0123);
    rom->ppu_write(0x0123, static_cast<uint8_t>(~before));
    EXPECT_EQ(rom->ppu_read(0x0123), before);

    auto ram = synthetic_board({0, 0x8000, 0});
    ram->ppu_write(0x1FFF, 0x5A);
    EXPECT_EQ(ram->ppu_read(0x1FFF), 0x5A);
}

TEST(Nrom, NametablesFollowTheHeaderMirroring)
{
    using M = CartImage::Mirroring;
    struct Case {
        M mirroring;
        uint16_t twin_of_2000;  // the nametable that shares RAM with $2000
        uint16_t separate_from_2000;
    };
    const Case cases[] = {
        {M::Horizontal, 0x2400, 0x2800},
        {M::Vertical, 0x2800, 0x2400},
    };
    for (const auto& c : cases) {
        SyntheticCartSpec spec{0, 0x8000, 0x2000};
        spec.mirroring = c.mirroring;
        auto board = synthetic_board(spec);
        board->ppu_write(0x2005, 0xA7);
        EXPECT_EQ(board->ppu_read(c.twin_of_2000 + 5), 0xA7);
        EXPECT_NE(board->ppu_read(c.separate_from_2000 + 5), 0xA7);
        EXPECT_EQ(board->ppu_read(0x3005), 0xA7) << "$3000 mirrors $2000";
    }

    SyntheticCartSpec four{0, 0x8000, 0x2000};
    four.mirroring = M::FourScreen;
    auto board = synthetic_board(four);
    for (uint16_t nt = 0x2000; nt < 0x3000; nt += 0x400)
        board->ppu_write(nt, static_cast<uint8_t>(nt >> 8));
    for (uint16_t nt = 0x2000; nt < 0x3000; nt += 0x400)
        EXPECT_EQ(board->ppu_read(nt), nt >> 8);
}

}  // namespace
}  // namespace sim::test
