// Realtec 8213: the outer register takes writes only while the MMC3's RAM
// interface is enabled and writable, places 128 or 256 KiB MMC3 banks, and
// locks itself.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Realtec8213, OuterRegisterPlacesTheMmc3Banks)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        long prg_at_8000;  // 8 KiB units; the MMC3's R6 = 1
        long chr_at_0000;  // 1 KiB units; the MMC3's R0 = 2
    } cases[] = {
        {"ignored while the RAM interface is off", {{0x6000, 0x0F}}, 1, 2},
        {"128 KiB PRG banks: A17-A19 from the register",
         {{0xA001, 0x80}, {0x6000, 0x0F}},
         0x70 + 1,
         0x200 + 2},
        {"256 KiB PRG banks: A17 from the MMC3", {{0xA001, 0x80}, {0x6000, 0x07}}, 0x60 + 1, 0x200 + 2},
        {"128 KiB CHR banks: A17-A19", {{0xA001, 0x80}, {0x6000, 0x74}}, 0x40 + 1, 0x380 + 2},
        {"write-protected: ignored", {{0xA001, 0xC0}, {0x6000, 0x0F}}, 1, 2},
        {"locked", {{0xA001, 0x80}, {0x6000, 0x89}, {0x7FFF, 0x0F}}, 0x10 + 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({52, 0x100000, 0x100000});
        ASSERT_NE(board, nullptr);
        apply(*board, {{0x8000, 6}, {0x8001, 1}, {0x8000, 0}, {0x8001, 2}});
        apply(*board, c.writes);
        EXPECT_EQ(prg_bank(*board, 0x8000), c.prg_at_8000);
        EXPECT_EQ(chr_bank(*board, 0x0000), c.chr_at_0000);
    }
}

}  // namespace
}  // namespace sim::test
