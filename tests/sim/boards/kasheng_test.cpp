// Kasheng MMC3-clone boards: the A9711's protection (mapper 121) over the
// MMC3's PRG banking, the A98402's NROM override (187), and CHR A18 from PPU
// A12 on both when the CHR is 512 KiB.
#include "board_probe.h"

namespace sim::test {
namespace {

// 256 KiB PRG (32 banks of 8 KiB).
const SyntheticCartSpec kA9711{121, 0x40000, 0x40000};
const SyntheticCartSpec kA98402{187, 0x40000, 0x40000};

// $8001 values whose low six bits reversed are the bank in the name.
constexpr uint8_t kBank5 = 0x28;   // 000101 -> 101000
constexpr uint8_t kBank12 = 0x0C;  // 001100 -> 001100
constexpr uint8_t kBank1 = 0x20;   // 000001 -> 100000

TEST(KashengA9711, ProtectionIndexReplacesTheMmc3sPrgBanks)
{
    // R6 = 2, R7 = 3 (mode 0: 2, 3, 30, 31 from the MMC3). The MMC3 takes
    // every $8001 write as well, into the register that the last $8003 (its
    // bank select) names: R7 first, R6 after $26, R0 after $28 and $20.
    const std::vector<Write> mmc3 = {{0x8000, 6}, {0x8001, 2}, {0x8000, 7}, {0x8001, 3}};
    const struct {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> prg;
    } cases[] = {
        {"nothing applied", {}, {2, 3, 30, 31}},
        {"$26: the latch at $E000 (R7 = 40: bank 8)", {{0x8001, kBank5}, {0x8003, 0x26}}, {2, 8, 30, 5}},
        {"$26 follows later $8001 writes (and R6 takes them)", {{0x8003, 0x26}, {0x8001, kBank12}}, {12, 3, 30, 12}},
        {"$28 at $C000, $2A at $A000",
         {{0x8001, kBank5}, {0x8003, 0x28}, {0x8001, kBank12}, {0x8003, 0x2A}},
         {2, 12, 12, 31}},
        {"$2C applies only a non-zero latch", {{0x8001, 0}, {0x8003, 0x2C}}, {2, 0, 30, 31}},
        {"$2C with a bank (R7 = 32: bank 0)", {{0x8001, kBank1}, {0x8003, 0x2C}}, {2, 0, 30, 1}},
        {"$20 applies once and does not follow",
         {{0x8001, kBank5}, {0x8003, 0x20}, {0x8001, kBank12}},
         {2, 8, 30, 5}},
        {"$2F keeps what was applied", {{0x8001, kBank5}, {0x8003, 0x26}, {0x8003, 0x2F}}, {2, 8, 30, 5}},
        {"any other index gives the MMC3 back", {{0x8001, kBank5}, {0x8003, 0x26}, {0x8003, 0x00}}, {2, 8, 30, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kA9711);
        apply(*board, mmc3);
        apply(*board, c.writes);
        EXPECT_EQ(windows(*board).prg, c.prg);
    }
}

TEST(KashengA9711, IndexWriteIsTheMmc3sBankSelect)
{
    auto board = synthetic_board(kA9711);
    apply(*board, {{0x8003, 0x46}, {0x8001, 9}});  // PRG mode 1, R6 = 9
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{30, 1, 9, 31}));
}

TEST(KashengA9711, ProtectionArrayAtFiveThousand)
{
    auto board = synthetic_board(kA9711);
    const uint8_t expected[] = {0x83, 0x83, 0x42, 0x00};
    for (uint8_t i = 0; i < 4; ++i) {
        board->cpu_write(0x5123, static_cast<uint8_t>(0xFC | i), false);
        EXPECT_EQ(board->cpu_read(0x5FFF), expected[i]) << int(i);
    }
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "no save RAM";
}

TEST(KashengA98402, NromOverride)
{
    const struct {
        const char* what;
        uint8_t value;
        uint16_t addr;
        std::vector<long> prg;
    } cases[] = {
        {"off: the MMC3's banks", 0x1E, 0x5000, {0, 1, 30, 31}},
        {"16 KiB bank 5 twice", 0x8A, 0x5000, {10, 11, 10, 11}},
        {"32 KiB: A14 for bit 1", 0xAA, 0x5000, {8, 9, 10, 11}},
        {"mask $F001: $5FFE is the register", 0x9E, 0x5FFE, {30, 31, 30, 31}},
        {"$5001 is not", 0x9E, 0x5001, {0, 1, 30, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kA98402);
        apply(*board, {{0x8000, 6}, {0x8001, 0}, {0x8000, 7}, {0x8001, 1}});
        board->cpu_write(c.addr, c.value, false);
        EXPECT_EQ(windows(*board).prg, c.prg);
    }
    auto board = synthetic_board(kA98402);
    EXPECT_EQ(board->cpu_read(0x5000), 0xD0) << "reads set bit 7";
}

TEST(Kasheng, ChrA18IsPpuA12AtHalfAMebibyte)
{
    for (const int mapper : {121, 187}) {
        SCOPED_TRACE(mapper);
        // R0 = $10 (2 KiB), R2 = $21, and the halves swapped for the second look.
        const std::vector<Write> banks = {{0x8000, 0}, {0x8001, 0x10}, {0x8000, 2}, {0x8001, 0x21}};
        auto small = synthetic_board({mapper, 0x20000, 0x40000});
        apply(*small, banks);
        EXPECT_EQ(windows(*small).chr[0], 0x10);
        EXPECT_EQ(windows(*small).chr[4], 0x21);
        auto large = synthetic_board({mapper, 0x20000, 0x80000});
        apply(*large, banks);
        EXPECT_EQ(windows(*large).chr[0], 0x10) << "left table: first 256 KiB";
        EXPECT_EQ(windows(*large).chr[4], 0x121) << "right table: second 256 KiB";
        apply(*large, {{0x8000, 0x80}});
        EXPECT_EQ(windows(*large).chr[0], 0x21);
        EXPECT_EQ(windows(*large).chr[4], 0x110) << "R0 in the right table reaches the second half";
    }
}

}  // namespace
}  // namespace sim::test
