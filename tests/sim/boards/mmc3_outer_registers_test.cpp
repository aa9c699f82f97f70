// MMC3 clones whose outer registers sit behind the MMC3's RAM enable: the
// TEC9719/ING-022 (mappers 422 and 534) and the "MMC3 plus NROM" board
// (412). What the scripts' dumps never pass through: the enable itself, the
// locks, the other PRG modes and the MMC3-mode overrides.
#include "bank_cases.h"

namespace sim::test {
namespace {

const Write kWramOn = {0xA001, 0x80};

TEST(Tec9719, PrgModesAndTheirWrites)
{
    const SyntheticCartSpec spec{534, 0x400000, 0x20000};
    expect_prg(spec, {"power-on: the MMC3 in the upper 2 MiB (A21 inverted)", {}, {256, 257, 286, 287}});
    expect_prg(spec, {"$6000 without $A001 = $80 changes nothing", {{0x6000, 0x20}}, {256, 257, 286, 287}});
    expect_prg(spec, {"NROM-256: R6 bits 2-4, A18-A20 from $6000",
                      {kWramOn, {0x6003, 0x03}, {0x6000, 0x36}, {0x8000, 6}, {0x8001, 0x0C}},
                      {236, 237, 238, 239}});
    expect_prg(spec, {"NROM-128: R6 bits 1-4",
                      {kWramOn, {0x6003, 0x01}, {0x8000, 6}, {0x8001, 0x0E}},
                      {270, 271, 270, 271}});
    expect_prg(spec, {"UNROM: any write is R6, the MMC3's last 16 KiB fixed",
                      {kWramOn, {0x8000, 6}, {0x6003, 0x0D}, {0xE000, 0x05}},
                      {266, 267, 286, 287}});
    expect_prg(
        spec,
        {"ANROM: R6 bits 0-2", {kWramOn, {0x8000, 6}, {0x6003, 0x0F}, {0xC000, 0x03}}, {268, 269, 270, 271}});
    expect_prg(spec, {"Y: PRG A17 from $6000 bit 0",
                      {kWramOn, {0x6000, 0x41}, {0x8000, 6}, {0x8001, 0x01}},
                      {273, 273, 286, 287}});
}

TEST(Tec9719, LocksChrModeAndTheRamBeneath)
{
    auto board = synthetic_board({534, 0x80000, 0x80000});
    apply(*board, {kWramOn, {0x6000, 0x98}, {0x6003, 0x83}, {0x6003, 0x10}, {0x6000, 0x00}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 2, 3})) << "$6003 locked itself in NROM-256 mode";
    EXPECT_EQ(chr_bank(*board, 0x0000), 0x180) << "X: CHR A17 from $6000 bit 3, A18 from bit 4, locked too";

    auto fresh = synthetic_board({534, 0x80000, 0x80000});
    apply(*fresh, {kWramOn, {0x6003, 0x10}, {0x6002, 0x17}, {0x6002, 0x05}});
    EXPECT_EQ(chr_bank(*fresh, 0x0000), 7 * 8) << "$6002 bit 4 locks bit 1: $05 leaves it set";
    apply(*fresh, {{0xA001, 0x00}, {0x6123, 0x5A}, {0x6000, 0x00}});
    EXPECT_EQ(fresh->cpu_read(0x6123), 0x5A) << "the RAM stays on and writable with $A001 = 0";
    EXPECT_EQ(chr_bank(*fresh, 0x0000), 7 * 8) << "and the registers stay as they were";
    apply(*fresh, {{0xA001, 0x40}, {0x6123, 0x11}});
    EXPECT_EQ(fresh->cpu_read(0x6123), 0x5A) << "bit 6 protects it";
}

TEST(Mmc3Nrom412, NromModeAndTheMmc3ModeOverrides)
{
    const SyntheticCartSpec spec{412, 0x80000, 0x80000};
    expect_banks(
        spec, {
                  {"power-on: the MMC3", {}, {0, 1, 62, 63}, 0},
                  {"NROM-128: A14 from b", {kWramOn, {0x6002, 0x3A}, {0x6000, 0x14}}, {14, 15, 14, 15}, 40},
                  {"NROM-256 bank 9", {kWramOn, {0x6002, 0x96}}, {36, 37, 38, 39}, 0},
                  {"without $A001 = $80 nothing changes", {{0x6002, 0x96}}, {0, 1, 62, 63}, 0},
                  {"MMC3: PRG A17/A18 and CHR A17/A18 from $6001",
                   {kWramOn, {0x6001, 0x7E}},
                   {48, 49, 62, 63},
                   256},
              });
    auto board = synthetic_board(spec);
    apply(*board, {kWramOn, {0x6001, 0x13}, {0x6001, 0x00}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 14, 15})) << "$6001 locked itself, A17-A18 clear";
}

}  // namespace
}  // namespace sim::test
