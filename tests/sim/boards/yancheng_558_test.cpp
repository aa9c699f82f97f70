// Mapper 558: power-on in 32 KiB bank 3 (PRG A15-A16 held high), the D0/D1
// swap of bank writes while $5300 bit 0 is clear (never of $5300 itself),
// the high bits at $5100 and its mirror $5500, and the RAM at $6000.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Yancheng558, ModeSwapAndBankRegisters)
{
    const PrgCase cases[] = {
        {"power-on: bank 3", {}, {12, 13, 14, 15}},
        {"A15-A16 held high until $5300 bit 2", {{0x5000, 0x04}}, {28, 29, 30, 31}},
        {"bank write swapped while bit 0 is clear", {{0x5300, 0x04}, {0x5000, 0x01}}, {8, 9, 10, 11}},
        {"unswapped with $5300 = $07", {{0x5300, 0x07}, {0x5000, 0x01}}, {4, 5, 6, 7}},
        {"high bits at $5100", {{0x5300, 0x07}, {0x5100, 0x01}, {0x5000, 0x02}}, {72, 73, 74, 75}},
        {"$5500 is $5100", {{0x5300, 0x07}, {0x5500, 0x03}}, {192, 193, 194, 195}},
        {"high bits swapped too", {{0x5300, 0x04}, {0x5100, 0x01}}, {128, 129, 130, 131}},
    };
    for (const auto& c : cases)
        expect_prg({558, 0x200000, 0}, c);
}

TEST(Yancheng558, RamAtSixThousandIsAlwaysOn)
{
    auto board = synthetic_board({558, 0x40000, 0});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0x7FFF, 0x42, false);
    EXPECT_EQ(board->cpu_read(0x7FFF), 0x42);
}

}  // namespace
}  // namespace sim::test
