// MRCM (mapper 196): the MMC3's A0 input is CPU A1 or CPU A2, so the bank
// data register moves; the rest is the MMC3's.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Mrcm, BankDataRegisterFollowsTheWiring)
{
    const struct {
        const char* board;
        uint16_t data;     // an address the board takes as bank data
        uint16_t not_data; // one it takes as bank select
    } cases[] = {
        {"mrcm-a1", 0x8002, 0x8001},
        {"mrcm-a2", 0x8004, 0x8003},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        auto board = synthetic_board({196, 0x40000, 0x40000}, c.board);
        apply(*board, {{0x8000, 6}, {c.data, 9}, {0x8000, 7}, {0x8006, 0x11}});
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{9, 0x11, 30, 31})) << "$8006 is data on both";
        apply(*board, {{c.not_data, 0x40}});
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{30, 0x11, 9, 31})) << "taken as a select: PRG mode 1";
        apply(*board, {{0x8000, 0}, {0x8006, 0x20}});
        EXPECT_EQ(windows(*board).chr[0], 0x20);
    }
}

}  // namespace
}  // namespace sim::test
