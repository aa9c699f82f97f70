// CNROM with CHR chip selects: the CHR ROM answers only while latch bits 0-1
// hold its enabling value (bits 4-5 do not matter), and the pattern tables
// are open bus otherwise; the default board takes the value from the NES 2.0
// submapper.
#include "board_probe.h"

namespace sim::test {
namespace {

uint16_t ff_in_prg(Board& board)
{
    uint16_t at = 0x8000;
    while (board.cpu_read(at) != 0xFF)
        ++at;
    return at;
}

TEST(Cnrom185, ChrAnswersOnlyToItsChipSelectValue)
{
    const struct {
        const char* board;
        int submapper;
        uint8_t enabling;
    } cases[] = {{"cnrom185-cs0", 0, 0}, {"cnrom185-cs2", 0, 2}, {"", 7, 3}, {"", 5, 1}, {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.board) + " sub " + std::to_string(c.submapper));
        CartImage image = synthetic_image({185, 0x8000, 0x2000});
        image.submapper = c.submapper;
        std::string error;
        auto board = make_board(image, c.board, {}, error);
        ASSERT_NE(board, nullptr) << error;
        const uint16_t ff = ff_in_prg(*board);
        for (uint8_t value = 0; value < 4; ++value) {
            SCOPED_TRACE(static_cast<int>(value));
            board->cpu_write(ff, static_cast<uint8_t>(0x30 | value), false);
            if (value == c.enabling) {
                EXPECT_EQ(chr_bank(*board, 0x0400), 1);
            } else {
                EXPECT_EQ(board->ppu_read(0x0405), 0x05) << "open bus: the address's low byte";
                EXPECT_EQ(board->ppu_read(0x1FFE), 0xFE);
            }
        }
    }
}

}  // namespace
}  // namespace sim::test
