// Mappers 72 and 92: the Jaleco latch loads its PRG and CHR banks only on
// the rising edge of bits 7 and 6, and each board fixes its own PRG half.
#include "board_probe.h"

namespace sim::test {
namespace {

// Byte 7 of each synthetic block is 0xFF: no bus conflict there.
constexpr uint16_t kNoConflict = 0xC007;

TEST(JalecoJf17, BanksLoadOnlyOnTheRisingEdge)
{
    for (const char* name : {"jaleco-jf17", "jaleco-jf19"}) {
        SCOPED_TRACE(name);
        const bool jf19 = std::string(name) == "jaleco-jf19";
        const uint16_t at = jf19 ? 0x8007 : kNoConflict;  // the fixed half
        const uint16_t window = jf19 ? 0xC000 : 0x8000;
        auto board = synthetic_board({jf19 ? 92 : 72, 0x20000, 0x20000}, name);
        board->cpu_write(at, 0x00, false);
        board->cpu_write(at, 0xC3, false);  // both edges: PRG 3, CHR 3
        EXPECT_EQ(prg_bank(*board, window), 6);
        EXPECT_EQ(chr_bank(*board, 0x0000), 24);
        board->cpu_write(at, 0xC5, false);  // bits held high: nothing loads
        EXPECT_EQ(prg_bank(*board, window), 6);
        EXPECT_EQ(chr_bank(*board, 0x0000), 24);
        board->cpu_write(at, 0x40, false);  // PRG bit falls, CHR held
        board->cpu_write(at, 0x85, false);  // PRG edge only
        EXPECT_EQ(prg_bank(*board, window), 10);
        EXPECT_EQ(chr_bank(*board, 0x0000), 24);
        // The other half stays fixed: the last bank on the JF-17, the first
        // on the JF-19.
        EXPECT_EQ(prg_bank(*board, jf19 ? 0x8000 : 0xC000), jf19 ? 0 : 14);
    }
}

TEST(JalecoJf17, TheLatchTakesTheValueAndedWithTheRom)
{
    auto board = synthetic_board({72, 0x20000, 0x20000});
    board->cpu_write(kNoConflict, 0x00, false);
    // 0xC000 holds the signature's 'k' (0x6B): bit 7 is lost, bit 6 kept.
    board->cpu_write(0xC000, 0xC7, false);
    EXPECT_EQ(prg_bank(*board, 0x8000), 0);
    EXPECT_EQ(chr_bank(*board, 0x0000), (0xC7 & 0x6B & 0x0F) * 8);
}

}  // namespace
}  // namespace sim::test
