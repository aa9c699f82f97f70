// The KS7021A (525), LH53 (535) and Kid Icarus conversion (539): the
// registers and the work RAM that no dump of their scripts passes through.
#include "bank_cases.h"

namespace sim::test {
namespace {

TEST(KaiserKs7021a, RegistersAndMirroring)
{
    const SyntheticCartSpec spec{525, 0x20000, 0x20000};
    expect_banks(spec, {"16 KiB bank 3 from bits 1-3, the last bank at $C000",
                        {{0x8FFF, 0x07}, {0xB003, 9}},
                        {6, 7, 14, 15},
                        0});
    auto board = synthetic_board(spec);
    board->cpu_write(0xB007, 77, false);
    board->cpu_write(0xB00B, 5, false);  // not a CHR register under mask $F007
    EXPECT_EQ(chr_bank(*board, 0x1C00), 77);
    EXPECT_EQ(chr_bank(*board, 0x0C00), 0);
    for (const bool horizontal : {false, true}) {
        board->cpu_write(0x9000, horizontal ? 1 : 0, false);
        board->ppu_write(0x2000, horizontal ? 0x11 : 0x22);
        EXPECT_EQ(board->ppu_read(horizontal ? 0x2400 : 0x2800), horizontal ? 0x11 : 0x22);
    }
}

TEST(Lh53, WorkRamCoversTheFixedBankAndTheWindowAtSixThousandSwitches)
{
    auto board = synthetic_board({535, 0x20000, 0});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{12, 13, -1, 15}));
    board->cpu_write(0xF123, 9, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 9);
    board->cpu_write(0xE000, 2, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 9) << "$E000 is the IRQ register";
    board->cpu_write(0xB800, 0x5A, false);
    board->cpu_write(0xD7FF, 0xA5, false);
    EXPECT_EQ(board->cpu_read(0xB800), 0x5A);
    EXPECT_EQ(board->cpu_read(0xD7FF), 0xA5);
    EXPECT_EQ(prg_bank(*board, 0xB700), 13) << "ROM up to $B7FF";
}

TEST(KidIcarus539, FixedBanksWorkRamAndTheRegisterAddresses)
{
    auto board = synthetic_board({539, 0x20000, 0});
    board->cpu_write(0xA000, 6, false);
    EXPECT_EQ(prg_bank(*board, 0xA000), 6);
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
    EXPECT_EQ(prg_bank(*board, 0x6800), 13);
    EXPECT_EQ(prg_bank(*board, 0xD200), 14);
    EXPECT_EQ(prg_bank(*board, 0xE000), 15);
    board->cpu_write(0xA001, 3, false);
    EXPECT_EQ(prg_bank(*board, 0xA000), 6) << "only $A000 is known to decode";
    for (const uint16_t addr : {0x6000, 0x6200, 0x6400, 0x8200, 0xC000, 0xD1FF, 0xDF00}) {
        board->cpu_write(addr, static_cast<uint8_t>(addr >> 4), false);
        EXPECT_EQ(board->cpu_read(addr), static_cast<uint8_t>(addr >> 4)) << std::hex << addr;
    }
    board->cpu_write(0xFFFF, 0x08, false);
    board->ppu_write(0x2000, 0x33);
    EXPECT_EQ(board->ppu_read(0x2400), 0x33) << "bit 3 of $FFFF: horizontal";
}

}  // namespace
}  // namespace sim::test
