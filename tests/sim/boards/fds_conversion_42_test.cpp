// Mapper 42: the PRG bank appears at $6000 below the fixed last 32 KiB, and
// the registers answer only where A1-A0 are clear.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(FdsConversion42, BankAt6000AndRegistersUnderTheMask)
{
    auto board = synthetic_board({42, 0x20000, 0x20000});
    const auto low = [&] { return bank_at([&](uint16_t a) { return board->cpu_read(a); }, 0x6000, false, 0x2000); };
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
    EXPECT_EQ(prg_bank(*board, 0xE000), 15);
    board->cpu_write(0xE001, 5, false);  // mirroring, not the bank
    EXPECT_EQ(low(), 0);
    board->cpu_write(0xFFFC, 5, false);
    EXPECT_EQ(low(), 5);
    board->cpu_write(0x9FFC, 7, false);
    board->cpu_write(0x8002, 3, false);  // IRQ, not the CHR bank
    EXPECT_EQ(chr_bank(*board, 0x0000), 56);
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
}

}  // namespace
}  // namespace sim::test
