// Multicarts above mapper 255 with CHR RAM: the modes, wirings and bits that
// no dump passes through, told apart by the 8 KiB PRG banks at $8000-$E000.
#include "bank_cases.h"

namespace sim::test {
namespace {

// The board that a header's submapper picks.
std::unique_ptr<Board> board_of_submapper(int mapper, size_t prg, int submapper)
{
    CartImage image = synthetic_image({mapper, prg, 0});
    image.submapper = submapper;
    std::string error;
    BoardOptions options;
    auto board = make_board(image, "", options, error);
    EXPECT_NE(board, nullptr) << error;
    return board;
}

TEST(BmcA65as, OuterBankBitsAndTheThirtyTwoKiBMode)
{
    const struct {
        int submapper;
        uint8_t value;
        std::vector<long> prg;
    } cases[] = {
        {0, 0x00, {0, 1, 14, 15}},
        {0, 0x1A, {52, 53, 62, 63}},  // outer 3 (bits 3-4), inner 2
        {1, 0x32, {52, 53, 62, 63}},  // outer 3 (bits 4-5), inner 2
        {1, 0x1A, {20, 21, 30, 31}},  // bit 3 is mirroring: outer 1
        {0, 0x44, {8, 9, 10, 11}},    // 32 KiB mode: bank 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.submapper) + ": " + std::to_string(c.value));
        auto board = board_of_submapper(285, 0x80000, c.submapper);
        board->cpu_write(0x8000, c.value, false);
        EXPECT_EQ(windows(*board).prg, c.prg);
    }
    auto board = board_of_submapper(285, 0x80000, 0);
    board->cpu_write(0x8000, 0xA0, false);  // one screen, page 1
    board->ppu_write(0x2000, 0x5A);
    EXPECT_EQ(board->ppu_read(0x2C00), 0x5A);
}

TEST(Bmc970630c, UnromModesAndTheSolderPads)
{
    expect_prg({380, 0x80000, 0}, {"power-on: UNROM, bank 0 and inner 7", {}, {0, 1, 14, 15}});
    expect_prg({380, 0x80000, 0}, {"UNROM in the upper 256 KiB", {{0x8048, 0}}, {36, 37, 46, 47}});
    expect_prg({380, 0x80000, 0}, {"NROM-128: bank 5 twice", {{0x8215, 0}}, {10, 11, 10, 11}});
    auto uorom = board_of_submapper(380, 0x80000, 1);
    uorom->cpu_write(0x8124, 0, false);  // m: the KN-35A's UOROM mode, bank 9
    EXPECT_EQ(windows(*uorom).prg, (std::vector<long>{18, 19, 30, 31}));
    auto pads = board_of_submapper(380, 0x80000, 0);
    pads->cpu_write(0x8300, 0, false);  // m: the 970630C's pads on PRG A3-A0
    EXPECT_EQ(pads->cpu_read(0x8005), pads->cpu_read(0x8000));
}

TEST(Bmc830752c, RegistersAndMirroringBySubmapper)
{
    const struct {
        int submapper;
        std::vector<Write> writes;
        std::vector<long> prg;
    } cases[] = {
        {1, {{0xA000, 0x05}, {0xC000, 0x03}}, {86, 87, 94, 95}},
        {1, {{0x8000, 0x03}}, {6, 7, 14, 15}},                   // $8000-$9FFF: the inner register
        {3, {{0x8000, 0x05}, {0xC000, 0x03}}, {86, 87, 94, 95}},  // the 8030's outer at $8000
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.submapper);
        auto board = board_of_submapper(396, 0x100000, c.submapper);
        apply(*board, c.writes);
        EXPECT_EQ(windows(*board).prg, c.prg);
    }
    const struct {
        int submapper;
        uint8_t outer;
        bool vertical;
    } mirroring[] = {{1, 0x40, true}, {1, 0x20, false}, {2, 0x20, true}, {2, 0x40, false}, {0, 0x20, true},
                     {0, 0x40, true}, {0, 0x00, false}};
    for (const auto& m : mirroring) {
        SCOPED_TRACE(std::to_string(m.submapper) + ": " + std::to_string(m.outer));
        auto board = board_of_submapper(396, 0x100000, m.submapper);
        board->cpu_write(0xA000, m.outer, false);
        board->ppu_write(0x2000, 0x5A);
        EXPECT_EQ(board->ppu_read(0x2800) == 0x5A, m.vertical);
    }
}

}  // namespace
}  // namespace sim::test
