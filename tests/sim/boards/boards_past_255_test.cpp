// Boards of NES 2.0 mapper numbers above 255: the modes and states that no
// dump of their scripts passes through, told apart by the banks they show
// (8 KiB PRG windows at $8000-$E000, the 1 KiB CHR bank at PPU $0000).
#include "bank_cases.h"

namespace sim::test {
namespace {

TEST(BmcWs332, NromModesChrSourcesAndTheSharedHighBit)
{
    expect_banks(
        {332, 0x40000, 0x20000},
        {
            {"power-on: NROM-256 bank 0, CHR from the latch", {}, {0, 1, 2, 3}, 0},
            {"NROM-128: 16 KiB bank 5 twice", {{0x6000, 0x0D}}, {10, 11, 10, 11}, 0},
            {"bit 6: PRG A17 and CHR A16", {{0x6000, 0x40}, {0x6001, 0x30}}, {16, 17, 18, 19}, 64},
            {"CNROM-256: the latch gives A13-A14", {{0x8000, 0x03}, {0x6001, 0x04}}, {0, 1, 2, 3}, 56},
            {"CNROM-128: A13 from the latch, A14 from d", {{0x8000, 0x01}, {0x6001, 0x22}}, {0, 1, 2, 3}, 24},
            {"$7FFE is the PRG register, $7FFF the CHR one",
             {{0x7FFE, 0x02}, {0x7FFF, 0x31}},
             {4, 5, 6, 7},
             8},
        });
}

TEST(Eh8813a519, LockKeepsAllButTheInnerChrBits)
{
    expect_banks(
        {519, 0x100000, 0x100000},
        {
            {"NROM-256: bank bit 0 ignored", {{0x8003, 0x05}}, {4, 5, 6, 7}, 40},
            {"NROM-128: 16 KiB bank 3 twice", {{0x8083, 0x00}}, {6, 7, 6, 7}, 0},
            {"locked: only CHR bits 0-1 follow", {{0x8102, 0x04}, {0x8010, 0x7F}}, {4, 5, 6, 7}, 7 * 8},
        });
    auto board = synthetic_board({519, 0x40000, 0x8000});
    board->cpu_write(0x8040, 0, false);  // DIP read mode, the setting 0
    EXPECT_EQ(board->cpu_read(0x8005), board->cpu_read(0x8000)) << "reads see the address ANDed with $FFF0";
}

TEST(KaiserKs7017, TheLatchedBankWaitsForItsCommit)
{
    expect_prg({303, 0x20000, 0}, {"latched from A6, A3-A2 but not committed", {{0x4A4C, 0}}, {0, 1, 4, 5}});
    expect_prg({303, 0x20000, 0}, {"bank 7, committed", {{0x4A4C, 0}, {0x51FF, 0}}, {14, 15, 4, 5}});
}

TEST(Noraebang515, ExpansionRomFirstAndOpenBusWithoutIt)
{
    expect_prg({515, 0x120000, 0},
               {"expansion bank 1, the main ROM's last at $C000", {{0x8000, 0x01}}, {2, 3, 142, 143}});
    expect_prg({515, 0x120000, 0}, {"main bank 2 ($8010 decodes too)", {{0x8010, 0x82}}, {20, 21, 142, 143}});
    expect_prg({515, 0x120000, 0}, {"$8001 is not the register", {{0x8001, 0x82}}, {0, 1, 142, 143}});
    auto alone = synthetic_board({515, 0x100000, 0});
    EXPECT_EQ(alone->cpu_read(0x9234), 0x92) << "no expansion cartridge: open bus";
    alone->cpu_write(0x8000, 0x80, false);
    EXPECT_EQ(prg_bank(*alone, 0x8000), 0);
}

TEST(Rainbow682, PrgModesAndTheSixThousandWindow)
{
    expect_prg({682, 0x100000, 0x2000}, {
                                            "mode 1: 16 KiB banks from registers 0 and 4",
                                            {{0x4100, 1}, {0x4118, 3}, {0x411C, 9}},
                                            {6, 7, 18, 19},
                                        });
    expect_prg(
        {682, 0x100000, 0x2000},
        {"mode 2: 16 + 8 + 8", {{0x4100, 2}, {0x4118, 1}, {0x411C, 7}, {0x411E, 0x21}}, {2, 3, 7, 33}});
    expect_prg({682, 0x100000, 0x2000},
               {"mode 3: upper bits reach past 2 MiB and wrap",
                {{0x4100, 3}, {0x4108, 1}, {0x4118, 5}, {0x411A, 6}, {0x411C, 7}, {0x411E, 8}},
                {5, 6, 7, 8}});

    auto board = synthetic_board({682, 0x100000, 0x2000});
    board->cpu_write(0x4106, 0x00, false);
    board->cpu_write(0x4116, 0x03, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 3) << "PRG-ROM at $6000";
    board->cpu_write(0x4106, 0xC0, false);
    board->cpu_write(0x7123, 0x5A, false);
    board->cpu_write(0x4115, 0x01, false);
    EXPECT_EQ(board->cpu_read(0x5123), 0x5A) << "FPGA-RAM's second page, at $7000 and at $5000";
    board->cpu_write(0x4106, 0x80, false);
    board->cpu_write(0x4116, 0x00, false);
    board->cpu_write(0x6123, 0xA5, false);
    EXPECT_EQ(board->save_ram()[0x123], 0xA5) << "PRG-RAM at $6000";
}

TEST(Rainbow682, ChrWindowsOfEachMode)
{
    auto board = synthetic_board({682, 0x8000, 0x40000});
    board->cpu_write(0x4120, 3, false);  // 1 KiB banks
    board->cpu_write(0x4141, 0x21, false);
    EXPECT_EQ(chr_bank(*board, 0x0400), 0x21);
    board->cpu_write(0x4120, 4, false);  // 512-byte banks: register 1 is $0200
    EXPECT_EQ(chr_bank(*board, 0x0000), 0);
    EXPECT_EQ(chr_bank(*board, 0x0200), 0x10) << "512-byte bank $21 is 1 KiB bank 16's second half";
}

TEST(Smb2j304, SixThousandBanksAndTheFfWindow)
{
    auto board = synthetic_board({304, 0xC000, 0x2000});
    EXPECT_EQ(prg_bank(*board, 0x6000), 4);
    board->cpu_write(0x4027, 0xFF, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 5);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(board->cpu_read(0x4042), 0xFF);
    EXPECT_EQ(board->cpu_read(0x4056), 0x40);
}

TEST(Bmc64in1NoRepeat314, PowerOnNromAndTheUnromLatch)
{
    expect_banks({314, 0x200000, 0x80000},
                 {
                     {"power-on $43: NROM-128, 16 KiB bank 7 twice", {}, {14, 15, 14, 15}, 0},
                     {"NROM-256 bank 9, CHR bank 6 * 4 + 3",
                      {{0x5001, 0x89}, {0x5002, 0x06}, {0x5000, 0x86}},
                      {36, 37, 38, 39},
                      27 * 8},
                     {"UNROM: the latch within the second 128 KiB, which $5001 = 4 picks",
                      {{0x5001, 0x04}, {0x5000, 0x00}, {0x8000, 0x02}},
                      {20, 21, 30, 31},
                      0},
                 });
}

TEST(DripGame284, SaveWritesOnlyWhileEnabled)
{
    auto board = synthetic_board({284, 0x40000, 0x8000, true});
    board->cpu_write(0x6000, 0x11, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x00) << "writes are off at power-on";
    board->cpu_write(0xB77A, 0x08, false);  // $800A's mirror
    board->cpu_write(0x6000, 0x11, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x11);
    EXPECT_EQ(board->cpu_read(0x4ABC), 0x64) << "the FPGA is ready";
    board->cpu_write(0x800D, 0x07, false);
    EXPECT_EQ(chr_bank(*board, 0x0800), 14) << "2 KiB bank 7 at $0800";
    board->cpu_write(0xC00B, 0x05, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), 0) << "$C000 and up are no registers";
}

TEST(Kof97263, A12IsTheMmc3sA0AndTheDataBitsCross)
{
    expect_prg({263, 0x40000, 0x8000},
               {
                   "$8001 is still the select, $9FFF the data; $23 reaches it as 7, $2B as 15",
                   {{0x8001, 0x23}, {0x9FFF, 0x2B}},
                   {0, 15, 30, 31},
               });
    expect_prg(
        {263, 0x40000, 0x8000},
        {"$61 as the select is R6 in PRG mode 1 ($46)", {{0x8000, 0x61}, {0x9000, 0x08}}, {30, 1, 8, 31}});
}

TEST(Cocoma516, TheOuterBankTakesWritesWithA4Set)
{
    expect_banks({516, 0x80000, 0x80000},
                 {
                     {"the MMC3 within the first 128 KiB", {}, {0, 1, 14, 15}, 0},
                     {"$801E: PRG A17-A18 = 2, CHR A17-A18 = 3", {{0x801E, 0xFF}}, {32, 33, 46, 47}, 384},
                     {"a write with A4 set does not reach the MMC3: $8001 loads R0, not R6",
                      {{0x8010, 0x06}, {0x8001, 0x05}},
                      {0, 1, 14, 15},
                      4},
                 });
}

TEST(Bmc60311c289, PrgModesAndTheProtectedChrRam)
{
    const SyntheticCartSpec spec{289, 0x200000, 0};
    expect_prg(spec,
               {"NROM-128: 16 KiB bank 0x4B twice", {{0x6000, 0x00}, {0x6001, 0x4B}}, {150, 151, 150, 151}});
    expect_prg(
        spec,
        {"UNROM: the latch, then 111", {{0x6000, 0x02}, {0x6001, 0x08}, {0x8000, 0x05}}, {26, 27, 30, 31}});
    expect_prg(spec, {"mode 3: 111 throughout", {{0x7FFE, 0x03}}, {14, 15, 14, 15}});
    auto board = synthetic_board(spec);
    board->ppu_write(0x0123, 0x5A);
    board->cpu_write(0x6000, 0x04, false);
    board->ppu_write(0x0123, 0x11);
    EXPECT_EQ(board->ppu_read(0x0123), 0x5A) << "bit 2 write-protects the CHR RAM";
    EXPECT_EQ(board->cpu_read(0x6000) & 3, 0) << "the solder pad";
}

TEST(Yoko264, PrgModesAndTheScratchRam)
{
    const SyntheticCartSpec spec{264, 0x40000, 0x20000};
    expect_prg(spec, {"mode 0: 16 KiB bank 5, the last at $C000", {{0x8000, 0x05}}, {10, 11, 30, 31}});
    expect_prg(spec, {"mode 2: 8 KiB banks with $8000 bit 3 as bit 4",
                      {{0x8400, 0x10}, {0x8000, 0x08}, {0x8C00, 3}, {0x8C01, 4}, {0xFC02, 5}, {0x8C23, 6}},
                      {19, 20, 21, 22}});
    expect_prg(spec,
               {"$8401 is no register (mask $8C17)", {{0x8401, 0x08}, {0x8000, 0x05}}, {10, 11, 30, 31}});
    auto board = synthetic_board(spec);
    board->cpu_write(0x5402, 0x77, false);
    EXPECT_EQ(board->cpu_read(0x5402), 0x77);
    EXPECT_EQ(board->cpu_read(0x5000) & 3, 0) << "the DIP switch";
    board->cpu_write(0x8C16, 0x21, false);
    EXPECT_EQ(chr_bank(*board, 0x1000), 0x42);
}

TEST(AddressLatches290And301, BanksFromTheAddressAlone)
{
    expect_banks({290, 0x80000, 0x40000},
                 {
                     {"32 KiB bank 9, CHR bank 3 * 8 + 5", {{0xCB05, 0xFF}}, {36, 37, 38, 39}, 29 * 8},
                     {"16 KiB mode: bank 9 * 2 + 1 twice", {{0xC8C0, 0x00}}, {38, 39, 38, 39}, 0},
                 });
    const SyntheticCartSpec gg1{301, 0x100000, 0};
    expect_prg(gg1,
               {"bank 5 of outer 2 and 512 KiB half 1; bank 0 at $C000", {{0x8154, 0}}, {106, 107, 96, 97}});
    expect_prg(gg1, {"A7 set (NROM-128 as the model reads it)", {{0x8094, 0}}, {10, 11, 10, 11}});
    expect_prg(gg1, {"A9 set: bank 7 (UNROM)", {{0x8214, 0}}, {10, 11, 14, 15}});
}

TEST(KaiserKs7031, ReversedFixedBanksAndTheSixThousandWindows)
{
    auto board = synthetic_board({305, 0x20000, 0});
    const auto bank_2k = [&](uint16_t at) {
        return bank_at([&](uint16_t a) { return board->cpu_read(a); }, at, false, 0x800);
    };
    EXPECT_EQ(bank_2k(0xE000), 3) << "2 KiB banks 3-0 at $E000-$FFFF, in reverse";
    EXPECT_EQ(bank_2k(0x8000), 15);
    EXPECT_EQ(board->cpu_read(0xF800), board->cpu_read(0x6000)) << "bank 0 at $F800 and, at power-on, $6000";
    apply(*board, {{0x8000, 0x20}, {0xA800, 0x21}, {0xF000, 0x22}, {0x9800, 0x23}});
    EXPECT_EQ(prg_bank(*board, 0x6000), 8) << "2 KiB banks $20-$23: 8 KiB bank 8, A12-A11 picking the window";
}

TEST(Vrc4b298, TheTf1201IsTheVrc4bBoard)
{
    auto board = synthetic_board({298, 0x20000, 0x20000});
    board->cpu_write(0x8000, 0x05, false);
    board->cpu_write(0xB002, 0x03, false);  // CPU A1 is the chip's A0: register 1 of $B000, the high nibble
    EXPECT_EQ(prg_bank(*board, 0x8000), 5);
    EXPECT_EQ(chr_bank(*board, 0x0000), 0x30);
}

TEST(SmallFdsConversions, BanksOfKs7016Lh51Ks7013bAndKs7012)
{
    auto ks7016 = synthetic_board({306, 0x20000, 0});
    EXPECT_EQ(windows(*ks7016).prg, (std::vector<long>{12, 13, 14, 15})) << "the last 32 KiB, fixed";
    ks7016->cpu_write(0xD90F, 0, false);
    EXPECT_EQ(prg_bank(*ks7016, 0x6000), 11) << "A6 clear: 10PP, bank 11";
    ks7016->cpu_write(0xD967, 0, false);
    EXPECT_EQ(prg_bank(*ks7016, 0x6000), 9) << "A6 set: ppPP";
    ks7016->cpu_write(0xD97F, 0, false);
    EXPECT_EQ(prg_bank(*ks7016, 0x6000), 11) << "banks 12-15 show bank 11";
    ks7016->cpu_write(0xD943 & ~0x0100, 0, false);
    EXPECT_EQ(prg_bank(*ks7016, 0x6000), 11) << "A8 clear misses the mask $D903";

    expect_prg({309, 0x20000, 0},
               {"LH51: bank 6, then 13-15 fixed", {{0x9FFF, 0x06}, {0xE000, 0x01}}, {6, 13, 14, 15}});
    expect_prg({312, 0x20000, 0},
               {"KS7013B: bank 5 from $6000", {{0x7FFF, 0x05}, {0x8000, 0x03}}, {10, 11, 14, 15}});

    auto ks7012 = synthetic_board({346, 0x10000, 0});
    EXPECT_EQ(prg_bank(*ks7012, 0x8000), 4) << "bank 1 at power-on";
    ks7012->cpu_write(0xE0A1, 0, false);
    EXPECT_EQ(prg_bank(*ks7012, 0x8000), 4) << "only $E0A0 itself is known";
    ks7012->cpu_write(0xE0A0, 0, false);
    EXPECT_EQ(prg_bank(*ks7012, 0x8000), 0);
}

TEST(Mmc3334, ThePrgRegisterIsBehindTheRamEnable)
{
    expect_banks({334, 0x20000, 0x40000},
                 {
                     {"$6000 without $A001 = $80 does nothing", {{0x6000, 0x06}}, {0, 1, 2, 3}, 0},
                     {"bank 3, the MMC3's R0 for CHR",
                      {{0xA001, 0x80}, {0x6000, 0x06}, {0x8000, 0}, {0x8001, 0x40}},
                      {12, 13, 14, 15},
                      0x40},
                 });
}

}  // namespace
}  // namespace sim::test
