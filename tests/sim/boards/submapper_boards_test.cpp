// The boards that a submapper names apart from their mapper number's usual
// one: mapper 78's two mirroring wirings (and the choice between them from
// the header), SEROM's and the Namco 3407's unbanked 32 KiB of PRG.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

CartImage image78(int submapper, bool four_screen_bit)
{
    CartImage image = synthetic_image({78, 0x20000, 0x20000});
    image.submapper = submapper;
    image.flags6 = four_screen_bit ? 0x08 : 0x00;
    return image;
}

// The latch is written where the ROM holds 0xFF, so the bus conflict keeps
// the value whole.
uint16_t ff_in_last_bank(Board& board)
{
    uint16_t at = 0xC000;
    while (board.cpu_read(at) != 0xFF)
        ++at;
    return at;
}

TEST(Mapper78, LatchBanksAndEachBoardsMirroring)
{
    const struct {
        const char* board;
        uint8_t value;
        std::vector<long> prg;
        long chr;
        uint16_t mirror_of_2000;
    } cases[] = {
        {"holy-diver", 0x35, {10, 11, 14, 15}, 24, 0x2400},   // M = 0: horizontal
        {"holy-diver", 0x3D, {10, 11, 14, 15}, 24, 0x2800},   // M = 1: vertical
        {"cosmo-carrier", 0x72, {4, 5, 14, 15}, 56, 0x2C00},  // M = 0: one screen A
        {"cosmo-carrier", 0xFF, {14, 15, 14, 15}, 120, 0x2C00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " " + std::to_string(c.value));
        auto board = synthetic_board({78, 0x20000, 0x20000}, c.board);
        ASSERT_NE(board, nullptr);
        board->cpu_write(ff_in_last_bank(*board), c.value, false);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr[0], c.chr);
        board->ppu_write(0x2000, 0x5A);
        EXPECT_EQ(board->ppu_read(c.mirror_of_2000), 0x5A);
    }
    // One screen B on Cosmo Carrier: $2000 and $2400 are one page, not the
    // page that M = 0 showed.
    auto cosmo = synthetic_board({78, 0x20000, 0x20000}, "cosmo-carrier");
    ASSERT_NE(cosmo, nullptr);
    cosmo->ppu_write(0x2000, 0x11);
    cosmo->cpu_write(ff_in_last_bank(*cosmo), 0x08, false);
    EXPECT_NE(cosmo->ppu_read(0x2400), 0x11);
    cosmo->ppu_write(0x2000, 0x22);
    EXPECT_EQ(cosmo->ppu_read(0x2C00), 0x22);
}

// The submapper decides; an iNES 1.0 image has the four-screen bit set on
// Holy Diver and clear on Cosmo Carrier.
TEST(Mapper78, BoardFromSubmapperOrHeader)
{
    const struct {
        int submapper;
        bool four_screen_bit;
        bool holy_diver;
    } cases[] = {{3, false, true}, {1, true, false}, {0, true, true}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.submapper) + " " + std::to_string(c.four_screen_bit));
        std::string error;
        auto board = make_board(image78(c.submapper, c.four_screen_bit), "", {}, error);
        ASSERT_NE(board, nullptr) << error;
        board->cpu_write(ff_in_last_bank(*board), 0x00, false);
        board->ppu_write(0x2000, 0x33);
        // Horizontal pairs $2000 with $2400; one screen A pairs it with all.
        EXPECT_EQ(board->ppu_read(0x2400), 0x33);
        EXPECT_EQ(board->ppu_read(0x2800) == 0x33, !c.holy_diver);
    }
}

TEST(UnbankedPrgBoards, SeromAndNamco3407IgnoreThePrgRegisters)
{
    auto serom = synthetic_board({1, 0x8000, 0x8000}, "serom");
    ASSERT_NE(serom, nullptr);
    // MMC1 16 KiB mode ($8000 = 0x0C), PRG bank 1: SxROM would show bank 1
    // at $8000; SEROM keeps CPU A14.
    for (const uint16_t write : {0x8000, 0xE000})
        for (int bit = 0; bit < 5; ++bit)
            serom->cpu_write(write, (write == 0x8000 ? 0x0C : 0x01) >> bit & 1, false);
    EXPECT_EQ(windows(*serom).prg, (std::vector<long>{0, 1, 2, 3}));
    serom->cpu_write(0x6000, 0x42, false);
    EXPECT_NE(serom->cpu_read(0x6000), 0x42) << "SEROM has no PRG RAM";

    auto namco = synthetic_board({206, 0x8000, 0x8000}, "namco3407");
    ASSERT_NE(namco, nullptr);
    apply(*namco, {{0x8000, 6}, {0x8001, 3}, {0x8000, 7}, {0x8001, 2}, {0x8000, 2}, {0x8001, 5}});
    const Windows w = windows(*namco);
    EXPECT_EQ(w.prg, (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(w.chr[4], 5) << "CHR banking stays";
}

}  // namespace
}  // namespace sim::test
