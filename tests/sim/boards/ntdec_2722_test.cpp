// Mapper 40: the banks the NTDEC 2722 fixes, and the one its register moves.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Ntdec2722, FixedBanksAroundTheOneRegister)
{
    auto board = synthetic_board({40, 0x10000, 0x2000});
    const auto low = [&] { return bank_at([&](uint16_t a) { return board->cpu_read(a); }, 0x6000, false, 0x2000); };
    EXPECT_EQ(low(), 6);
    EXPECT_EQ(prg_bank(*board, 0x8000), 4);
    EXPECT_EQ(prg_bank(*board, 0xA000), 5);
    EXPECT_EQ(prg_bank(*board, 0xC000), 0);
    EXPECT_EQ(prg_bank(*board, 0xE000), 7);
    board->cpu_write(0xA000, 3, false);  // the IRQ enable: no bank
    EXPECT_EQ(prg_bank(*board, 0xC000), 0);
    board->cpu_write(0xE000, 3, false);
    EXPECT_EQ(prg_bank(*board, 0xC000), 3);
    EXPECT_EQ(low(), 6);
    EXPECT_EQ(prg_bank(*board, 0xE000), 7);
}

}  // namespace
}  // namespace sim::test
