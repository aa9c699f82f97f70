// Action 52's register (address and data), the Golden Game sockets and the
// G0151-1's registers with the vector reads that force PRG A17.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Active228, AddressAndDataPickBanksAndChips)
{
    const BankCase cases[] = {
        {"power-on: chip 0, the first 32 KiB", {}, {0, 1, 2, 3}, 0},
        {"32 KiB bank 3 (16 KiB bank 6), CHR high bits 5, low bits 2",
         {{0x8185, 2}},
         {12, 13, 14, 15},
         22 * 8},
        {"16 KiB mode: bank 7 twice", {{0x81E0, 0}}, {14, 15, 14, 15}, 0},
        {"chip 1", {{0x8800, 0}}, {64, 65, 66, 67}, 0},
        {"chip 3 is the image's third 512 KiB", {{0x9800, 0}}, {128, 129, 130, 131}, 0},
    };
    for (const auto& c : cases)
        expect_banks({228, 0x180000, 0x80000}, c);
}

TEST(Active228, TheEmptySocketReadsAsOpenBus)
{
    auto board = synthetic_board({228, 0x180000, 0x80000});
    board->cpu_write(0x9000, 0, false);
    EXPECT_EQ(board->cpu_read(0x8123), 0x81);
    EXPECT_EQ(board->cpu_read(0xF000), 0xF0);
}

TEST(GoldenGame235, SocketsPagesAndModes)
{
    const PrgCase cases[] = {
        {"power-on: socket 0, page 0", {}, {0, 1, 2, 3}},
        {"page 5 in 32 KiB mode", {{0x8005, 0}}, {20, 21, 22, 23}},
        {"16 KiB mode, upper half of page 2", {{0x9802, 0}}, {10, 11, 10, 11}},
        {"socket 2 holds the second MiB", {{0x8201, 0}}, {132, 133, 134, 135}},
    };
    for (const auto& c : cases)
        expect_prg({235, 0x200000, 0}, c);
    // Sockets 1 and 3 are empty on the 2 MiB board.
    auto board = synthetic_board({235, 0x200000, 0});
    for (const uint16_t latch : {0x8100, 0x8300}) {
        board->cpu_write(latch, 0, false);
        EXPECT_EQ(board->cpu_read(0xA000), 0xA0) << std::hex << latch;
    }
}

TEST(G0151, RegistersAndTheForcedA17OfTheVectors)
{
    const BankCase cases[] = {
        {"power-on: $6003 is $FF", {}, {0, 0, 0, 63}, 0},
        {"PRG banks and a CHR bank", {{0x6000, 5}, {0x6001, 6}, {0x6002, 7}, {0x6004, 9}}, {5, 6, 7, 63}, 18},
        {"A4-A3 not decoded", {{0x6018, 3}, {0x601C, 4}}, {3, 0, 0, 63}, 8},
        {"nor $6020 and up", {{0x6020, 3}}, {0, 0, 0, 63}, 0},
    };
    for (const auto& c : cases)
        expect_banks({246, 0x80000, 0x80000}, c);

    auto board = synthetic_board({246, 0x80000, 0x80000});
    board->cpu_write(0x6003, 2, false);
    EXPECT_EQ(prg_bank(*board, 0xE000), 2);
    // The vector reads come from bank 2 | $10, the rest of $E000 from bank 2.
    const auto bank_18 = synthetic_board({246, 0x80000, 0x80000});
    bank_18->cpu_write(0x6003, 18, false);
    for (uint16_t a = 0xFFE4; a != 0; a = static_cast<uint16_t>(a + 1)) {
        if ((a & 0xFFE4) == 0xFFE4) {
            EXPECT_EQ(board->cpu_read(a), bank_18->cpu_read(a)) << std::hex << a;
        }
    }
    EXPECT_NE(board->cpu_read(0xFFE0), bank_18->cpu_read(0xFFE0));
}

}  // namespace
}  // namespace sim::test
