// Mapper 108: where each submapper's register answers, what it switches
// (the PRG bank at $6000, the CHR bank, or both), and the fixed last 32 KiB.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Fds108, RegisterRangeAndWhatItSwitches)
{
    const struct {
        const char* board;
        uint16_t addr;
        long prg_at_6000;  // 8 KiB bank, after writing 5 at addr
        long chr_8k;
    } cases[] = {
        {"fds-108-sub1", 0xF000, 5, 0}, {"fds-108-sub1", 0xE000, 0, 0}, {"fds-108-sub2", 0xE000, 5, 5},
        {"fds-108-sub2", 0xD000, 0, 0}, {"fds-108-sub3", 0x8000, 5, 0}, {"fds-108-sub4", 0x8000, 15, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.addr));
        auto board = synthetic_board({108, 0x20000, 0x10000}, c.board);
        ASSERT_NE(board, nullptr);
        board->cpu_write(c.addr, 5, false);
        EXPECT_EQ(prg_bank(*board, 0x6000), c.prg_at_6000);
        EXPECT_EQ(chr_bank(*board, 0x0000), c.chr_8k * 8);
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{12, 13, 14, 15}));
    }
}

}  // namespace
}  // namespace sim::test
