// The SOMARI-P's three mappers behind one supervisor, the T4A54A's NROM and
// CNROM modes around its MMC3, and mapper 198's two PRG chips.
#include "board_probe.h"

namespace sim::test {
namespace {

// MMC1 serial load of `value` into the register at `addr`.
std::vector<Write> mmc1(uint16_t addr, uint8_t value)
{
    std::vector<Write> writes;
    for (int i = 0; i < 5; ++i)
        writes.push_back({addr, static_cast<uint8_t>((value >> i) & 1)});
    return writes;
}

std::vector<Write> operator+(std::vector<Write> a, const std::vector<Write>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SomariP, SupervisorPicksOneOfThreeMappersEachWithItsOwnRegisters)
{
    // 256 KiB PRG (32 banks of 8 KiB), 512 KiB CHR.
    const SyntheticCartSpec spec{116, 0x40000, 0x80000};
    const std::vector<Write> vrc2 = {{0x8000, 3}, {0xA000, 9}, {0xB000, 0x5}, {0xB001, 0x1}};
    const std::vector<Write> mmc3 = {{0x8000, 6}, {0x8001, 12}, {0x8000, 7}, {0x8001, 13}, {0x8000, 2}, {0x8001, 0x40}};
    const struct {
        const char* what;
        std::vector<Write> writes;
        long prg_8000;
        long prg_a000;
        long prg_c000;
        long chr_1000;
        long chr_0000;
    } cases[] = {
        {"power-on: VRC2, CHR banks $FF", {}, 0, 0, 30, 0xFF, 0xFF},
        {"VRC2 banks", vrc2, 3, 9, 30, 0xFF, 0x15},
        {"VRC2 CHR nibbles, mirror $B00C", {{0xB00C, 0x4}, {0xB00D, 0x2}}, 0, 0, 30, 0xFF, 0x24},
        {"MMC3 mode", vrc2 + std::vector<Write>{{0x4100, 1}} + mmc3, 12, 13, 30, 0x40, 0},
        {"back to VRC2: its banks as they were", vrc2 + std::vector<Write>{{0x4100, 1}} + mmc3 + std::vector<Write>{{0x4100, 0}},
         3, 9, 30, 0xFF, 0x15},
        {"CHR A18 in MMC3 mode", std::vector<Write>{{0x4100, 5}} + mmc3, 12, 13, 30, 0x140, 0x100},
        {"MMC1 mode: 16 KiB bank 5 at $8000, last fixed; 8 KiB CHR from bank 3's pair",
         std::vector<Write>{{0x4100, 2}} + mmc1(0xE000, 5) + mmc1(0xA000, 3), 10, 11, 30, 12, 8},
        {"switching to MMC1 empties its shift register",
         std::vector<Write>{{0x4100, 2}, {0x8000, 1}, {0x8000, 1}, {0x4100, 0}, {0x4100, 3}} + mmc1(0xE000, 2), 4, 5,
         30, 4, 0},
        {"mask $E100: $5F00 is the supervisor", std::vector<Write>{{0x5F00, 1}} + mmc3, 12, 13, 30, 0x40, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(spec);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.prg_8000);
        EXPECT_EQ(w.prg[1], c.prg_a000);
        EXPECT_EQ(w.prg[2], c.prg_c000);
        EXPECT_EQ(w.chr[4], c.chr_1000);
        EXPECT_EQ(w.chr[0], c.chr_0000);
    }
}

TEST(SomariP, Huang2TakesTheMmc1PrgBankOneBitLeft)
{
    const SyntheticCartSpec spec{116, 0x20000, 0x20000};
    const std::vector<Write> writes = std::vector<Write>{{0x4100, 2}} + mmc1(0xE000, 6);
    auto huang1 = synthetic_board(spec);
    auto huang2 = synthetic_board(spec, "somari-p-huang2");
    apply(*huang1, writes);
    apply(*huang2, writes);
    EXPECT_EQ(windows(*huang1).prg[0], 12);
    EXPECT_EQ(windows(*huang2).prg[0], 6);
    apply(*huang2, {{0x4100, 1}, {0x8000, 6}, {0x8001, 5}});
    EXPECT_EQ(windows(*huang2).prg[0], 5) << "MMC3 mode is the same on both chips";
}

TEST(T4a54a, NromAndCnromModesAroundTheMmc3)
{
    // 1 MiB of each: 128 banks of 8 KiB PRG, 1024 banks of 1 KiB CHR.
    const SyntheticCartSpec spec{134, 0x100000, 0x100000};
    const struct {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> prg;
        long chr_0000;
    } cases[] = {
        {"power-on: MMC3, fixed banks of the first 256 KiB", {}, {0, 1, 30, 31}, 0},
        {"MMC3 with A18 and A19", {{0x6000, 0x10}, {0x6001, 0x02}, {0x8000, 6}, {0x8001, 5}}, {101, 1 + 96, 126, 127},
         0},
        {"128 KiB outer: A17 from $6001 bit 0", {{0x6001, 0x05}, {0x8000, 6}, {0x8001, 0x13}}, {19, 17, 30, 31},
         0},
        {"NROM-256: R6 bits 2-4 pick 32 KiB", {{0x6001, 0x80}, {0x8000, 6}, {0x8001, 0x0C}}, {12, 13, 14, 15}, 0},
        {"NROM-128: the MMC3's A14", {{0x6001, 0x88}, {0x8000, 6}, {0x8001, 0x0E}}, {14, 15, 14, 15}, 0},
        {"NROM mode: $E001 is seen as $8001", {{0x6001, 0x80}, {0x8000, 6}, {0xE001, 0x08}}, {8, 9, 10, 11}, 0},
        {"CNROM CHR with A18 and A19", {{0x6000, 0x28}, {0x6001, 0x20}, {0x6002, 0x03}}, {0, 1, 30, 31}, 0x300 + 24},
        {"lock: $6001 ignored, $6002 bits 0-1 taken",
         {{0x6000, 0x88}, {0x6001, 0x80}, {0x6002, 0x07}},
         {0, 1, 30, 31},
         3 * 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(spec);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr[0], c.chr_0000);
    }
    auto board = synthetic_board(spec);
    apply(*board, {{0x6000, 0x40}});
    EXPECT_EQ(board->cpu_read(0x8007), 0x00) << "the solder pad instead of PRG";
}

TEST(Waixing198, TwoChipsAndTheirFixedBanks)
{
    auto board = synthetic_board({198, 0xA0000, 0});
    const struct {
        uint8_t r6;
        long bank;  // in image order
    } cases[] = {{0x00, 0}, {0x3F, 0x3F}, {0x40, 0x40}, {0x4D, 0x4D}, {0x52, 0x42}, {0xC1, 0x41}};
    for (const auto& c : cases) {
        apply(*board, {{0x8000, 6}, {0x8001, c.r6}});
        EXPECT_EQ(windows(*board).prg, (std::vector<long>{c.bank, 1, 0x4E, 0x4F})) << int(c.r6);
    }
    apply(*board, {{0xA001, 0x80}, {0x6123, 0x5A}});
    EXPECT_EQ(board->cpu_read(0x6123), 0x5A);
    apply(*board, {{0xA001, 0x00}});
    EXPECT_EQ(board->cpu_read(0x6123), 0x61) << "disabled: open bus";
}

}  // namespace
}  // namespace sim::test
