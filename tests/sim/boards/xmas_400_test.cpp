// Mapper 400: the two outer registers and how exactly $7000 is decoded.
#include "bank_cases.h"

namespace sim::test {
namespace {

TEST(Xmas400, OuterBanksForEachHalfAndTheCheckedLowBits)
{
    const PrgCase cases[] = {
        {"power-on", {}, {0, 1, 14, 15}},
        {"$7000: outer 3 at $8000 only", {{0x7000, 0x18}}, {48, 49, 14, 15}},
        {"$7800: outer 2 at $C000 only", {{0x7800, 0x10}}, {0, 1, 46, 47}},
        {"$7FFF decodes as $7800", {{0x7FFF, 0x08}}, {0, 1, 30, 31}},
        {"$7001 (an APU write of the menu) misses $7000", {{0x7001, 0x18}}, {0, 1, 14, 15}},
        {"$77C0 decodes as $7000", {{0x77C0, 0x08}}, {16, 17, 14, 15}},
        {"inner bank 5 at $C000", {{0xC000, 0x05}}, {10, 11, 14, 15}},
        {"$8000 (the LEDs) moves nothing", {{0x8000, 0x05}}, {0, 1, 14, 15}},
    };
    for (const PrgCase& c : cases)
        expect_prg({400, 0x100000, 0}, c);
}

}  // namespace
}  // namespace sim::test
