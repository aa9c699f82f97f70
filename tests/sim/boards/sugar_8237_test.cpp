// Sugar Softec 8237 (mapper 215): the outer registers' decoding and bits,
// the NROM modes, and the scrambled MMC3 registers.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Sugar8237, OuterRegistersPickTheBanks)
{
    const BankCase cases[] = {
        // Power-up: $5001 = $0F, the last 256 KiB outer banks; MMC3 R6/R7 0/1.
        {"power-up", {}, {96, 97, 126, 127}, 768},
        {"MMC3 inside outer bank 1",
         {{0x5001, 0x05}, {0x8000, 0x06}, {0x8001, 0x03}, {0x8000, 0x00}, {0x8001, 0x10}},
         {35, 33, 62, 63},
         272},
        {"NROM-128: bank 5 twice", {{0x5001, 0x00}, {0x5000, 0x85}}, {10, 11, 10, 11}, 0},
        {"NROM-256: A14 from the CPU", {{0x5001, 0x02}, {0x5000, 0xA5}}, {72, 73, 74, 75}, 0},
        {"128 KiB outer banks: A17 from $5001",
         {{0x5001, 0x30}, {0x5000, 0xE1}, {0x8000, 0x00}, {0x8001, 0x04}},
         {16, 17, 18, 19},
         132},
        {"the registers repeat through $5000-$5FFF", {{0x5FF9, 0x00}, {0x5808, 0x80}}, {0, 1, 0, 1}, 0},
        {"nor answer outside it", {{0x4801, 0x00}, {0x6001, 0x00}, {0x6000, 0x80}}, {96, 97, 126, 127}, 768},
    };
    for (const auto& c : cases)
        expect_banks({215, 0x100000, 0x100000}, c);
}

TEST(Sugar8237, ScramblingMovesRegistersAndSelectValues)
{
    // Mode 1: $A000 reaches $8000, whose value 6 stands for R4; $C000
    // reaches $8001.
    auto board = synthetic_board({215, 0x40000, 0x40000});
    apply(*board, {{0x5001, 0x00}, {0x5007, 0x01}, {0xA000, 0x06}, {0xC000, 0x21}});
    EXPECT_EQ(chr_bank(*board, 0x1000), 4);  // R2 as at power-on: the value went to R4, at $1800
    EXPECT_EQ(chr_bank(*board, 0x1800), 0x21);
    // Mode 3: $8001 reaches $8000, whose value 3 stands for R7; $A000 is
    // $8001 then.
    apply(*board, {{0x5007, 0x03}, {0x8001, 0x03}, {0xA000, 0x09}});
    EXPECT_EQ(prg_bank(*board, 0xA000), 9);
}

}  // namespace
}  // namespace sim::test
