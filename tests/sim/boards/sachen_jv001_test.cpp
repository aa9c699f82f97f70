// The JV001 boards (136, 147, 172): the chip's copy, inversion of bits 0-3
// only, count in bits 0-3 only and read-back with bits 4-5 inverted, each
// board's wiring of its pins and Output, and 172's mirroring; the 72-pin
// 3018's plain latch. Then the small Sachen boards (133, 143, 145, 149).
#include "board_probe.h"

namespace sim::test {
namespace {

TEST(Jv001, CopyInvertCountAndReadBack)
{
    // Sachen 3011: pins straight; 64 KiB of PRG and CHR.
    const SyntheticCartSpec spec{136, 0x10000, 0x10000};
    const struct {
        const char* what;
        std::vector<Write> writes;
        uint8_t read_4100;  // bits 0-5
        long prg_32k;
        long chr_8k;
    } cases[] = {
        {"copy Input", {{0x4102, 0x15}, {0x4100, 0}, {0x8000, 0}}, 0x15, 1, 5},
        {"Invert: bits 0-3 inverted into Register, 4-5 on reading",
         {{0x4101, 1}, {0x4102, 0x12}, {0x4100, 0}, {0xC000, 0}},
         0x2D,
         1,
         5},
        {"Mode: bits 0-3 count and wrap, 4-5 stay",
         {{0x4102, 0x1F}, {0x4100, 0}, {0x4103, 1}, {0x4100, 0}, {0x8000, 0}},
         0x10,
         1,
         0},
        {"no $8000 write: Output unchanged", {{0x4102, 0x17}, {0x4100, 0}}, 0x17, 0, 0},
        {"mask $E103: $5FFE is $4102", {{0x5FFE, 0x03}, {0x5FFC, 0}, {0xFFFF, 0}}, 0x03, 0, 3},
        {"A8 clear: no port", {{0x4002, 0x03}, {0x4100, 0}, {0x8000, 0}}, 0x00, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(spec);
        apply(*board, c.writes);
        EXPECT_EQ(board->cpu_read(0x4100) & 0x3F, c.read_4100);
        EXPECT_EQ(board->cpu_read(0x4100) & 0xC0, 0x40) << "open bus above";
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.prg_32k * 4);
        EXPECT_EQ(w.chr[0], c.chr_8k * 8);
    }
}

TEST(Jv001, EachBoardWiresThePinsItsOwnWay)
{
    const struct {
        const char* board;
        SyntheticCartSpec spec;
        uint8_t input;  // as the CPU writes it
        uint8_t read_4100;
        long prg_32k;
        long chr_8k;
    } cases[] = {
        // Chip bit 0 on D2 is PRG A15, bit 5 on D7 PRG A16, bits 1-4 on
        // D3-D6 CHR A13-A16; D0-D1 read open bus ($41).
        {"sachen-3018", {147, 0x20000, 0x20000}, 0x84, 0x85, 3, 0},
        {"sachen-3018", {147, 0x20000, 0x20000}, 0x78, 0x79, 0, 15},
        {"sachen-3018-latch", {147, 0x20000, 0x20000}, 0x84, 0x41, 3, 0},
        {"sachen-3018-latch", {147, 0x20000, 0x20000}, 0x50, 0x41, 0, 10},
        // Reversed pins: CPU bits 5 and 4 are CHR A13 and A14.
        {"super-mega-p4070", {172, 0x8000, 0x8000}, 0x20, 0x60, 0, 1},
        {"super-mega-p4070", {172, 0x8000, 0x8000}, 0x10, 0x50, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.input));
        auto board = synthetic_board(c.spec, c.board);
        apply(*board, {{0x4102, c.input}, {0x4100, 0}, {0x8000, 0}});
        EXPECT_EQ(board->cpu_read(0x4100), c.read_4100);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.prg_32k * 4);
        EXPECT_EQ(w.chr[0], c.chr_8k * 8);
    }
}

