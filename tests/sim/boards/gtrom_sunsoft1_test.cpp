// GTROM (mapper 111) and Sunsoft-1 (mapper 184): where their registers
// answer and what their bits select.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Gtrom, RegisterAnswersWhereA14AndA12AreHighBelow8000)
{
    struct Decode {
        uint16_t addr;
        bool takes_it;
    };
    for (const Decode c :
         {Decode{0x5000, true}, Decode{0x5FFF, true}, Decode{0x7000, true}, Decode{0x7ABC, true},
          Decode{0x4100, false}, Decode{0x6000, false}, Decode{0x8000, false}}) {
        SCOPED_TRACE(c.addr);
        auto board = synthetic_board({111, 0x80000, 0});
        board->cpu_write(c.addr, 0x0B, false);
        EXPECT_EQ(prg_bank(*board, 0x8000), c.takes_it ? 44 : 0);
    }
}

TEST(Gtrom, ChrRamBanksAndReadsThatLatchOpenBus)
{
    auto board = synthetic_board({111, 0x80000, 0});
    board->ppu_write(0x0100, 0x11);
    board->cpu_write(0x5000, 0x10, false);
    EXPECT_NE(board->ppu_read(0x0100), 0x11) << "bit 4: the second 8 KiB of CHR RAM";
    board->ppu_write(0x0100, 0x22);
    board->cpu_write(0x5000, 0x00, false);
    EXPECT_EQ(board->ppu_read(0x0100), 0x11);
    board->cpu_read(0x5000);  // open bus $50: PRG bank 0, CHR bank 1
    EXPECT_EQ(board->ppu_read(0x0100), 0x22);
    board->cpu_read(0x7300);  // $73: PRG bank 3
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
}

TEST(Sunsoft1, RegisterPicksTwo4KibBanksTheUpperAlways4To7)
{
    auto board = synthetic_board({184, 0x8000, 0x8000});
    board->cpu_write(0x7FFF, 0x13, false);
    EXPECT_EQ(chr_bank(*board, 0x0000), 12);
    EXPECT_EQ(chr_bank(*board, 0x1000), 20) << "bank 1 reads as bank 5";
    board->cpu_write(0x5FFF, 0x00, false);  // below $6000: no register
    EXPECT_EQ(chr_bank(*board, 0x0000), 12);
}

}  // namespace
}  // namespace sim::test
