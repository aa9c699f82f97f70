// Waixing FS304 (162) and PEC-9588 (164): where each mode of the $5000-$53FF
// registers takes PRG A15-A20 from, the registers' decoding, the PEC-9588's
// mirroring and the FS304's battery RAM.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

// 2 MiB PRG (256 banks of 8 KiB), CHR RAM.
const SyntheticCartSpec kFs304{162, 0x200000, 0};
const SyntheticCartSpec kPec9588{164, 0x200000, 0};

long first_32k(const Windows& w)
{
    return w.prg[0] / 4;
}

TEST(WaixingFs304, ModeRegisterPicksWherePrgA15A16ComeFrom)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        long bank_32k;
    } cases[] = {
        {"power-on: bank 2", {}, 2},
        {"$5300 = 0: A16 = 1, A15 = $5100 bit 1", {{0x5000, 0x0F}, {0x5100, 0x02}}, 0x0F},
        {"$5300 = 1: A16 = 1, A15 = 1", {{0x5300, 1}, {0x5000, 0x0C}}, 0x0F},
        {"$5300 = 4: A16 = $5000 bit 1, A15 = $5100 bit 1", {{0x5300, 4}, {0x5000, 0x05}}, 0x04},
        {"$5300 = 7: both from $5000", {{0x5300, 7}, {0x5000, 0x09}}, 0x09},
        {"$5200: A20-A19", {{0x5300, 7}, {0x5000, 0x03}, {0x5200, 0x03}}, 0x33},
        {"mask $FF00: $53FF is $5300, $5400 nothing", {{0x53FF, 7}, {0x50AA, 0x06}, {0x5400, 0}}, 0x06},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kFs304);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(first_32k(w), c.bank_32k);
        EXPECT_EQ(w.prg[3], c.bank_32k * 4 + 3) << "one 32 KiB bank";
    }
    auto board = synthetic_board(kFs304);
    ASSERT_EQ(board->save_ram().size(), 0x2000u);
    board->cpu_write(0x6123, 0x77, false);
    EXPECT_EQ(board->cpu_read(0x6123), 0x77) << "always enabled";
}

TEST(Pec9588, BxromAndUxromModes)
{
    const PrgCase cases[] = {
        {"power-on: UxROM, bank 0 and bank $1F", {}, {0, 1, 62, 63}},
        {"UxROM: bank A18-A14 from bits 5, 3-0", {{0x5000, 0x27}}, {46, 47, 62, 63}},
        {"UxROM with S: $1C or $1E at $C000", {{0x5000, 0x41}}, {2, 3, 60, 61}},
        {"UxROM with S and bit 0 clear", {{0x5000, 0x42}}, {4, 5, 56, 57}},
        {"BxROM: 32 KiB bank A18-A15", {{0x5000, 0x1B}}, {44, 45, 46, 47}},
        {"$5100: A20-A19 in both modes",
         {{0x5100, 2}, {0x5000, 0x1B}},
         {2 * 64 + 44, 2 * 64 + 45, 2 * 64 + 46, 2 * 64 + 47}},
    };
    for (const auto& c : cases)
        expect_prg(kPec9588, c);
}

TEST(Pec9588, MirroringFollowsTheMode)
{
    auto board = synthetic_board(kPec9588);
    board->ppu_write(0x2000, 0x11);
    board->cpu_write(0x5300, 0x00, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "UxROM: vertical whatever $5300 says";
    board->cpu_write(0x5000, 0x10, false);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "BxROM, $5300 bit 7 clear: horizontal";
    board->cpu_write(0x5300, 0x80, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "BxROM, $5300 bit 7 set: vertical";
    EXPECT_EQ(board->save_ram().size(), 0u);
}

}  // namespace
}  // namespace sim::test
