// Mapper 173: CHR A13 from the chip's Output bit 0, CHR A14 the inverse of
// Invert; Invert also inverts P on its way to R; on an 8 KiB EPROM Invert
// turns the CHR off.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Txc173, ChrBankFromOutputAndInverseOfInvert)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        long chr_bank_8k;
    } cases[] = {
        {"power-on: Invert clear, bank 2", {}, 2},
        {"P = 1 copied and put out: bank 3", {{0x4102, 1}, {0x4100, 0}, {0x8000, 0}}, 3},
        {"Invert set: ~P, bank 0 from P = 1", {{0x4101, 1}, {0x4102, 1}, {0x4100, 0}, {0x8000, 0}}, 0},
        {"Invert set, P = 0: bank 1", {{0x4101, 1}, {0x4102, 0}, {0x4100, 0}, {0x8000, 0}}, 1},
        {"R reaches the pins only on a $8000 write", {{0x4102, 1}, {0x4100, 0}}, 2},
        {"Increment: R + 1", {{0x4103, 1}, {0x4100, 0}, {0x8000, 0}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({173, 0x8000, 0x8000});
        ASSERT_NE(board, nullptr);
        apply(*board, c.writes);
        EXPECT_EQ(chr_bank(*board, 0x0000), c.chr_bank_8k * 8);
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{0, 1, 2, 3}));
    }
}

TEST(Txc173, InvertTurnsAnEightKibEpromOff)
{
    auto board = synthetic_board({173, 0x8000, 0x2000});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(chr_bank(*board, 0x0400), 1);
    board->cpu_write(0x4101, 1, false);
    EXPECT_EQ(board->ppu_read(0x0405), 0x05);
    EXPECT_EQ(board->cpu_read(0x4100) & 0x0F, 0x08) << "S XOR Invert on bit 3";
}

}  // namespace
}  // namespace sim::test
