// MMC1 boards: serial register loads, PRG modes, CHR modes, mirroring, the
// 512 KiB outer bank and the save RAM rules.
#include "board_probe.h"

namespace sim::test {
namespace {

// One register load: five serial writes, bit 0 first.
void load(Board& board, uint16_t addr, uint8_t value)
{
    for (int bit = 0; bit < 5; ++bit)
        board.cpu_write(addr, static_cast<uint8_t>((value >> bit) & 1), false);
}

struct Load {
    uint16_t addr;
    uint8_t value;
};

void load_all(Board& board, const std::vector<Load>& loads)
{
    for (const auto& l : loads)
        load(board, l.addr, l.value);
}

// 256 KiB PRG = 32 banks of 8 KiB; 128 KiB CHR = 128 banks of 1 KiB.
const SyntheticCartSpec kSxrom{1, 0x40000, 0x20000};

TEST(Sxrom, RegisterLoadsSwitchThePrgAndChrWindows)
{
    struct Case {
        const char* what;
        std::vector<Load> loads;
        std::vector<long> prg;
        std::vector<long> chr;
    };
    const Case cases[] = {
        {"power-on: mode 3, last bank at $C000", {}, {0, 1, 30, 31}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"mode 3 switches $8000", {{0xE000, 5}}, {10, 11, 30, 31}, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"mode 2 fixes the first bank at $8000",
         {{0x8000, 0x08}, {0xE000, 5}},
         {0, 1, 10, 11},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"mode 0 switches 32 KiB, ignoring bit 0",
         {{0x8000, 0x00}, {0xE000, 5}},
         {8, 9, 10, 11},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"8 KiB CHR ignores bit 0", {{0xA000, 3}}, {0, 1, 30, 31}, {8, 9, 10, 11, 12, 13, 14, 15}},
        {"4 KiB CHR uses both registers",
         {{0x8000, 0x1C}, {0xA000, 3}, {0xC000, 6}},
         {0, 1, 30, 31},
         {12, 13, 14, 15, 24, 25, 26, 27}},
        {"any address in a register's range loads it",
         {{0xFFFF, 2}, {0xBFFF, 2}},
         {4, 5, 30, 31},
         {8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kSxrom);
        load_all(*board, c.loads);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr, c.chr);
    }
}

TEST(Sxrom, BitSevenEmptiesTheShiftRegisterAndRestoresPrgMode3)
{
    auto board = synthetic_board(kSxrom);
    load(*board, 0x8000, 0x08);  // mode 2
    board->cpu_write(0xE000, 1, false);
    board->cpu_write(0xE000, 1, false);     // two stray bits...
    board->cpu_write(0x8000, 0x80, false);  // ...dropped by the reset
    EXPECT_EQ(prg_bank(*board, 0xC000), 30) << "mode 3 again";
    load(*board, 0xE000, 2);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{4, 5, 30, 31}));
}

TEST(Sxrom, ControlBitsZeroAndOneSetTheMirroring)
{
    struct Case {
        uint8_t control;
        std::vector<uint16_t> same_as_2000;  // nametables that share $2000's RAM
    };
    const Case cases[] = {
        {0x0C, {0x2400, 0x2800, 0x2C00}},  // one screen, lower
        {0x0D, {0x2400, 0x2800, 0x2C00}},  // one screen, upper
        {0x0E, {0x2800}},                  // vertical
        {0x0F, {0x2400}},                  // horizontal
    };
    for (const auto& c : cases) {
        auto board = synthetic_board(kSxrom);
        load(*board, 0x8000, c.control);
        for (uint16_t nt = 0x2000; nt < 0x3000; nt += 0x400)
            board->ppu_write(nt, static_cast<uint8_t>(nt >> 8));
        for (uint16_t twin : c.same_as_2000)
            EXPECT_EQ(board->ppu_read(0x2000), board->ppu_read(twin)) << int(c.control);
    }
    // The two single-screen pages are different RAM.
    auto board = synthetic_board(kSxrom);
    load(*board, 0x8000, 0x0C);
    board->ppu_write(0x2000, 0x11);
    load(*board, 0x8000, 0x0D);
    board->ppu_write(0x2000, 0x22);
    load(*board, 0x8000, 0x0C);
    EXPECT_EQ(board->ppu_read(0x2000), 0x11);
}

TEST(Sxrom, SaveRamFollowsTheEnableBitOfThePrgRegister)
{
    auto board = synthetic_board(kSxrom);
    ASSERT_EQ(board->save_ram().size(), 0x2000u);
    board->cpu_write(0x6000, 0xA5, false);
    board->cpu_write(0x7FFF, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0xA5) << "enabled at power-on";
    EXPECT_EQ(board->save_ram()[0x1FFF], 0x5A);

    load(*board, 0xE000, 0x10);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "disabled RAM is open bus";
    board->cpu_write(0x6000, 0x00, false);
    load(*board, 0xE000, 0x00);
    EXPECT_EQ(board->cpu_read(0x6000), 0xA5) << "writes while disabled are lost";
}

TEST(Surom, ChrBankZeroBitFourSelectsThe256KibHalf)
{
    auto board = synthetic_board({1, 0x80000, 0}, "surom");
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 30, 31}));
    load(*board, 0xA000, 0x10);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{32, 33, 62, 63}));
    load(*board, 0xE000, 3);
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{38, 39, 62, 63}));
}

TEST(Surom, Mapper1With512KibPrgGetsTheOuterBank)
{
    auto board = synthetic_board({1, 0x80000, 0});
    load(*board, 0xA000, 0x10);
    EXPECT_EQ(prg_bank(*board, 0xE000), 63);
}

TEST(Sxrom32k, ChrBankZeroBitsTwoAndThreeSelectTheRamBank)
{
    auto board = synthetic_board({1, 0x80000, 0}, "sxrom32k");
    ASSERT_EQ(board->save_ram().size(), 0x8000u);
    for (uint8_t bank = 0; bank < 4; ++bank) {
        load(*board, 0xA000, static_cast<uint8_t>(bank << 2));
        board->cpu_write(0x6001, static_cast<uint8_t>(0xB0 + bank), false);
    }
    for (uint8_t bank = 0; bank < 4; ++bank) {
        EXPECT_EQ(board->save_ram()[bank * 0x2000 + 1], 0xB0 + bank);
        load(*board, 0xA000, static_cast<uint8_t>(bank << 2));
        EXPECT_EQ(board->cpu_read(0x6001), 0xB0 + bank);
    }
    load(*board, 0xA000, 0x1C);
    EXPECT_EQ(prg_bank(*board, 0xE000), 63) << "bit 4 still picks the PRG half";
}

}  // namespace
}  // namespace sim::test
