// Mapper 15: the four PRG modes the K-1029's address bits choose, and the
// CHR RAM protection that two of them switch on.
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(K1029, AddressBitsPickThePrgMode)
{
    struct Case {
        uint16_t at;
        uint8_t value;
        long banks[4];  // 8 KiB banks at $8000, $A000, $C000, $E000
    };
    const Case cases[] = {
        {0x8000, 0x05, {8, 9, 10, 11}},     // 32 KiB: bank 5's A14 from the CPU
        {0x8001, 0x05, {10, 11, 14, 15}},   // UNROM: bank 5, then 5 | 7
        {0x8002, 0x85, {11, 11, 11, 11}},   // 8 KiB: bank 5's second half four times
        {0xFFFF, 0x05, {10, 11, 10, 11}},   // 16 KiB twice
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        auto board = synthetic_board({15, 0x40000, 0});
        board->cpu_write(c.at, c.value, false);
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(prg_bank(*board, static_cast<uint16_t>(0x8000 + w * 0x2000)), c.banks[w]) << w;
    }
}

TEST(K1029, ChrRamIsWriteProtectedInTheNromModes)
{
    auto board = synthetic_board({15, 0x40000, 0});
    for (uint16_t mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        board->cpu_write(static_cast<uint16_t>(0x8000 | mode), 0x00, false);
        const uint8_t before = board->ppu_read(0x0100);
        board->ppu_write(0x0100, static_cast<uint8_t>(~before));
        const bool writable = mode == 1 || mode == 2;
        EXPECT_EQ(board->ppu_read(0x0100), writable ? static_cast<uint8_t>(~before) : before);
    }
}

}  // namespace
}  // namespace sim::test