TEST(Jv001, LatchOf72PinBoardSeesTheRomInItsUpperMirror)
{
    auto board = synthetic_board({147, 0x20000, 0x20000}, "sachen-3018-latch");
    apply(*board, {{0x4106, 0x78}});
    EXPECT_EQ(windows(*board).chr[0], 15 * 8) << "$4106 is a mirror of $4102, below the ROM";
    for (const uint16_t mirror : {0xC102, 0xC106}) {
        const uint8_t rom = board->cpu_read(mirror);
        apply(*board, {{mirror, 0x78}});
        EXPECT_EQ(windows(*board).chr[0], ((0x78 & rom) >> 3 & 0x0F) * 8) << mirror << ": the ROM byte ANDed";
    }
    const long before = windows(*board).chr[0];
    apply(*board, {{0x4103, 0x50}, {0x8002, 0x50}, {0x4002, 0x50}});
    EXPECT_EQ(windows(*board).chr[0], before) << "A0 set, A14 clear or A8 clear: not the latch";
}

TEST(Jv001, SuperMegaMirroringFollowsInvertAtEachOutputWrite)
{
    auto board = synthetic_board({172, 0x8000, 0x8000});
    const struct {
        uint8_t invert;  // CPU bit 5 is the chip's bit 0
        uint16_t twin;   // the nametable address that shows $2000's byte
    } cases[] = {{0x00, 0x2400}, {0x20, 0x2800}, {0x00, 0x2400}};
    for (const auto& c : cases) {
        apply(*board, {{0x4101, c.invert}, {0x8000, 0}});
        board->ppu_write(0x2000, static_cast<uint8_t>(0x50 + c.invert));
        EXPECT_EQ(board->ppu_read(c.twin), 0x50 + c.invert) << int(c.invert);
    }
}

TEST(SachenSimple, LatchesAndTheProtectionRead)
{
    const struct {
        const char* what;
        SyntheticCartSpec spec;
        std::vector<Write> writes;
        long prg_32k;
        long chr_8k;
    } cases[] = {
        {"72008: bit 2 PRG, bits 0-1 CHR", {133, 0x10000, 0x8000}, {{0x4100, 0x07}}, 1, 3},
        {"72008: mask $E100, $5F00 is $4100", {133, 0x10000, 0x8000}, {{0x5F00, 0x06}}, 1, 2},
        {"72008: A8 clear misses", {133, 0x10000, 0x8000}, {{0x4000, 0x07}}, 0, 0},
        {"72008: $8000 is no register", {133, 0x10000, 0x8000}, {{0x8007, 0x07}}, 0, 0},
        {"72007: bit 7 CHR", {145, 0x4000, 0x4000}, {{0x4100, 0x80}}, 0, 1},
        {"72007: bits 0-6 nothing", {145, 0x4000, 0x4000}, {{0x4100, 0x7F}}, 0, 0},
        {"0036: bit 7 CHR at $8007 (ROM 0xFF)", {149, 0x8000, 0x4000}, {{0x8007, 0x80}}, 0, 1},
        {"0036: bus conflict, $8000 holds 'k'", {149, 0x8000, 0x4000}, {{0x8000, 0x80}}, 0, 0},
        {"0036: $4100 is no register", {149, 0x8000, 0x4000}, {{0x4100, 0x80}}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(c.spec);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg[0], c.prg_32k * 4);
        EXPECT_EQ(w.chr[0], c.chr_8k * 8);
    }

    auto tca01 = synthetic_board({143, 0x8000, 0x2000});
    EXPECT_EQ(tca01->cpu_read(0x4100), 0x7F) << "~$00 on D5-D0, open bus ($41) above";
    EXPECT_EQ(tca01->cpu_read(0x5F2A), 0x55) << "~$2A";
    EXPECT_EQ(tca01->cpu_read(0x4000), 0x40) << "A8 clear: open bus";
}

}  // namespace
}  // namespace sim::test
