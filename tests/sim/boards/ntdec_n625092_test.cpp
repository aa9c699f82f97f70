// NTDEC N625092 (mapper 221): the mode and outer bank latch, the inner bank
// latch, the three PRG layouts, mirroring and the CHR-RAM write protection.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

// 2 MiB PRG (256 banks of 8 KiB), CHR RAM.
const SyntheticCartSpec kN625092{221, 0x200000, 0};

TEST(N625092, ModeOuterAndInnerBanks)
{
    const PrgCase cases[] = {
        {"NROM-128: inner bank 5 twice", {{0xC005, 0}}, {10, 11, 10, 11}},
        {"NROM-256: inner 5 >> 1", {{0x8002, 0}, {0xC005, 0}}, {8, 9, 10, 11}},
        {"UNROM: inner 5, then inner 7", {{0x8102, 0}, {0xC005, 0}}, {10, 11, 14, 15}},
        {"outer A19-A17 (A4-A2) and A20 (A9)", {{0x821E, 0}, {0xC003, 0}}, {244, 245, 246, 247}},
        {"the value means nothing", {{0x8002, 0xFF}, {0xFFF0, 0xFF}}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
        expect_prg(kN625092, c);
}

TEST(N625092, MirroringAndChrRamProtection)
{
    auto board = synthetic_board(kN625092);
    board->cpu_write(0x8001, 0, false);
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "A0 set: horizontal";
    board->ppu_write(0x0123, 0x5A);
    EXPECT_EQ(board->ppu_read(0x0123), 0x5A);
    board->cpu_write(0xC008, 0, false);
    board->ppu_write(0x0123, 0xA5);
    EXPECT_EQ(board->ppu_read(0x0123), 0x5A) << "A3 of the inner latch protects the CHR RAM";
}

}  // namespace
}  // namespace sim::test
