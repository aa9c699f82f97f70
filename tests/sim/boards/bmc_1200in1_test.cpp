// Mapper 227: the latched address picks the PRG layout (UNROM-like with
// inner bank 0 or 7 fixed, NROM-128, NROM-256), the inner and outer banks
// and the mirroring; the WRAM comes with the battery.
#include "board_probe.h"

namespace sim::test {
namespace {

// 1 MiB PRG (128 banks of 8 KiB), CHR RAM.
const SyntheticCartSpec k1200in1{227, 0x100000, 0};

TEST(Bmc1200in1, LatchedAddressPicksTheLayoutAndBanks)
{
    const struct {
        const char* what;
        uint16_t addr;
        std::vector<long> prg;  // 8 KiB banks at $8000, $A000, $C000, $E000
    } cases[] = {
        {"power-on: inner bank 0 twice", 0x8000, {0, 1, 0, 1}},
        {"UNROM-like: bank 5, inner bank 0 fixed", 0x8014, {10, 11, 0, 1}},
        {"UNROM-like with A9: inner bank 7 fixed", 0x8214, {10, 11, 14, 15}},
        {"UNROM-like with A0: even banks only", 0x8215, {8, 9, 14, 15}},
        {"NROM-128: bank 5 twice", 0x8094, {10, 11, 10, 11}},
        {"NROM-256: 32 KiB bank 2 (A2 ignored)", 0x8095, {8, 9, 10, 11}},
        {"outer bank 3 (A6-A5)", 0x80E1, {48, 49, 50, 51}},
        {"outer bank 4 (A8) and inner 7", 0x819C, {78, 79, 78, 79}},
        {"every line set: NROM-256, the last 32 KiB", 0xFFFF, {124, 125, 126, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(k1200in1);
        board->cpu_write(c.addr, 0xA5, false);  // the value means nothing
        EXPECT_EQ(windows(*board).prg, c.prg);
    }
}

TEST(Bmc1200in1, MirroringAndWram)
{
    auto board = synthetic_board(k1200in1);
    board->cpu_write(0x8002, 0, false);
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "A1 set: horizontal";
    board->cpu_write(0x8000, 0, false);
    EXPECT_EQ(board->ppu_read(0x2800), 0x11) << "A1 clear: vertical";
    EXPECT_EQ(board->save_ram().size(), 0u) << "multicarts have no WRAM";

    SyntheticCartSpec rpg = k1200in1;
    rpg.battery = true;
    auto with_ram = synthetic_board(rpg);
    ASSERT_EQ(with_ram->save_ram().size(), 0x2000u);
    with_ram->cpu_write(0x7ABC, 0x5A, false);
    EXPECT_EQ(with_ram->cpu_read(0x7ABC), 0x5A) << "always enabled";
}

}  // namespace
}  // namespace sim::test
