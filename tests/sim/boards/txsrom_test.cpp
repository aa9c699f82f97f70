// TxSROM: bit 7 of the CHR bank covering the first pattern table picks the
// nametable page of each 1 KiB slot; the MMC3's own mirroring bit does
// nothing.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Txsrom, ChrBankBitSevenPicksTheNametablePage)
{
    auto board = synthetic_board({118, 0x20000, 0x20000});
    ASSERT_NE(board, nullptr);
    // R0 (2 KiB at $0000) on the upper page, R1 (2 KiB at $0800) on the lower.
    apply(*board, {{0x8000, 0}, {0x8001, 0x80}, {0x8000, 1}, {0x8001, 0x02}, {0xA000, 1}});
    board->ppu_write(0x2000, 0x11);
    board->ppu_write(0x2800, 0x22);
    EXPECT_EQ(board->ppu_read(0x2400), 0x11) << "$2000 and $2400 share R0's page";
    EXPECT_EQ(board->ppu_read(0x2C00), 0x22);
    EXPECT_EQ(board->ppu_read(0x3000), 0x11) << "$3000 mirrors $2000";
    // CHR inversion puts the 1 KiB registers R2-R5 over $0000-$0FFF.
    apply(*board, {{0x8000, 0x82}, {0x8001, 0x80}, {0x8000, 0x83}, {0x8001, 0x00}});
    EXPECT_EQ(board->ppu_read(0x2000), 0x11) << "R2: upper page";
    EXPECT_EQ(board->ppu_read(0x2400), 0x22) << "R3: lower page";
    EXPECT_EQ(chr_bank(*board, 0x1000), 0) << "the CHR ROM itself sees the bank wrapped at 128 KiB";
}

}  // namespace
}  // namespace sim::test
