// The 8025 enhanced MMC3 (mapper 176): its outer registers and the PRG and
// CHR modes they select, on each modelled wiring.
#include "board_probe.h"

namespace sim::test {
namespace {

// 2 MiB PRG = 256 banks of 8 KiB; 1 MiB CHR = 1024 banks of 1 KiB.
const SyntheticCartSpec kFk23c{176, 0x200000, 0x100000};

struct Case {
    const char* what;
    const char* board;
    std::vector<Write> writes;
    std::vector<long> prg;
    std::vector<long> chr;
};

TEST(Fk23c, OuterRegistersSelectTheModesAndBanks)
{
    const Case cases[] = {
        {"power-on: MMC3 on a 512 KiB outer bank, 256 KiB of CHR",
         "waixing-fs005",
         {},
         {0, 1, 62, 63},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"the FK23C's MMC3 keeps eight PRG bits: its fixed banks are the last of 2 MiB",
         "fk23c",
         {{0x8000, 6}, {0x8001, 0x81}},
         {0x81, 1, 254, 255},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"the PRG base moves the 512 KiB block and the 256 KiB CHR block",
         "lp8002kb",
         {{0x5010, 0x00}, {0x5011, 0x60}, {0x5012, 0x60}},
         {192, 193, 254, 255},
         {0x300, 0x301, 0x302, 0x303, 0x304, 0x305, 0x306, 0x307}},
        {"NROM-256: 32 KiB bank from base bits 1-6",
         "waixing-fs005",
         {{0x5FF0, 0x04}, {0x5FF1, 0x0B}},
         {20, 21, 22, 23},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"NROM-128: 16 KiB mirrored",
         "fk23c",
         {{0x5010, 0x03}, {0x5011, 0x0B}},
         {22, 23, 22, 23},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"UNROM: latch on A14-A16, inner bank 7 fixed at $C000",
         "lp8002kb",
         {{0x5010, 0x05}, {0x5011, 0x08}, {0xC000, 0x03}},
         {22, 23, 30, 31},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"128 KiB MMC3 block, 128 KiB CHR block",
         "waixing-fs005",
         {{0x5010, 0x12}, {0x5011, 0x3C}, {0x5012, 0x1F}},
         {0x70, 0x71, 0x7E, 0x7F},
         {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87}},
        {"PPU CHR mode: an 8 KiB bank from the base",
         "lp8002kb",
         {{0x5010, 0x44}, {0x5012, 0x25}, {0x8000, 0x02}},
         {0, 1, 2, 3},
         {0x128, 0x129, 0x12A, 0x12B, 0x12C, 0x12D, 0x12E, 0x12F}},
        {"the FK23C's CNROM latch gives CHR A13-A14",
         "fk23c",
         {{0x5010, 0x44}, {0x5012, 0x25}, {0x8000, 0x02}},
         {0, 1, 2, 3},
         {0x130, 0x131, 0x132, 0x133, 0x134, 0x135, 0x136, 0x137}},
        {"16 KiB CNROM: the latch gives CHR A13 only",
         "fk23c",
         {{0x5010, 0x54}, {0x5012, 0x25}, {0x8000, 0x02}},
         {0, 1, 2, 3},
         {0x120, 0x121, 0x122, 0x123, 0x124, 0x125, 0x126, 0x127}},
        {"bit 5 turns the CNROM latch off",
         "fk23c",
         {{0x5010, 0x64}, {0x5012, 0x25}, {0x8000, 0x02}},
         {0, 1, 2, 3},
         {0x128, 0x129, 0x12A, 0x12B, 0x12C, 0x12D, 0x12E, 0x12F}},
        {"the FS005's CHR base is five bits: the rest is PRG A23-A25",
         "waixing-fs005",
         {{0x5010, 0x44}, {0x5012, 0x25}},
         {0, 1, 2, 3},
         {0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F}},
        {"registers need A4 (solder pad 0): $5000-$500F and $5103 miss",
         "waixing-fs005",
         {{0x5000, 0x04}, {0x500F, 0x04}, {0x5103, 0x02}, {0x5101, 0x10}},
         {0, 1, 62, 63},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"the MMC3 decodes A1: $8002 and $8003 are no registers",
         "lp8002kb",
         {{0x8002, 6}, {0x8003, 9}, {0x8000, 7}, {0x8003, 9}},
         {0, 1, 62, 63},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"extended mode: four PRG registers, eight 1 KiB CHR registers",
         "fk23c",
         {{0x5013, 0x02},
          {0x8000, 0x08},
          {0x8001, 0x33},
          {0x8000, 0x09},
          {0x8001, 0x44},
          {0x8000, 0x0A},
          {0x8001, 0x55},
          {0x8000, 0x0B},
          {0x8001, 0x66}},
         {0, 1, 0x33, 0x44},
         {0, 0x55, 2, 0x66, 4, 5, 6, 7}},
        {"no extended mode on the LP-8002KB: register 8 is R0",
         "lp8002kb",
         {{0x5013, 0x02}, {0x8000, 0x08}, {0x8001, 0x33}},
         {0, 1, 62, 63},
         {0x32, 0x33, 2, 3, 4, 5, 6, 7}},
        {"RAM configuration without bit 6 hides the outer registers",
         "waixing-fs005",
         {{0xA001, 0xA0}, {0x5FF0, 0x04}, {0x5FF1, 0x0B}},
         {0, 1, 62, 63},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"with bit 6 they stay",
         "waixing-fs005",
         {{0xA001, 0xE0}, {0x5FF0, 0x04}, {0x5FF1, 0x0B}},
         {20, 21, 22, 23},
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + ": " + c.what);
        auto board = synthetic_board(kFk23c, c.board);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr, c.chr);
    }
}

// PRG A21 in the mode register: only the FS005 has it. 4080 KiB is the
// largest synthetic image.
TEST(Fk23c, TheFs005AddressesPastTwoMebibytes)
{
    auto fs005 = synthetic_board({176, 0x3FC000, 0}, "waixing-fs005");
    apply(*fs005, {{0x5010, 0x0C}, {0x5011, 0x02}});
    EXPECT_EQ(prg_bank(*fs005, 0x8000), 256 + 4);

    auto fk23c = synthetic_board({176, 0x3FC000, 0}, "fk23c");
    apply(*fk23c, {{0x5010, 0x0C}, {0x5011, 0x02}});
    EXPECT_EQ(prg_bank(*fk23c, 0x8000), 4);
}

// The FS005's 32 KiB: $A001 as on the MMC3 until bit 5 makes it the RAM
// configuration, whose bits 0-1 pick the bank; without bit 6 the second half
// of bank 2 shows at $5000-$5FFF as well.
TEST(Fk23c, Fs005RamConfiguration)
{
    SyntheticCartSpec spec{176, 0x80000, 0, true};
    auto board = synthetic_board(spec, "waixing-fs005");
    ASSERT_EQ(board->save_ram().size(), 0x8000u);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "off at power-on";
    for (uint8_t bank = 0; bank < 4; ++bank) {
        board->cpu_write(0xA001, static_cast<uint8_t>(0xE0 | bank), false);
        board->cpu_write(0x7000, static_cast<uint8_t>(0x10 + bank), false);
    }
    EXPECT_EQ(board->save_ram()[0x1000], 0x10);
    EXPECT_EQ(board->save_ram()[0x7000], 0x13);
    board->cpu_write(0xA001, 0xA2, false);
    EXPECT_EQ(board->cpu_read(0x5000), 0x12);
    board->cpu_write(0xA001, 0xC0, false);
    board->cpu_write(0x6000, 0x77, false);
    EXPECT_EQ(board->save_ram()[0], 0) << "plain MMC3 $A001: bit 6 protects bank 0";
    board->cpu_write(0xA001, 0x80, false);
    board->cpu_write(0x6000, 0x77, false);
    EXPECT_EQ(board->save_ram()[0], 0x77);
    board->cpu_write(0xA001, 0x00, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60);
}

// The FS005's RAM configuration bit 2 puts CHR RAM in place of the first
// 8 KiB of CHR ROM.
TEST(Fk23c, Fs005ChrRamOverTheFirstBank)
{
    auto board = synthetic_board(kFk23c, "waixing-fs005");
    apply(*board, {{0x5010, 0x44}, {0x5012, 0x00}, {0xA001, 0xE4}});
    board->ppu_write(0x0010, 0xAB);
    EXPECT_EQ(board->ppu_read(0x0010), 0xAB);
    EXPECT_EQ(chr_bank(*board, 0x0000), -1);
    board->cpu_write(0xA001, 0xE0, false);
    EXPECT_EQ(chr_bank(*board, 0x0000), 0);
}

}  // namespace
}  // namespace sim::test
