// MMC5 (ExROM): PRG and CHR modes, the two CHR register sets outside
// rendering, the upper CHR bits, the RAM chip selects of each board and the
// two write-protect registers.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

// 256 KiB PRG = 32 banks of 8 KiB; 512 KiB CHR = 512 banks of 1 KiB, so the
// upper CHR bits ($5130) matter.
const SyntheticCartSpec kExrom{5, 0x40000, 0x80000};

TEST(Exrom, PrgModesMapTheirRegisters)
{
    const std::vector<Write> banks = {{0x5114, 0x83}, {0x5115, 0x85}, {0x5116, 0x86}, {0x5117, 0x0B}};
    auto with = [&](uint8_t mode) {
        std::vector<Write> w = banks;
        w.push_back({0x5100, mode});
        return w;
    };
    const PrgCase cases[] = {
        {"power-on: mode 3, only $5117 = $FF maps ROM", {}, {-1, -1, -1, 31}},
        {"mode 0: $5117 as 32 KiB, bit 7 ignored", with(0), {8, 9, 10, 11}},
        {"mode 1: $5115 and $5117 as 16 KiB", with(1), {4, 5, 10, 11}},
        {"mode 2: $5115 16 KiB, $5116 and $5117 8 KiB", with(2), {4, 5, 6, 11}},
        {"mode 3: one register per window", with(3), {3, 5, 6, 11}},
        {"registers decode every address line",
         {{0x5114, 0x82}, {0x7114, 0x84}, {0x5314, 0x85}, {0x4114, 0x86}, {0xD114, 0x87}},
         {2, -1, -1, 31}},
    };
    for (const auto& c : cases)
        expect_prg(kExrom, c);
}

TEST(Exrom, OutsideRenderingTheChrSetWrittenLastAnswers)
{
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> chr;
    };
    // Set A holds 10-17, set B 20-23 (1 KiB units in mode 3).
    std::vector<Write> both;
    for (uint8_t r = 0; r < 8; ++r)
        both.push_back({static_cast<uint16_t>(0x5120 + r), static_cast<uint8_t>(10 + r)});
    for (uint8_t r = 0; r < 4; ++r)
        both.push_back({static_cast<uint16_t>(0x5128 + r), static_cast<uint8_t>(20 + r)});
    auto then = [&](std::vector<Write> extra) {
        std::vector<Write> w = both;
        w.insert(w.end(), extra.begin(), extra.end());
        return w;
    };
    const Case cases[] = {
        {"mode 3, set B last", then({{0x5101, 3}}), {20, 21, 22, 23, 20, 21, 22, 23}},
        {"mode 3, set A last", then({{0x5101, 3}, {0x5121, 11}}), {10, 11, 12, 13, 14, 15, 16, 17}},
        {"mode 2, set A", then({{0x5101, 2}, {0x5120, 10}}), {22, 23, 26, 27, 30, 31, 34, 35}},
        {"mode 2, set B", then({{0x5101, 2}}), {42, 43, 46, 47, 42, 43, 46, 47}},
        {"mode 1, set A", then({{0x5101, 1}, {0x5120, 10}}), {52, 53, 54, 55, 68, 69, 70, 71}},
        {"mode 1, set B", then({{0x5101, 1}}), {92, 93, 94, 95, 92, 93, 94, 95}},
        {"mode 0, set A", then({{0x5101, 0}, {0x5127, 3}}), {24, 25, 26, 27, 28, 29, 30, 31}},
        {"mode 0, set B", then({{0x5101, 0}}), {184, 185, 186, 187, 188, 189, 190, 191}},
        {"$5130 is latched by the register written after it",
         {{0x5101, 3}, {0x5120, 1}, {0x5130, 1}, {0x5121, 2}, {0x5130, 0}},
         {1, 258, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kExrom);
        apply(*board, c.writes);
        EXPECT_EQ(windows(*board).chr, c.chr);
    }
}

// Each board's RAM: which .sav offset a $5113 bank reaches at $6000, or none
// (open bus) for an empty socket.
TEST(Exrom, RamBankChipSelectsFollowTheBoard)
{
    struct Case {
        const char* board;
        size_t bytes;
        std::vector<long> offset_of_bank;  // banks 0-7; -1: empty socket
    };
    const Case cases[] = {
        {"exrom", 0x2000, {0, 0, 0, 0, -1, -1, -1, -1}},
        {"etrom", 0x4000, {0, 0, 0, 0, 0x2000, 0x2000, 0x2000, 0x2000}},
        {"ewrom", 0x8000, {0, 0x2000, 0x4000, 0x6000, -1, -1, -1, -1}},
        {"exrom64k", 0x10000, {0, 0x2000, 0x4000, 0x6000, 0x8000, 0xA000, 0xC000, 0xE000}},
        {"elrom", 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        auto board = synthetic_board(kExrom, c.board);
        auto& ram = board->save_ram();
        ASSERT_EQ(ram.size(), c.bytes);
        for (size_t i = 0; i < ram.size(); i += 0x2000)
            ram[i + 0x123] = static_cast<uint8_t>(0xA0 + i / 0x2000);
        for (uint8_t bank = 0; bank < 8; ++bank) {
            board->cpu_write(0x5113, static_cast<uint8_t>(0xF8 | bank), false);  // bits 3-7 mean nothing
            const long at = c.offset_of_bank[bank];
            EXPECT_EQ(board->cpu_read(0x6123), at < 0 ? 0x61 : 0xA0 + at / 0x2000) << int(bank);
        }
    }
}

TEST(Exrom, RamTakesWritesOnlyWithBothProtectRegistersSet)
{
    struct Case {
        uint8_t p1, p2;
        bool writable;
    };
    const Case cases[] = {
        {2, 1, true}, {0xFE, 0xFD, true}, {2, 0, false}, {0, 1, false}, {1, 2, false}, {3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.p1) + "," + std::to_string(c.p2));
        auto board = synthetic_board(kExrom, "ewrom");
        // Bank 2 at $6000 and, through $5114 bit 7 clear in mode 3, bank 1 at $8000.
        apply(*board, {{0x5113, 2}, {0x5114, 0x01}, {0x5102, c.p1}, {0x5103, c.p2}});
        board->cpu_write(0x6010, 0x5A, false);
        board->cpu_write(0x8020, 0x6B, false);
        EXPECT_EQ(board->save_ram()[0x4010], c.writable ? 0x5A : 0);
        EXPECT_EQ(board->save_ram()[0x2020], c.writable ? 0x6B : 0);
        EXPECT_EQ(board->cpu_read(0x8020), c.writable ? 0x6B : 0) << "RAM in the ROM area reads back";
    }
}

TEST(Exrom, ExRamAnswersTheCpuOnlyInModesTwoAndThree)
{
    auto board = synthetic_board(kExrom);
    const uint8_t expected_reads[] = {0x5C, 0x5C, 0x77, 0x77};
    for (uint8_t mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(int(mode));
        board->cpu_write(0x5104, 2, false);
        board->cpu_write(0x5C10, 0x77, false);
        board->cpu_write(0x5104, mode, false);
        board->cpu_write(0x5C10, 0x11, false);  // taken in mode 2 only
        EXPECT_EQ(board->cpu_read(0x5C10), mode == 2 ? 0x11 : expected_reads[mode]);
    }
}

}  // namespace
}  // namespace sim::test
