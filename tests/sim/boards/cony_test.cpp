// Cony (mapper 83): the three PRG modes under the base register, the ROM
// window at $6000, both CHR wirings, mirroring, and the register decoding on
// A9-A8 and A4-A0; the solder pad and the scratch RAM below.
#include "bank_cases.h"
#include "board_probe.h"

namespace sim::test {
namespace {

// 1 MiB PRG (128 banks of 8 KiB), 256 KiB CHR.
const SyntheticCartSpec kCony{83, 0x100000, 0x40000};

TEST(Cony, PrgModesUnderTheBase)
{
    const PrgCase cases[] = {
        {"mode 0: base bank, then the same with A17-A14 set",
         {{0x8000, 0x12}, {0x8100, 0x00}},
         {36, 37, 62, 63}},
        {"mode 1: the base bank twice", {{0x8000, 0x12}, {0x8100, 0x08}}, {36, 37, 36, 37}},
        {"mode 2: 8 KiB registers under the base's A21-A18, last bank of that 256 KiB fixed",
         {{0x8000, 0x20}, {0x8100, 0x10}, {0x8300, 3}, {0x8301, 0x1F}, {0x8302, 9}},
         {67, 95, 73, 95}},
        {"mode 3 is mode 2; registers repeat across $8000-$FFFF (A9-A8, A4-A0 decoded)",
         {{0xF000, 0x30}, {0xE1E7, 0x18}, {0xFFE0, 1}, {0x9FE1, 2}, {0x83E2, 4}},
         {97, 98, 100, 127}},
        {"$8318-$831F are not PRG registers", {{0x8100, 0x10}, {0x8300, 5}, {0x831B, 7}}, {5, 0, 0, 31}},
    };
    for (const auto& c : cases)
        expect_prg(kCony, c);
}

TEST(Cony, RomAtSixThousandFromTheFourthRegister)
{
    auto board = synthetic_board(kCony);
    apply(*board, {{0x8000, 0x10}, {0x8303, 6}});
    EXPECT_EQ(board->cpu_read(0x6000), 0x60) << "off: open bus";
    board->cpu_write(0x8100, 0x20, false);
    EXPECT_EQ(prg_bank(*board, 0x6000), 32 + 6) << "the base's A21-A18 apply, in any PRG mode";
    EXPECT_EQ(prg_bank(*board, 0x7F00), 32 + 6);
}

TEST(Cony, ChrWirings)
{
    auto narrow = synthetic_board(kCony, "cony");
    auto wide = synthetic_board({83, 0x40000, 0x80000});
    for (uint16_t r = 0; r < 8; ++r) {
        narrow->cpu_write(static_cast<uint16_t>(0x8310 + r), static_cast<uint8_t>(0x40 + r), false);
        wide->cpu_write(static_cast<uint16_t>(0x8310 + r), static_cast<uint8_t>(0x40 + r), false);
    }
    EXPECT_EQ(windows(*narrow).chr, (std::vector<long>{0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}));
    // 512 KiB: registers 0, 1, 6, 7 as 2 KiB banks.
    EXPECT_EQ(windows(*wide).chr, (std::vector<long>{0x80, 0x81, 0x82, 0x83, 0x8C, 0x8D, 0x8E, 0x8F}));
}

TEST(Cony, MirroringPadAndScratchRam)
{
    auto board = synthetic_board(kCony);
    const struct {
        uint8_t mode;
        uint16_t twin;  // the nametable address that shows $2000's byte
    } layouts[] = {{0, 0x2800}, {1, 0x2400}, {2, 0x2C00}};
    for (const auto& l : layouts) {
        board->cpu_write(0x8100, l.mode, false);
        board->ppu_write(0x2000, static_cast<uint8_t>(0x50 + l.mode));
        EXPECT_EQ(board->ppu_read(l.twin), 0x50 + l.mode) << int(l.mode);
    }
    board->cpu_write(0x8100, 3, false);
    EXPECT_NE(board->ppu_read(0x2000), 0x52) << "single screen 1 is the other page";

    EXPECT_EQ(board->cpu_read(0x5000), 0x50 & 0xFC) << "solder pad 0 on D1-D0";
    board->cpu_write(0x5102, 0xA5, false);
    EXPECT_EQ(board->cpu_read(0x5102), 0xA5);
    EXPECT_EQ(board->cpu_read(0x5D02), 0xA5) << "A11-A10 not decoded";
    EXPECT_EQ(board->cpu_read(0x5106), 0x51) << "A2 set: not the scratch RAM";
    EXPECT_EQ(board->save_ram().size(), 0u);
}

}  // namespace
}  // namespace sim::test
