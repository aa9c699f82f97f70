// Mapper 59's address latch (with its jumper read and lock), and the JF-13's
// register and its copy at $E000 (86).
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(AddressLatch59, AddressBitsModesAndLock)
{
    const BankCase cases[] = {
        {"power-on: the first 32 KiB", {}, {0, 1, 2, 3}, 0},
        {"NROM-256 bank 3, CHR 5", {{0x8065, 0}}, {12, 13, 14, 15}, 40},
        {"NROM-128 bank 5", {{0x80D0, 0}}, {10, 11, 10, 11}, 0},
        {"locked: later writes are ignored", {{0x8220, 0}, {0x8043, 0}}, {4, 5, 6, 7}, 0},
    };
    for (const auto& c : cases)
        expect_banks({59, 0x20000, 0x10000}, c);
}

TEST(AddressLatch59, A8ShowsTheJumperInsteadOfPrg)
{
    auto board = synthetic_board({59, 0x20000, 0x10000});
    board->cpu_write(0x8100, 0, false);
    EXPECT_EQ(board->cpu_read(0x8000), 0x80);
    EXPECT_EQ(board->cpu_read(0xC123), 0xC0);
    board->cpu_write(0x8000, 0, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), 0);
}

TEST(JalecoJf13, RegisterAt6000AndItsCopyAtE000)
{
    const BankCase cases[] = {
        {"PRG bank 3, CHR bank 7", {{0x6000, 0x73}}, {12, 13, 14, 15}, 56},
        {"anywhere in $6000-$6FFF", {{0x6FFF, 0x12}}, {4, 5, 6, 7}, 16},
        {"not $7000-$7FFF (speech)", {{0x7000, 0x33}}, {0, 1, 2, 3}, 0},
        {"the copy at $E000-$EFFF", {{0xE000, 0x21}}, {8, 9, 10, 11}, 8},
        {"nor the rest of $8000-$FFFF", {{0x8000, 0x33}, {0xF000, 0x33}}, {0, 1, 2, 3}, 0},
    };
    for (const auto& c : cases)
        expect_banks({86, 0x20000, 0x10000}, c);
}

}  // namespace
}  // namespace sim::test
