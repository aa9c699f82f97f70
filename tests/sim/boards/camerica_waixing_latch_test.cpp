// BF9096 (mapper 232) and mapper 242's address latch: their registers,
// modes, fixed banks, WRAM and CHR RAM protection.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Bf9096, BlockAndPagePickTheBanks)
{
    const PrgCase cases[] = {
        {"power-on: block 0, page 0 and the fixed page 3", {}, {0, 1, 6, 7}},
        {"block 2 (bits 3-4), page 1", {{0x8000, 0x10}, {0xC000, 0x01}}, {18, 19, 22, 23}},
        {"the block register spans $8000-$BFFF", {{0xBFFF, 0x18}, {0xFFFF, 0x02}}, {28, 29, 30, 31}},
        {"other bits are not kept", {{0x8000, 0xE7}, {0xC000, 0xFC}}, {0, 1, 6, 7}},
    };
    for (const auto& c : cases)
        expect_prg({232, 0x80000, 0}, c);
}

// The Aladdin Deck Enhancer's cartridges: bit 3 is PRG A17, bit 4 PRG A16.
TEST(Bf9096, AladdinSwapsTheBlockBits)
{
    const PrgCase cases[] = {
        {"bit 3: block 2", {{0x8000, 0x08}}, {16, 17, 22, 23}},
        {"bit 4: block 1", {{0x8000, 0x10}, {0xC000, 0x01}}, {10, 11, 14, 15}},
        {"both: block 3", {{0x8000, 0x18}}, {24, 25, 30, 31}},
    };
    for (const auto& c : cases)
        expect_prg({232, 0x40000, 0}, c, "bf9096-aladdin");
}

TEST(AddressLatch242, ModesOfTheLatch)
{
    const PrgCase cases[] = {
        {"power-on: bank 0 at both halves", {}, {0, 1, 0, 1}},
        {"UNROM-like, fixed bank 0", {{0x8000 | 5 << 2, 0}}, {10, 11, 0, 1}},
        {"UNROM-like, fixed bank 7 (A9)", {{0x8200 | 5 << 2, 0}}, {10, 11, 14, 15}},
        {"NROM-128", {{0x8080 | 3 << 5 | 5 << 2, 0}}, {58, 59, 58, 59}},
        {"NROM-256", {{0x8081 | 1 << 5 | 5 << 2, 0}}, {24, 25, 26, 27}},
        {"the data bus means nothing", {{0xFFFF, 0x00}}, {60, 61, 62, 63}},
    };
    for (const auto& c : cases)
        expect_prg({242, 0x80000, 0}, c);
}

TEST(AddressLatch242, WaixingWramAndMulticartChrProtection)
{
    auto waixing = synthetic_board({242, 0x80000, 0, true});
    waixing->cpu_write(0x6123, 0x42, false);
    EXPECT_EQ(waixing->cpu_read(0x6123), 0x42);
    waixing->cpu_write(0x8081, 0x00, false);
    waixing->ppu_write(0x0010, 0x33);
    EXPECT_EQ(waixing->ppu_read(0x0010), 0x33);

    auto multicart = synthetic_board({242, 0x80000, 0}, "bmc-242-multicart");
    multicart->cpu_write(0x6123, 0x42, false);
    EXPECT_EQ(multicart->cpu_read(0x6123), 0x61);
    multicart->ppu_write(0x0010, 0x33);
    EXPECT_EQ(multicart->ppu_read(0x0010), 0x33);  // O clear: writable
    multicart->cpu_write(0x8081, 0x00, false);
    multicart->ppu_write(0x0010, 0x44);
    EXPECT_EQ(multicart->ppu_read(0x0010), 0x33);  // NROM modes: protected
}

TEST(AddressLatch242, Et113SecondChipOnA10)
{
    // 640 KiB images get the ET-113: the 128 KiB chip (the image's last)
    // at power-on and with A10 clear, the 512 KiB chip with A10 set.
    const PrgCase cases[] = {
        {"power-on: the small chip's bank 0 twice", {}, {64, 65, 64, 65}},
        {"A10: the large chip, 32 KiB bank 5", {{0x8400 | 0x81 | 5 << 3, 0}}, {20, 21, 22, 23}},
        {"A10 clear: the small chip, its bank 3 (the outer bits miss it)",
         {{0x80E1 | 3 << 3, 0}},
         {76, 77, 78, 79}},
    };
    for (const auto& c : cases)
        expect_prg({242, 0xA0000, 0}, c);
}

}  // namespace
}  // namespace sim::test
