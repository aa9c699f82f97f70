// The rewritable discrete boards, UNROM 512's self-flashable build and the
// UxROM-style one: chip A14 is bank bit 0 under $8000-$BFFF, so only the
// device's bank latch mode programs every bank; and who drives the chip's
// /WE (the board itself, or the device's flash write enable).
#include "board_probe.h"

namespace sim::test {
namespace {

struct Board16k {
    const char* name;
    uint16_t first;  // CPU address of chip 5555 (with latch bit 0 set)
};

const Board16k kBoards[] = {{"flash-unrom512", 0x9555}, {"flash-uxrom", 0xD555}};

std::unique_ptr<Board> blank(const char* name)
{
    BoardOptions options;
    options.erase_ms = 0;
    std::string error;
    auto board = make_board(CartImage{}, name, options, error);
    EXPECT_NE(board, nullptr) << error;
    return board;
}

uint8_t read_bank(Board& board, uint8_t bank, uint16_t addr)
{
    board.cpu_write(0xC000, bank, false);
    return board.cpu_read(addr);
}

TEST(FlashDiscrete, BankLatchModeProgramsEveryBank)
{
    for (const auto& b : kBoards) {
        SCOPED_TRACE(b.name);
        auto board = blank(b.name);
        board->flash()->configure_flash(b.first, 0xAAAA, 0xC000, 0x0001);
        for (uint8_t bank : {0, 1, 2, 17, 30, 31}) {
            board->cpu_write(0xC000, bank, false);
            board->flash()->program_prg(0x8123, static_cast<uint8_t>(0x40 + bank));
        }
        for (uint8_t bank : {0, 1, 2, 17, 30, 31})
            EXPECT_EQ(read_bank(*board, bank, 0x8123), 0x40 + bank) << "bank " << int(bank);
        EXPECT_EQ(read_bank(*board, 3, 0x8123), 0xFF);
        EXPECT_EQ(board->cpu_read(0xC123), 0x40 + 31) << "bank 31 is the fixed one";
    }
}

TEST(FlashDiscrete, FixedUnlockAddressesReachOnlyHalfTheBanks)
{
    for (const auto& b : kBoards) {
        SCOPED_TRACE(b.name);
        auto board = blank(b.name);
        board->flash()->configure_flash(b.first, 0xAAAA, 0x1555, 0x0AAA);
        board->cpu_write(0xC000, 3, false);  // odd: $AAAA is chip 6AAA
        board->flash()->program_prg(0x8123, 0x12);
        EXPECT_EQ(read_bank(*board, 3, 0x8123), 0xFF);
    }
}

// UNROM 512 makes the chip's /WE from every CPU write to $8000-$BFFF, so
// its documented sequence programs with plain writes; the UxROM board
// leaves /WE to the device.
TEST(FlashDiscrete, WhoDrivesTheChipsWriteEnable)
{
    const std::vector<Write> byte_program = {{0xC000, 0x01}, {0x9555, 0xAA}, {0xC000, 0x00}, {0xAAAA, 0x55},
                                             {0xC000, 0x01}, {0x9555, 0xA0}, {0xC000, 0x05}, {0x9876, 0x3C}};
    const std::vector<Write> product_id = {{0xC000, 0x01}, {0x9555, 0xAA}, {0xC000, 0x00},
                                           {0xAAAA, 0x55}, {0xC000, 0x01}, {0x9555, 0x90}};
    for (const char* name : {"flash-unrom512", "flash-uxrom"}) {
        SCOPED_TRACE(name);
        const bool self_flashable = std::string(name) == "flash-unrom512";
        auto board = blank(name);
        apply(*board, byte_program);
        EXPECT_EQ(read_bank(*board, 5, 0x9876), self_flashable ? 0x3C : 0xFF);
        apply(*board, product_id);
        EXPECT_EQ(board->cpu_read(0x8000), self_flashable ? 0xBF : 0xFF);
        EXPECT_EQ(board->cpu_read(0x8001), self_flashable ? 0xB7 : 0xFF);
    }
}

}  // namespace
}  // namespace sim::test

namespace sim::test {
namespace {

// The MMC1 of the rewritable SxROM board never sees the flash cycles: their
// 0xAA and 0xA0 would reset it into 16 KiB mode, where odd banks put chip
// A14 high under $AAAA. In 32 KiB mode the default unlock addresses reach
// every bank, the second 256 KiB half included.
TEST(FlashSxrom, FlashCyclesLeaveTheMmc1InThirtyTwoKibMode)
{
    BoardOptions options;
    options.erase_ms = 0;
    std::string error;
    auto board = make_board(CartImage{}, "flash-sxrom", options, error);
    ASSERT_NE(board, nullptr) << error;
    auto load = [&](uint16_t reg, uint8_t value) {
        for (int bit = 0; bit < 5; ++bit)
            board->cpu_write(reg, static_cast<uint8_t>((value >> bit) & 1), false);
    };
    board->cpu_write(0x8000, 0x80, false);
    load(0x8000, 0x02);  // 32 KiB PRG mode, 8 KiB CHR
    for (uint8_t bank : {1, 3, 8, 15}) {
        load(0xA000, static_cast<uint8_t>((bank / 8) << 4));
        load(0xE000, static_cast<uint8_t>((bank % 8) << 1));
        board->flash()->program_prg(0xC321, static_cast<uint8_t>(0x80 | bank));
    }
    for (uint8_t bank : {1, 3, 8, 15}) {
        load(0xA000, static_cast<uint8_t>((bank / 8) << 4));
        load(0xE000, static_cast<uint8_t>((bank % 8) << 1));
        EXPECT_EQ(board->cpu_read(0xC321), 0x80 | bank) << "32 KiB bank " << int(bank);
        EXPECT_EQ(board->cpu_read(0x8321), 0xFF);
    }
}

}  // namespace
}  // namespace sim::test
