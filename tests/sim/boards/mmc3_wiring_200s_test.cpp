// Nitra's address-bus MMC3 (250), the F003's PRG A19 from the CHR
// registers (245) and the T9552's line patterns (249).
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Nitra250, A10SelectsTheRegisterAndTheAddressCarriesTheValue)
{
    const BankCase cases[] = {
        {"power-on", {}, {0, 1, 14, 15}, 0},
        {"R6 = 5 through $8006/$8405, the data ignored", {{0x8006, 0xFF}, {0x8405, 0x00}}, {5, 1, 14, 15}, 0},
        {"R0 = 8 at $8000/$8408", {{0x8000, 0}, {0x8408, 0}}, {0, 1, 14, 15}, 8},
        {"$8001 is not the data register", {{0x8006, 0}, {0x8001, 7}}, {0, 1, 14, 15}, 0},
    };
    for (const auto& c : cases)
        expect_banks({250, 0x20000, 0x20000}, c);
}

TEST(WaixingF003, ChrRegisterBitOnePicksThe512KiBHalf)
{
    const PrgCase cases[] = {
        {"power-on: R0 = 0, the first half", {}, {0, 1, 62, 63}},
        {"R0 and R1 = 2: the second half, its own fixed banks",
         {{0x8000, 0}, {0x8001, 2}, {0x8000, 1}, {0x8001, 2}},
         {64, 65, 126, 127}},
        {"R2-R5 do not count with inversion off", {{0x8000, 2}, {0x8001, 2}}, {0, 1, 62, 63}},
    };
    for (const auto& c : cases)
        expect_prg({245, 0x100000, 0}, c);

    // PPU A11 picks R1 over R0, as on the MMC3.
    auto board = synthetic_board({245, 0x100000, 0});
    apply(*board, {{0x8000, 0}, {0x8001, 2}, {0x8000, 1}, {0x8001, 0}});
    EXPECT_EQ(prg_bank(*board, 0x8000), 64);
    board->ppu_read(0x0800);
    EXPECT_EQ(prg_bank(*board, 0x8000), 0);
}

TEST(WaixingT9552, PatternsReorderTheAddressLines)
{
    const BankCase cases[] = {
        {"pattern 0: the image's order",
         {{0x8000, 6}, {0x8001, 2}, {0x8000, 2}, {0x8001, 4}},
         {2, 1, 30, 31},
         0},
        // MMC3 PRG A14 drives the image's A16 under pattern 2; CHR A12 drives
        // A15.
        {"pattern 2: bank 2 is the image's 8", {{0x5000, 2}, {0x8000, 6}, {0x8001, 2}}, {8, 1, 30, 31}, 0},
        {"pattern 2: CHR bank 4 (R0 through inversion) is the image's 32",
         {{0x5FFF, 2}, {0x8000, 0x80 | 2}, {0x8001, 4}},
         {0, 1, 30, 31},
         32},
        {"pattern 3: the fixed banks stay, bank 4 is the image's 8",
         {{0x5000, 3}, {0x8000, 6}, {0x8001, 4}},
         {8, 1, 30, 31},
         0},
    };
    for (const auto& c : cases)
        expect_banks({249, 0x40000, 0x40000}, c);
}

}  // namespace
}  // namespace sim::test
