// Mapper 197: the MMC3's banks count 2 KiB of CHR, and which register serves
// which window follows each submapper's wiring of the MMC3's PA11;
// submapper 3's PRG A17 register answers only through the WRAM enable.
#include "board_probe.h"

namespace sim::test {
namespace {

// Sets MMC3 registers 0-5 to 10, 20, ... 60 (in 2 KiB units).
std::vector<Write> chr_registers()
{
    std::vector<Write> writes;
    for (uint8_t r = 0; r < 6; ++r) {
        writes.push_back({0x8000, r});
        writes.push_back({0x8001, static_cast<uint8_t>(10 * (r + 1))});
    }
    return writes;
}

TEST(Mmc3197, ChrWindowsOfEachWiring)
{
    const struct {
        const char* board;
        std::vector<long> kib_at;  // 1 KiB CHR bank at $0000, $0400, ... $1C00
    } cases[] = {
        // R0 = 10: 4 KiB at 2 KiB bank 10 (KiB 20-23); R2 = 30, R3 = 40.
        {"mmc3-197", {20, 21, 22, 23, 60, 61, 80, 81}},
        // R1 = 20: KiB 40-43; R4 = 50, R5 = 60.
        {"mmc3-197-sub1", {40, 41, 42, 43, 100, 101, 120, 121}},
        // R0 = 10 (even), R1 = 20 | 1; R2 = 30, R5 = 60.
        {"mmc3-197-sub2", {20, 21, 42, 43, 60, 61, 120, 121}},
        {"mmc3-197-sub3", {20, 21, 22, 23, 60, 61, 80, 81}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        auto board = synthetic_board({197, 0x40000, 0x80000}, c.board);
        ASSERT_NE(board, nullptr);
        sim::test::apply(*board, chr_registers());
        EXPECT_EQ(windows(*board).chr, c.kib_at);
    }
}

TEST(Mmc3197, Submapper3OuterBankOnlyThroughTheWramEnable)
{
    auto board = synthetic_board({197, 0x40000, 0x20000}, "mmc3-197-sub3");
    ASSERT_NE(board, nullptr);
    apply(*board, {{0x8000, 6}, {0x8001, 0x11}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{17, 1, 30, 31}));
    apply(*board, {{0x6000, 0x08}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{17, 1, 30, 31})) << "WRAM off: the write is lost";
    apply(*board, {{0xA001, 0x80}, {0x6000, 0x08}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{1, 1, 14, 15})) << "A17 = bit 0 = 0";
    apply(*board, {{0x6000, 0x09}});
    EXPECT_EQ(windows(*board).prg, (std::vector<long>{17, 17, 30, 31}));
}

}  // namespace
}  // namespace sim::test
