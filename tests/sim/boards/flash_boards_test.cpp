// The rewritable boards: what they hold after power-on, and the device's
// flash commands reaching the chips through the board's buses and banking.
#include "board_probe.h"

namespace sim::test {
namespace {

BoardOptions erase_after(unsigned ms)
{
    BoardOptions options;
    options.erase_ms = ms;
    return options;
}

std::unique_ptr<Board> blank(const std::string& name, const BoardOptions& options = erase_after(0))
{
    std::string error;
    auto board = make_board(CartImage{}, name, options, error);
    EXPECT_NE(board, nullptr) << error;
    return board;
}

void erase_prg(Board& board)
{
    for (const Write& w : std::vector<Write>{
             {0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x80}, {0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0x10}})
        board.cpu_write(w.addr, w.value, true);
}

void erase_chr(Board& board)
{
    for (const Write& w : std::vector<Write>{
             {0x1555, 0xAA}, {0x0AAA, 0x55}, {0x1555, 0x80}, {0x1555, 0xAA}, {0x0AAA, 0x55}, {0x1555, 0x10}})
        board.ppu_write(w.addr, w.value);
}

TEST(FlashBoards, HoldTheirImageOrAreErased)
{
    for (const char* name : {"flash-nrom", "flash-txrom"}) {
        SCOPED_TRACE(name);
        auto board = synthetic_board({0, 0x8000, 0x2000}, name);
        ASSERT_NE(board->flash(), nullptr);
        EXPECT_EQ(prg_bank(*board, 0xE000), 3);
        EXPECT_EQ(chr_bank(*board, 0x0000), 0);

        auto empty = blank(name);
        EXPECT_EQ(empty->cpu_read(0x8000), 0xFF);
        EXPECT_EQ(empty->cpu_read(0xFFFF), 0xFF);
        EXPECT_EQ(empty->ppu_read(0x1FFF), 0xFF);
    }
    auto rom = synthetic_board({0, 0x8000, 0x2000});
    EXPECT_EQ(rom->flash(), nullptr);
}

TEST(FlashBoards, RefuseImagesLargerThanTheirFlash)
{
    std::string error;
    EXPECT_EQ(make_board(synthetic_image({0, 0x10000, 0x2000}), "flash-nrom", {}, error), nullptr);
    EXPECT_NE(error.find("flash-nrom"), std::string::npos) << error;
    EXPECT_EQ(make_board(synthetic_image({4, 0x80000, 0x80000}), "flash-txrom", {}, error), nullptr);
}

TEST(FlashBoards, ProgramCommandsReachTheChipsOnlyWithTheirWriteEnable)
{
    auto board = blank("flash-nrom");
    board->flash()->program_prg(0x9234, 0x5A);
    board->flash()->program_chr(0x0234, 0xA5);
    EXPECT_EQ(board->cpu_read(0x9234), 0x5A);
    EXPECT_EQ(board->ppu_read(0x0234), 0xA5);

    // The same cycles without the flash /WE never reach the PRG chip.
    for (const Write& w : std::vector<Write>{{0xD555, 0xAA}, {0xAAAA, 0x55}, {0xD555, 0xA0}, {0x9235, 0x00}})
        board->cpu_write(w.addr, w.value, false);
    EXPECT_EQ(board->cpu_read(0x9235), 0xFF);
}

TEST(FlashBoards, ConfigureFlashMovesTheUnlockCycles)
{
    struct Case {
        uint16_t prg_first, prg_second, chr_first, chr_second;
        bool programs;
    };
    const Case cases[] = {
        {0xD555, 0xAAAA, 0x1555, 0x0AAA, true},
        {0x8555, 0x82AA, 0x0555, 0x02AA, false},  // 555/2AA-style addresses
        {0xD556, 0xAAAA, 0x1556, 0x0AAA, false},
        {0xAAAA, 0xD555, 0x0AAA, 0x1555, false},  // swapped
    };
    for (const auto& c : cases) {
        auto board = blank("flash-nrom");
        board->flash()->configure_flash(c.prg_first, c.prg_second, c.chr_first, c.chr_second);
        board->flash()->program_prg(0x8010, 0x00);
        board->flash()->program_chr(0x0010, 0x00);
        EXPECT_EQ(board->cpu_read(0x8010), c.programs ? 0x00 : 0xFF) << std::hex << c.prg_first;
        EXPECT_EQ(board->ppu_read(0x0010), c.programs ? 0x00 : 0xFF) << std::hex << c.chr_first;
    }
}

TEST(FlashBoards, EraseWaitSeesStatusUntilTheEraseTimeHasPassed)
{
    auto board = synthetic_board({0, 0x8000, 0x2000}, "flash-nrom", erase_after(1000));
    board->tick(100);
    erase_prg(*board);
    erase_chr(*board);
    board->tick(1099);
    EXPECT_NE(board->cpu_read(0xE000), 0xFF);
    EXPECT_NE(board->ppu_read(0x0000), 0xFF);
    board->tick(1100);
    EXPECT_EQ(board->cpu_read(0xE000), 0xFF);
    EXPECT_EQ(board->ppu_read(0x0000), 0xFF);
    EXPECT_EQ(board->cpu_read(0x8000), 0xFF);
}

TEST(FlashTxrom, ProgramsThroughTheMmc3Banks)
{
    auto board = blank("flash-txrom");
    // R7 = 9 at $A000 (1 mod 4 keeps $AAAA at 2AAA); CHR unlock banks R1 =
    // 0x0A, R3 = 0x15, and R2 (1 KiB at $1000) = 200 for the data.
    apply(*board, {{0x8000, 7},
                   {0x8001, 9},
                   {0x8000, 1},
                   {0x8001, 0x0A},
                   {0x8000, 3},
                   {0x8001, 0x15},
                   {0x8000, 2},
                   {0x8001, 200}});
    board->flash()->program_prg(0xA123, 0x42);
    board->flash()->program_chr(0x1123, 0x24);

    apply(*board, {{0x8000, 6}, {0x8001, 9}, {0x8000, 0}, {0x8001, 200}});  // same banks, other windows
    EXPECT_EQ(board->cpu_read(0x8123), 0x42);
    EXPECT_EQ(board->ppu_read(0x0123), 0x24);
}

// The chips see 5555/2AAA only through banks that put them there: chip
// A14-A13 are the low bits of an 8 KiB PRG bank, A14-A10 of a 1 KiB CHR bank.
TEST(FlashTxrom, DefaultUnlockAddressesNeedTheRightBanks)
{
    struct Case {
        const char* what;
        std::vector<Write> setup;
        bool prg_programs, chr_programs;
    };
    const Case cases[] = {
        {"power-on", {}, true, false},
        {"R7 = 5", {{0x8000, 7}, {0x8001, 5}}, true, false},
        {"R7 = 2", {{0x8000, 7}, {0x8001, 2}}, false, false},
        {"PRG mode 1 puts R6 at $C000", {{0x8000, 0x40}}, false, false},
        {"R1 = 0x0A, R3 = 0x15", {{0x8000, 1}, {0x8001, 0x0A}, {0x8000, 3}, {0x8001, 0x15}}, true, true},
        {"R1 = 0x2B, R3 = 0xF5", {{0x8000, 1}, {0x8001, 0x2B}, {0x8000, 3}, {0x8001, 0xF5}}, true, true},
        {"R1 = 0x0A, R3 = 0x14", {{0x8000, 1}, {0x8001, 0x0A}, {0x8000, 3}, {0x8001, 0x14}}, true, false},
    };
    for (const auto& c : cases) {
        auto board = blank("flash-txrom");
        apply(*board, c.setup);
        board->flash()->program_prg(0xE010, 0x00);
        board->flash()->program_chr(0x0010, 0x00);
        EXPECT_EQ(board->cpu_read(0xE010), c.prg_programs ? 0x00 : 0xFF) << c.what;
        EXPECT_EQ(board->ppu_read(0x0010), c.chr_programs ? 0x00 : 0xFF) << c.what;
    }

    // $E555/$E2AA lie in the fixed last bank (chip A14-A13 = 11).
    auto board = blank("flash-txrom");
    board->flash()->configure_flash(0xE555, 0xE2AA, 0x1555, 0x0AAA);
    board->flash()->program_prg(0xE010, 0x00);
    EXPECT_EQ(board->cpu_read(0xE010), 0xFF);
}

TEST(FlashTxrom, FlashCyclesAlsoLoadTheMmc3Registers)
{
    auto board = synthetic_board({4, 0x20000, 0x20000}, "flash-txrom");
    EXPECT_EQ(prg_bank(*board, 0xE000), 15) << "a 128 KiB image repeats, so its last bank is the chip's";
    board->cpu_write(0x8000, 6, true);
    board->cpu_write(0x8001, 12, true);
    EXPECT_EQ(prg_bank(*board, 0x8000), 12);
}

TEST(FlashTxrom, HasMmc3SaveRam)
{
    auto board = blank("flash-txrom");
    ASSERT_EQ(board->save_ram().size(), 0x2000u);
    board->cpu_write(0xA001, 0x80, true);
    board->cpu_write(0x6000, 0x31, true);
    EXPECT_EQ(board->save_ram()[0], 0x31);
}

}  // namespace
}  // namespace sim::test
