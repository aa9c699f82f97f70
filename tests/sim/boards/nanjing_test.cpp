// Nanjing FC-001: the mode register decides whether $5000's two low bits
// reach the PRG lines and whether they arrive swapped; the feedback bit
// that the games check reads back inverted.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Nanjing, ModeRegisterShapesThePrgBank)
{
    const struct {
        const char* what;
        std::vector<Write> writes;
        long bank_32k;
    } cases[] = {
        {"power-on: bank 3", {}, 3},
        {"mode bit 2 clear forces A16-A15 high", {{0x5000, 0x04}}, 7},
        {"mode bit 2 set: $5000 as written", {{0x5300, 0x04}, {0x5000, 0x04}}, 4},
        {"$5200 is A20-A19", {{0x5300, 0x04}, {0x5000, 0x02}, {0x5200, 0x03}}, 0x32},
        {"decoded on A15-A8 only", {{0x5300, 0x04}, {0x50FF, 0x09}, {0x52AA, 0x01}}, 0x19},
        {"mode bit 0 swaps D0 and D1", {{0x5300, 0x05}, {0x5000, 0x01}, {0x5200, 0x01}}, 0x22},
        {"the mode register is not swapped", {{0x5300, 0x01}, {0x5300, 0x06}, {0x5000, 0x01}}, 1},
        {"other pages are nothing", {{0x5300, 0x04}, {0x5000, 0x01}, {0x5400, 0x05}, {0x6000, 0x05}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({163, 0x200000, 0});
        ASSERT_NE(board, nullptr);
        apply(*board, c.writes);
        EXPECT_EQ(prg_bank(*board, 0x8000), c.bank_32k * 4);
        EXPECT_EQ(prg_bank(*board, 0xE000), c.bank_32k * 4 + 3);
    }
}

TEST(Nanjing, FeedbackBitReadsBackInverted)
{
    auto board = synthetic_board({163, 0x100000, 0});
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->cpu_read(0x5500) & 0x04, 0x04) << "F = 0 at reset";
    board->cpu_write(0x5100, 0x04, false);
    EXPECT_EQ(board->cpu_read(0x5500) & 0x04, 0);
    board->cpu_write(0x5101, 0x01, false);
    EXPECT_EQ(board->cpu_read(0x5501) & 0x04, 0x04) << "$5101 with E set flips F";
    board->cpu_write(0x5101, 0x04, false);
    EXPECT_EQ(board->cpu_read(0x5100) & 0x04, 0x04) << "$5101 ignores D2";
    EXPECT_EQ(board->cpu_read(0x5600), 0x56) << "open bus outside the mask";
}

TEST(Nanjing, SaveRamAlwaysAnswers)
{
    auto board = synthetic_board({163, 0x100000, 0});
    ASSERT_NE(board, nullptr);
    board->cpu_write(0x7FFF, 0xA5, false);
    board->power_on();
    EXPECT_EQ(board->cpu_read(0x7FFF), 0xA5);
}

}  // namespace
}  // namespace sim::test
