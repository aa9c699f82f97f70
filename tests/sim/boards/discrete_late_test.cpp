// Mappers 70, 93, 140, 152, 225 and 226: register decoding, bits and modes, the
// 152's bus conflicts and one-screen page, the 225's RAM cells.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(JalecoJf11, RegisterAnywhereIn6000To7FFF)
{
    expect_banks({140, 0x20000, 0x20000},
                 {{"PRG 3, CHR 15", {{0x6000, 0x3F}}, {12, 13, 14, 15}, 120},
                  {"$7FFF too", {{0x7FFF, 0x21}}, {8, 9, 10, 11}, 8},
                  {"not $8000-$FFFF", {{0x8007, 0x3F}, {0x5000, 0x3F}}, {0, 1, 2, 3}, 0}});
}

TEST(Latch152, SixteenKibBankBeforeTheFixedOneWithBusConflicts)
{
    // Byte 7 of each synthetic block is 0xFF: no conflict there.
    expect_banks({152, 0x20000, 0x20000},
                 {{"PRG 5, CHR 9", {{0xC007, 0x59}}, {10, 11, 14, 15}, 72},
                  {"the ROM byte masks the value", {{0xC107, 0xFF}, {0xC107, 0x00}}, {0, 1, 14, 15}, 0}});
    auto board = synthetic_board({152, 0x20000, 0x20000});
    const uint8_t rom = board->cpu_read(0xC000);
    board->cpu_write(0xC000, 0x7F, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), ((rom >> 4) & 7) * 2);
    board->ppu_write(0x2000, 0x11);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x11) << "one screen";
    board->cpu_write(0xC007, 0x80, false);
    EXPECT_NE(board->ppu_read(0x2000), 0x11) << "bit 7: the other page";
}

TEST(Latch152, Mapper70KeepsFourPrgBitsAndItsMirroring)
{
    expect_banks({70, 0x40000, 0x20000}, {{"PRG 13, CHR 6", {{0xC007, 0xD6}}, {26, 27, 30, 31}, 48}});
    auto board = synthetic_board({70, 0x40000, 0x20000});
    board->ppu_write(0x2000, 0x11);
    board->cpu_write(0xC007, 0x80, false);
    EXPECT_EQ(board->ppu_read(0x2000), 0x11) << "no page bit";
}

TEST(Latch152, Sunsoft93SwitchesItsChrRamOnAndOff)
{
    expect_banks({93, 0x20000, 0}, {{"PRG 6", {{0xC007, 0x61}}, {12, 13, 14, 15}, -1}});
    auto board = synthetic_board({93, 0x20000, 0});
    board->ppu_write(0x0123, 0x11);
    EXPECT_EQ(board->ppu_read(0x0123), 0x23) << "off at power-on: open bus, writes ignored";
    board->cpu_write(0xC007, 0x01, false);
    board->ppu_write(0x0123, 0x11);
    EXPECT_EQ(board->ppu_read(0x0123), 0x11);
}

TEST(Multicart225, AddressLatchWithASharedHighBit)
{
    expect_banks({225, 0x200000, 0x100000},
                 {{"power-on", {}, {0, 1, 2, 3}, 0},
                  {"NROM-256: PRG 16K bank 6, CHR 5", {{0x8000 | 6 << 6 | 5, 0}}, {12, 13, 14, 15}, 40},
                  {"NROM-128 bank 7", {{0x9000 | 7 << 6, 0}}, {14, 15, 14, 15}, 0},
                  {"A14 is bit 6 of both", {{0xC000 | 1 << 6 | 2, 0}}, {128, 129, 130, 131}, (64 + 2) * 8}});
    auto board = synthetic_board({225, 0x40000, 0x20000});
    board->cpu_write(0x5802, 0xA7, false);
    EXPECT_EQ(board->cpu_read(0x5FFE), 0x57) << "four bits kept, the rest open bus";
    EXPECT_EQ(board->cpu_read(0x5801), 0x50);
    EXPECT_EQ(board->cpu_read(0x5700), 0x57) << "$5000-$57FF is open bus";
}

TEST(Multicart226, TwoRegistersOnA0)
{
    expect_banks({226, 0x200000, 0},
                 {{"power-on", {}, {0, 1, 2, 3}, -1},
                  {"32 KiB: bank 0x23 ignores its low bit", {{0x8000, 0x83}}, {68, 69, 70, 71}, -1},
                  {"16 KiB twice", {{0x8000, 0x23}}, {6, 7, 6, 7}, -1},
                  {"$8001 bit 0: bank bit 6", {{0x8001, 0x01}, {0xFFFE, 0x02}}, {132, 133, 134, 135}, -1}});
}

}  // namespace
}  // namespace sim::test
