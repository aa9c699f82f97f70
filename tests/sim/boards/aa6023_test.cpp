// The AA6023: its outer registers in MMC3 and GNROM mode, where they sit in
// each wiring, their masks and the lockout.
#include "board_probe.h"

namespace sim::test {
namespace {

// 2 MiB PRG = 256 banks of 8 KiB; 1 MiB CHR = 1024 banks of 1 KiB.
const SyntheticCartSpec kAa6023{224, 0x200000, 0x100000};

struct Case {
    const char* what;
    const char* board;
    std::vector<Write> writes;
    std::vector<long> prg;
    std::vector<long> chr;
};

TEST(Aa6023, OuterRegistersInMmc3AndGnromMode)
{
    const std::vector<Write> mmc3 = {{0x8000, 6}, {0x8001, 0x35}, {0x8000, 2}, {0x8001, 0x93}};
    auto then = [&](std::vector<Write> outer) {
        std::vector<Write> w = mmc3;
        w.insert(w.end(), outer.begin(), outer.end());
        return w;
    };
    const Case cases[] = {
        {"power-on: the MMC3 on the first 512 KiB, CHR A17 from the MMC3",
         "aa6023-5000",
         mmc3,
         {0x35, 1, 0x3E, 0x3F},
         {0, 1, 2, 3, 0x93, 5, 6, 7}},
        {"offsets in place of the MMC3's A17-A20, A21-A24 always",
         "aa6023-5000",
         then({{0x5000, 0x45}, {0x5001, 0x90}}),
         {0xD5, 0xD1, 0xDE, 0xDF},
         {0, 1, 2, 3, 0x93, 5, 6, 7}},
        {"H and I give A19 and A20 back to the MMC3",
         "aa6023-5000",
         then({{0x5001, 0x60}, {0x8000, 7}, {0x8001, 0xC0}}),
         {0x35, 0xC0, 0xFE, 0xFF},
         {0, 1, 2, 3, 0x93, 5, 6, 7}},
        {"CHR A17 from D, A18-A19 from CC on CHR ROM",
         "aa6023-5000",
         then({{0x5000, 0xB8}}),
         {0x35, 1, 0x3E, 0x3F},
         {0x380, 0x381, 0x382, 0x383, 0x393, 0x385, 0x386, 0x387}},
        {"GNROM, 32 KiB: QQ for A15-A16, CPU A14",
         "aa6023-5000",
         then({{0x5000, 0xC0}, {0x5001, 0x82}, {0x5003, 0x1C}, {0x5002, 0x75}}),
         {0x0C, 0x0D, 0x0E, 0x0F},
         {0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F}},
        {"GNROM, 16 KiB: R for A14",
         "aa6023-5000",
         then({{0x5000, 0xC0}, {0x5001, 0x80}, {0x5003, 0x1A}}),
         {0x0A, 0x0B, 0x0A, 0x0B},
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"the GNROM CHR mask keeps A13 and the bits it lets through",
         "aa6023-5000",
         then({{0x5000, 0xC0}, {0x5001, 0x82}, {0x5003, 0x10}, {0x5002, 0x2F}}),
         {0, 1, 2, 3},
         {0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F}},
        {"a locked mask stays",
         "aa6023-5000",
         then({{0x5000, 0xC0}, {0x5001, 0x82}, {0x5003, 0x10}, {0x5002, 0x80}, {0x5002, 0x7F}}),
         {0, 1, 2, 3},
         {0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}},
        {"lockout in MMC3 mode ignores all but +2",
         "aa6023-5000",
         then({{0x5003, 0x80}, {0x5000, 0x47}, {0x5003, 0x10}}),
         {0x35, 1, 0x3E, 0x3F},
         {0, 1, 2, 3, 0x93, 5, 6, 7}},
        {"decoded on A15-A12 and A2-A0",
         "aa6023-5000",
         then({{0x5FF8, 0x41}, {0x5006, 0x01}, {0x6000, 0x47}}),
         {0x35 | 0x10, 0x11, 0x3E, 0x3F},
         {0, 1, 2, 3, 0x93, 5, 6, 7}},
        {"the $6000 wiring",
         "aa6023-6000",
         then({{0x5000, 0x47}, {0x6FF8, 0x41}}),
         {0x35 | 0x10, 0x11, 0x3E, 0x3F},
         {0, 1, 2, 3, 0x93, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + ": " + c.what);
        auto board = synthetic_board(kAa6023, c.board);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr, c.chr);
    }
}

// Save RAM behind the MMC3's $A001; in the $6000 wiring a register write
// lands in it too, and with Z set its second half shows at $5000-$5FFF.
TEST(Aa6023, SaveRam)
{
    SyntheticCartSpec spec{224, 0x80000, 0, true};
    auto board = synthetic_board(spec, "aa6023-6000");
    ASSERT_EQ(board->save_ram().size(), 0x2000u);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60);
    board->cpu_write(0xA001, 0x80, false);
    board->cpu_write(0x6003, 0x20, false);
    EXPECT_EQ(board->save_ram()[3], 0x20);
    board->cpu_write(0x5010, 0x44, false);
    EXPECT_EQ(board->cpu_read(0x7010), 0x44);
    board->cpu_write(0xA001, 0xC0, false);
    board->cpu_write(0x7010, 0x55, false);
    EXPECT_EQ(board->cpu_read(0x7010), 0x44) << "write-protected";
}

}  // namespace
}  // namespace sim::test
