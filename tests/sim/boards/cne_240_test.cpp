// Mapper 240: the one register's two decodings, PRG and CHR from it, and the
// battery RAM.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Cne240, RegisterDecodingOfBothBoards)
{
    const struct {
        const char* board;
        uint16_t addr;
        bool taken;
    } cases[] = {
        {"cne-240", 0x4800, true},      {"cne-240", 0x5F00, true},       {"cne-240", 0x4900, true},
        {"cne-240", 0x4100, false},     {"cne-240-4100", 0x4100, true},  {"cne-240-4100", 0x5FFF, true},
        {"cne-240-4100", 0x4900, true}, {"cne-240-4100", 0x4800, false}, {"cne-240-4100", 0x6100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.addr));
        auto board = synthetic_board({240, 0x80000, 0x20000}, c.board);
        board->cpu_write(c.addr, 0xB5, false);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.taken ? 11 * 4 : 0);
        EXPECT_EQ(w.chr[0], c.taken ? 5 * 8 : 0);
    }
    auto board = synthetic_board({240, 0x20000, 0x20000});
    ASSERT_EQ(board->save_ram().size(), 0x2000u);
    board->cpu_write(0x7000, 0x42, false);
    EXPECT_EQ(board->cpu_read(0x7000), 0x42);
}

}  // namespace
}  // namespace sim::test
