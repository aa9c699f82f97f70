// Mapper 148: the NINA-03/06 register in $8000-$FFFF, with bus conflicts;
// the Tengen board decodes A15 alone, the Sachen board A15-A13.
#include "board_probe.h"

namespace sim::test {
namespace {

struct Decode {
    const char* board;
    uint16_t addr;
    bool takes_it;
};

TEST(Latch148, EachBoardDecodesItsRange)
{
    const Decode cases[] = {
        {"tengen-800008", 0x8000, true},  {"tengen-800008", 0xA000, true},  {"tengen-800008", 0xFFF0, true},
        {"tengen-800008", 0x4100, false}, {"tengen-800008", 0x6000, false}, {"sachen-sa008a", 0x8000, true},
        {"sachen-sa008a", 0x9FF0, true},  {"sachen-sa008a", 0xA000, false}, {"sachen-sa008a", 0xE000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.addr));
        auto board = synthetic_board({148, 0x10000, 0x10000}, c.board);
        // Byte 7 of each synthetic block is 0xFF: no conflict there.
        const uint16_t at = static_cast<uint16_t>((c.addr & 0xFF00) | 0x07);
        board->cpu_write(at, 0x0B, false);  // PRG bank 1, CHR bank 3
        EXPECT_EQ(prg_bank(*board, 0x8000), c.takes_it ? 4 : 0);
        EXPECT_EQ(chr_bank(*board, 0x0000), c.takes_it ? 24 : 0);
    }
}

TEST(Latch148, TheLatchTakesTheValueAndedWithTheRom)
{
    auto board = synthetic_board({148, 0x10000, 0x10000});
    const uint8_t rom = board->cpu_read(0x8000);  // block signature's first byte
    board->cpu_write(0x8000, 0x0F, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), (rom & 0x08) ? 4 : 0);
    EXPECT_EQ(chr_bank(*board, 0x0000), (rom & 0x07) * 8);
    board->cpu_write(0x8007, 0xF9, false);  // four bits of state: the high nibble is dropped
    EXPECT_EQ(prg_bank(*board, 0x8000), 4);
    EXPECT_EQ(chr_bank(*board, 0x0000), 8);
}

}  // namespace
}  // namespace sim::test
