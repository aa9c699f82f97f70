// Action 53 (28), BNROM and NINA-001 (34), the BxROM variants with WRAM
// (241, 177) and mapper 178: their registers, decoding and banks.
#include "board_probe.h"

namespace sim::test {
namespace {

struct Case {
    const char* what;
    SyntheticCartSpec spec;
    const char* board;
    std::vector<Write> writes;
    std::vector<long> prg;  // 8 KiB banks at $8000, $A000, $C000, $E000
    long chr;               // 1 KiB bank at PPU $0000
    long chr_upper;         // 1 KiB bank at PPU $1000
};

const SyntheticCartSpec k2M{28, 0x200000, 0x8000};

TEST(DiscreteMulti, RegistersSelectTheBanks)
{
    const Case cases[] = {
        {"Action 53 power-on: the last 16 KiB at $C000", k2M, "action53", {}, {254, 255, 254, 255}, 0, 4},
        {"Action 53 mode 0, 32 KiB outer: $81 is the whole bank",
         k2M,
         "action53",
         {{0x5000, 0x80}, {0x8000, 0x02}, {0x5000, 0x81}, {0x8000, 0x25}},
         {0x94, 0x95, 0x96, 0x97},
         0,
         4},
        {"Action 53 64 KiB outer: $01 bit 0 is A15",
         k2M,
         "action53",
         {{0x5FFF, 0x80}, {0xFFFF, 0x12}, {0x5001, 0x81}, {0x8000, 0x24}, {0x5000, 0x01}, {0x8000, 0x0F}},
         {0x94, 0x95, 0x96, 0x97},
         0,
         4},
        {"Action 53 UNROM: $C000 fixed to the outer bank's top half",
         k2M,
         "action53",
         {{0x5000, 0x80}, {0x8000, 0x2E}, {0x5000, 0x81}, {0x8000, 0x25}, {0x5000, 0x01}, {0x8000, 0x06}},
         {0x9C, 0x9D, 0x96, 0x97},
         0,
         4},
        {"Action 53 CHR bank from $00",
         k2M,
         "action53",
         {{0x5000, 0x00}, {0x8000, 0x03}},
         {254, 255, 254, 255},
         24,
         28},
        {"BNROM: all eight latch bits",
         {34, 0x200000, 0x2000},
         "bnrom",
         {{0x8007, 0x3F}},
         {252, 253, 254, 255},
         0,
         4},
        {"NINA-001: $7FFD PRG, $7FFE/$7FFF 4 KiB CHR",
         {34, 0x20000, 0x20000},
         "nina001",
         {{0x7FFD, 0x03}, {0x7FFE, 0x05}, {0x7FFF, 0x1E}},
         {12, 13, 14, 15},
         20,
         120},
        {"NINA-001 decodes every line: $7FFC, $6FFD and $8000 are no registers",
         {34, 0x20000, 0x20000},
         "nina001",
         {{0x7FFC, 0x03}, {0x6FFD, 0x03}, {0xFFFD, 0x03}, {0x8000, 0x03}},
         {0, 1, 2, 3},
         0,
         0},
        {"241: an eight-bit latch",
         {241, 0x200000, 0},
         "bxrom-wram",
         {{0xC123, 0x3E}},
         {248, 249, 250, 251},
         -1,
         -1},
        {"177: five PRG bits",
         {177, 0x100000, 0},
         "hengge-177",
         {{0x8000, 0xFF}},
         {124, 125, 126, 127},
         -1,
         -1},
        {"178 NROM-256: $4801 bits 1-2 and $4802",
         {178, 0x200000, 0},
         "fs305",
         {{0x4800, 0x00}, {0x4802, 0x05}, {0x4801, 0x07}},
         {0x5C, 0x5D, 0x5E, 0x5F},
         -1,
         -1},
        {"178 UNROM: A16-A14 = 111 at $C000",
         {178, 0x200000, 0},
         "fs305",
         {{0x4800, 0x02}, {0x4802, 0x05}, {0x4801, 0x03}},
         {0x56, 0x57, 0x5E, 0x5F},
         -1,
         -1},
        {"178 NROM-128",
         {178, 0x200000, 0},
         "fs305",
         {{0x4800, 0x04}, {0x4802, 0x05}, {0x4801, 0x03}},
         {0x56, 0x57, 0x56, 0x57},
         -1,
         -1},
        {"178 mode 3: bit 0 of the fixed bank from $4801",
         {178, 0x200000, 0},
         "fs305",
         {{0x4800, 0x06}, {0x4802, 0x05}, {0x4801, 0x02}},
         {0x54, 0x55, 0x5C, 0x5D},
         -1,
         -1},
        {"178 registers are $4800-$4803 only",
         {178, 0x200000, 0},
         "fs305",
         {{0x4804, 0x06}, {0x4806, 0x05}, {0x5801, 0x03}},
         {0, 1, 2, 3},
         -1,
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + ": " + c.what);
        auto board = synthetic_board(c.spec, c.board);
        apply(*board, c.writes);
        EXPECT_EQ(windows(*board).prg, c.prg);
        EXPECT_EQ(chr_bank(*board, 0x0000), c.chr);
        EXPECT_EQ(chr_bank(*board, 0x1000), c.chr_upper);
    }
}

TEST(DiscreteMulti, Mapper34PicksTheBoardByChrSize)
{
    auto bnrom = synthetic_board({34, 0x20000, 0x2000});
    bnrom->cpu_write(0x7FFD, 0x01, false);
    EXPECT_EQ(prg_bank(*bnrom, 0x8000), 0) << "BNROM has no $7FFD";
    auto nina = synthetic_board({34, 0x20000, 0x4000});
    nina->cpu_write(0x7FFD, 0x01, false);
    EXPECT_EQ(prg_bank(*nina, 0x8000), 4);
}

// BNROM's latch sees the written value ANDed with the ROM; the other latches
// lie below $8000 or keep the ROM off the bus.
TEST(DiscreteMulti, OnlyBnromHasBusConflicts)
{
    for (const char* name : {"bnrom", "bxrom-wram", "hengge-177"}) {
        SCOPED_TRACE(name);
        auto board = synthetic_board({34, 0x100000, 0}, name);
        uint16_t at = 0x8000;
        while ((board->cpu_read(at) & 0x03) != 0x01)
            ++at;
        board->cpu_write(at, 0x03, false);
        EXPECT_EQ(prg_bank(*board, 0x8000), std::string(name) == "bnrom" ? 4 : 12);
    }
}

TEST(DiscreteMulti, WramBanks)
{
    auto hengge = synthetic_board({177, 0x40000, 0, true}, "hengge-177");
    ASSERT_EQ(hengge->save_ram().size(), 0x2000u);
    hengge->cpu_write(0x6005, 0x42, false);
    EXPECT_EQ(hengge->save_ram()[5], 0x42) << "always enabled";
    hengge->cpu_write(0x8000, 0x20, false);
    hengge->ppu_write(0x2000, 0x5A);
    EXPECT_EQ(hengge->ppu_read(0x2400), 0x5A) << "horizontal mirroring";

    auto fs305 = synthetic_board({178, 0x40000, 0, true}, "fs305");
    fs305->cpu_write(0x6001, 0x17, false);
    EXPECT_EQ(fs305->save_ram()[1], 0x17);
    EXPECT_EQ(fs305->cpu_read(0x6001), 0x17);

    auto nina = synthetic_board({34, 0x10000, 0x10000}, "nina001");
    nina->cpu_write(0x7FFE, 0x09, false);
    EXPECT_EQ(nina->cpu_read(0x7FFE), 0x09) << "the register's write lands in the RAM under it";
}

}  // namespace
}  // namespace sim::test
