// J.Y. Company ASIC (mappers 90/209/211/35): the PRG and CHR modes, the fixed
// last bank, the reversed 8 KiB mode, ROM at $6000, the outer bank register
// and the address lines the registers decode.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

// 2 MiB PRG = 256 banks of 8 KiB; 1 MiB CHR = 1024 banks of 1 KiB (the
// largest power of two an iNES 1.0 header holds).
const SyntheticCartSpec kJy{209, 0x200000, 0x100000};

TEST(JyAsic, PrgModesAndTheLastWindow)
{
    const std::vector<Write> regs = {{0x8000, 0x05}, {0x8001, 0x12}, {0x8002, 0x23}, {0x8003, 0x06}};
    auto with = [&](std::vector<Write> more) {
        std::vector<Write> w = regs;
        w.insert(w.end(), more.begin(), more.end());
        return w;
    };
    const PrgCase cases[] = {
        {"power-on: last 32 KiB of the first outer bank", {}, {60, 61, 62, 63}},
        {"32 KiB, last window fixed", with({{0xD000, 0x00}}), {60, 61, 62, 63}},
        {"32 KiB, $8003 switches it", with({{0xD000, 0x04}}), {24, 25, 26, 27}},
        {"16 KiB, $8001 then the fixed last 16 KiB", with({{0xD000, 0x01}}), {36, 37, 62, 63}},
        {"16 KiB, $8001 then $8003", with({{0xD000, 0x05}}), {36, 37, 12, 13}},
        {"8 KiB, $E000 fixed", with({{0xD000, 0x02}}), {5, 0x12, 0x23, 63}},
        {"8 KiB, $E000 from $8003", with({{0xD000, 0x06}}), {5, 0x12, 0x23, 6}},
        // 0x05 reversed in seven bits is 0x50, 0x12 is 0x24, 0x23 is 0x62,
        // 0x06 is 0x30; all masked to the 512 KiB outer bank.
        {"8 KiB, bank bits reversed", with({{0xD000, 0x07}}), {0x10, 0x24, 0x22, 0x30}},
        {"bank numbers masked to 512 KiB", {{0x8003, 0x7F}, {0xD000, 0x04}}, {60, 61, 62, 63}},
        {"$D003 bits 1-2 pick the outer bank",
         with({{0xD000, 0x04}, {0xD003, 0x06}}),
         {192 + 24, 192 + 25, 192 + 26, 192 + 27}},
        {"fixed last bank stays in the outer bank",
         with({{0xD000, 0x02}, {0xD003, 0x02}}),
         {69, 82, 99, 127}},
        {"A11 set misses the PRG and mode registers",
         with({{0xD000, 0x04}, {0x8803, 0x01}, {0xD800, 0x02}}),
         {24, 25, 26, 27}},
    };
    for (const auto& c : cases)
        expect_prg(kJy, c);
}

