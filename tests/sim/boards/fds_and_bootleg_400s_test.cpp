// Mappers 415 and 417: register decodings that no dump passes through, told
// apart by the banks they show.
#include "bank_cases.h"

namespace sim::test {
namespace {

TEST(Conversion0353, LatchPicksTheBankAtSixThousand)
{
    const struct {
        uint8_t value;
        long bank;
    } cases[] = {{0x00, 0}, {0x0B, 11}, {0x1F, 15}, {0xE3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto board = synthetic_board({415, 0x20000, 0});
        board->cpu_write(0xC123, c.value, false);
        EXPECT_EQ(bank_at([&](uint16_t a) { return board->cpu_read(a); }, 0x6000, false, 0x2000), c.bank);
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{12, 13, 14, 15}));
    }
}

TEST(FineStudio417, RegistersByTheMaskAndTheFixedLastBank)
{
    expect_banks({417, 0x20000, 0x20000},
                 {
                     {"power-on", {}, {0, 0, 0, 15}, 0},
                     {"$8000-$8002", {{0x8000, 3}, {0x8001, 7}, {0x8002, 9}}, {3, 7, 9, 15}, 0},
                     {"$8003 is no PRG register", {{0x8003, 5}}, {0, 0, 0, 15}, 0},
                     {"$F38C decodes as $8000", {{0xF38C, 6}}, {6, 0, 0, 15}, 0},
                     {"$8010: the first CHR bank", {{0x8010, 0x45}}, {0, 0, 0, 15}, 0x45},
                     {"$8030 (IRQ) moves no bank", {{0x8030, 0x45}}, {0, 0, 0, 15}, 0},
                 });
    auto board = synthetic_board({417, 0x20000, 0x20000});
    apply(*board, {{0x8023, 0x7E}});
    EXPECT_EQ(chr_bank(*board, 0x1C00), 0x7E);
}

}  // namespace
}  // namespace sim::test
