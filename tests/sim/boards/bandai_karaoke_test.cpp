// Bandai's Karaoke Studio board (188): bit 4 chooses the cartridge's ROM or
// the cassette's, whose banks are open bus when none is plugged in, the
// cartridge's last bank stays at $C000, bit 5 sets the mirroring, $6000
// answers the microphone. And Death Race's board (144), whose latch takes
// bit 0 from the ROM.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(BandaiKaraoke, OwnRomCassetteAndFixedBank)
{
    // $C007 holds 0xFF in every block: no bus conflict there.
    auto with_cassette = synthetic_board({188, 0x40000, 0});
    auto without = synthetic_board({188, 0x20000, 0});
    const struct {
        uint8_t value;
        long with_cassette;  // 16 KiB bank at $8000, in image order
        long without;        // -1: open bus
    } cases[] = {{0x13, 3, 3}, {0x02, 10, -1}, {0x17, 7, 7}, {0x1A, 2, 2}, {0x0F, 15, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.value));
        with_cassette->cpu_write(0xC007, c.value, false);
        without->cpu_write(0xC007, c.value, false);
        EXPECT_EQ(windows(*with_cassette).prg, (std::vector<long>{c.with_cassette * 2, c.with_cassette * 2 + 1, 14, 15}));
        EXPECT_EQ(windows(*without).prg[0], c.without < 0 ? -1 : c.without * 2);
        if (c.without < 0) {
            EXPECT_EQ(without->cpu_read(0x8123), 0x81);
        }
        EXPECT_EQ(windows(*without).prg[2], 14) << "the cartridge's last bank at $C000";
    }
    without->cpu_write(0xC007, 0x20, false);
    without->ppu_write(0x2000, 0x5A);
    EXPECT_EQ(without->ppu_read(0x2400), 0x5A) << "bit 5: horizontal";
    without->cpu_write(0xC007, 0x00, false);
    EXPECT_EQ(without->ppu_read(0x2800), 0x5A) << "bit 5 clear: vertical";
    EXPECT_EQ(without->cpu_read(0x6000), 0x63) << "buttons up, level 0, open bus above";
}

TEST(ColorDreams50282, RomBitZeroAlwaysWins)
{
    const SyntheticCartSpec spec{144, 0x10000, 0x10000};
    // $8007 holds 0xFF, $8000 'k' (0x6B).
    const struct {
        uint16_t addr;
        uint8_t value;
        long prg_32k;
        long chr_8k;
    } cases[] = {{0x8007, 0x30, 1, 3}, {0x8007, 0x21, 1, 2}, {0x8000, 0x70, 1, 6}, {0x8000, 0x00, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.addr) + " " + std::to_string(c.value));
        auto board = synthetic_board(spec);
        board->cpu_write(c.addr, c.value, false);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.prg_32k * 4);
        EXPECT_EQ(w.chr[0], c.chr_8k * 8);
    }
}

}  // namespace
}  // namespace sim::test