TEST(JyAsic, ChrModesAndOuterBank)
{
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> chr;
    };
    std::vector<Write> regs;
    for (uint16_t i = 0; i < 8; ++i) {
        regs.push_back({static_cast<uint16_t>(0x9000 + i), static_cast<uint8_t>(0x10 + i)});
        regs.push_back({static_cast<uint16_t>(0xA000 + i), 0});
    }
    auto with = [&](std::vector<Write> more) {
        std::vector<Write> w = regs;
        w.insert(w.end(), more.begin(), more.end());
        return w;
    };
    const Case cases[] = {
        {"8 KiB: $9000", with({{0xD000, 0x00}}), {128, 129, 130, 131, 132, 133, 134, 135}},
        {"4 KiB: $9000 and $9004", with({{0xD000, 0x08}}), {64, 65, 66, 67, 80, 81, 82, 83}},
        {"2 KiB: $9000/2/4/6", with({{0xD000, 0x10}}), {32, 33, 36, 37, 40, 41, 44, 45}},
        {"1 KiB: $9000-$9007", with({{0xD000, 0x18}}), {16, 17, 18, 19, 20, 21, 22, 23}},
        {"$A000 is the high byte, masked to 256 KiB",
         with({{0xD000, 0x18}, {0xA000, 0x01}}),
         {16, 17, 18, 19, 20, 21, 22, 23}},
        {"$D003 bit 0 is CHR A18 in 256 KiB mode",
         with({{0xD000, 0x18}, {0xA000, 0x01}, {0xD003, 0x01}}),
         {16 + 256, 17 + 256, 18 + 256, 19 + 256, 20 + 256, 21 + 256, 22 + 256, 23 + 256}},
        {"512 KiB mode keeps $A000 bit 0 and ignores $D003 bit 0",
         with({{0xD000, 0x18}, {0xA000, 0x01}, {0xD003, 0x21}}),
         {16 + 256, 17, 18, 19, 20, 21, 22, 23}},
        {"$D003 bits 3-4 pick the 512 KiB outer CHR bank",
         with({{0xD000, 0x00}, {0xD003, 0x28}}),
         {512 + 128, 513 + 128, 514 + 128, 515 + 128, 516 + 128, 517 + 128, 518 + 128, 519 + 128}},
        {"A11 set misses the CHR registers",
         with({{0xD000, 0x18}, {0x9800, 0x40}, {0xA800, 0x01}}),
         {16, 17, 18, 19, 20, 21, 22, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kJy);
        apply(*board, c.writes);
        EXPECT_EQ(windows(*board).chr, c.chr);
    }
}

TEST(JyAsic, PrgRomAtSixThousand)
{
    struct Case {
        const char* what;
        uint8_t mode;
        long bank;  // 8 KiB bank at $6000 (within outer bank 1)
    };
    const Case cases[] = {
        {"8 KiB mode: $8003", 0x82, 64 + 6},
        {"16 KiB mode: $8003 << 1 | 1", 0x81, 64 + 13},
        {"32 KiB mode: $8003 << 2 | 3", 0x80, 64 + 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kJy);
        apply(*board, {{0x8003, 0x06}, {0xD003, 0x02}, {0xD000, c.mode}});
        EXPECT_EQ(prg_bank(*board, 0x6000), c.bank);
        apply(*board, {{0xD000, static_cast<uint8_t>(c.mode & 0x7F)}});
        EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "open bus once bit 7 is clear";
    }
}

TEST(JyAsic, Mapper35WramYieldsToRomAtSixThousand)
{
    auto board = synthetic_board({35, 0x40000, 0x20000});
    board->cpu_write(0x6123, 0x5A, false);
    EXPECT_EQ(board->cpu_read(0x6123), 0x5A);
    apply(*board, {{0x8003, 0x02}, {0xD000, 0x82}});
    EXPECT_EQ(prg_bank(*board, 0x6000), 2);
    board->cpu_write(0x6123, 0xA5, false);  // reaches ROM, not the WRAM
    apply(*board, {{0xD000, 0x02}});
    EXPECT_EQ(board->cpu_read(0x6123), 0x5A);
}

TEST(JyAsic, MirroringFromD001)
{
    auto board = synthetic_board(kJy);
    struct Case {
        uint8_t value;
        bool same_2000_2400;
        bool same_2000_2800;
    };
    const Case cases[] = {{0, false, true}, {1, true, false}, {2, true, true}, {3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        board->cpu_write(0xD001, c.value, false);
        board->ppu_write(0x2000, 0x11);
        board->ppu_write(0x2400, 0x22);
        board->ppu_write(0x2800, 0x33);
        board->ppu_write(0x2000, 0x11);
        EXPECT_EQ(board->ppu_read(0x2400) == 0x11, c.same_2000_2400);
        EXPECT_EQ(board->ppu_read(0x2800) == 0x11, c.same_2000_2800);
    }
}

}  // namespace
}  // namespace sim::test
