// Multicarts above mapper 255 with latches only: the modes and bits that no
// dump passes through, told apart by the banks they show (8 KiB PRG windows
// at $8000-$E000, the 1 KiB CHR bank at PPU $0000).
#include "bank_cases.h"

namespace sim::test {
namespace {

TEST(Bmc11160, PrgBankIsAlsoTheOuterChrBank)
{
    expect_banks({299, 0x20000, 0x20000},
                 {
                     {"power-on", {}, {0, 1, 2, 3}, 0},
                     {"PRG bank 2 takes CHR to 64 KiB", {{0x8000, 0x20}}, {8, 9, 10, 11}, 64},
                     {"inner CHR bank 3 of outer 1", {{0xC000, 0x13}}, {4, 5, 6, 7}, 7 * 8},
                 });
}

TEST(Caltron9in1, UnromModeAndTheThreeLatches)
{
    expect_banks({389, 0x80000, 0x40000},
                 {
                     {"power-on: NROM-256 bank 0", {}, {0, 1, 2, 3}, 0},
                     {"outer PRG 9 (A6-A3)", {{0x8048, 0}}, {36, 37, 38, 39}, 0},
                     {"UNROM-064: inner 2 of the outer 64 KiB, the last fixed",
                      {{0x8050, 0}, {0x9002, 0}, {0xA008, 0}},
                      {44, 45, 46, 47},
                      0},
                     {"CHR outer 7 (A5-A3), inner 3", {{0x9038, 0}, {0xE003, 0}}, {0, 1, 2, 3}, 31 * 8},
                     {"$8FFF is the outer PRG latch too", {{0x8FF8, 0}}, {60, 61, 62, 63}, 0},
                 });
}

}  // namespace
}  // namespace sim::test
