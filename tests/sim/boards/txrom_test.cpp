// MMC3 (TxROM): bank select/data, PRG mode, CHR inversion, mirroring and the
// save RAM enable/protect register.
#include "board_probe.h"

namespace sim::test {
namespace {

// 512 KiB PRG = 64 banks of 8 KiB; 256 KiB CHR = 256 banks of 1 KiB.
const SyntheticCartSpec kTxrom{4, 0x80000, 0x40000};

std::vector<Write> bank(uint8_t reg, uint8_t value, uint8_t mode_bits = 0)
{
    return {{0x8000, static_cast<uint8_t>(reg | mode_bits)}, {0x8001, value}};
}

std::vector<Write> concat(std::initializer_list<std::vector<Write>> parts)
{
    std::vector<Write> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(Txrom, BankRegistersSwitchThePrgAndChrWindows)
{
    struct Case {
        const char* what;
        std::vector<Write> writes;
        std::vector<long> prg;
        std::vector<long> chr;
    };
    const std::vector<long> chr_power_on{0, 1, 2, 3, 4, 5, 6, 7};
    const Case cases[] = {
        {"power-on", {}, {0, 1, 62, 63}, chr_power_on},
        {"R6 and R7", concat({bank(6, 10), bank(7, 20)}), {10, 20, 62, 63}, chr_power_on},
        {"PRG mode 1 moves R6 to $C000", bank(6, 10, 0x40), {62, 1, 10, 63}, chr_power_on},
        {"R6 ignores bits beyond the ROM", bank(6, 0xC5), {5, 1, 62, 63}, chr_power_on},
        {"2 KiB CHR banks ignore bit 0",
         concat({bank(0, 0x21), bank(1, 8)}),
         {0, 1, 62, 63},
         {0x20, 0x21, 8, 9, 4, 5, 6, 7}},
        {"1 KiB CHR banks",
         concat({bank(2, 100), bank(3, 101), bank(4, 150), bank(5, 255)}),
         {0, 1, 62, 63},
         {0, 1, 2, 3, 100, 101, 150, 255}},
        {"CHR A12 inversion", {{0x8000, 0x80}}, {0, 1, 62, 63}, {4, 5, 6, 7, 0, 1, 2, 3}},
        {"IRQ registers change nothing",
         {{0xC000, 9}, {0xC001, 9}, {0xE000, 9}, {0xE001, 9}},
         {0, 1, 62, 63},
         chr_power_on},
        {"registers decode A0 and A13-A14 only", {{0x9FFE, 6}, {0x8FFF, 12}}, {12, 1, 62, 63}, chr_power_on},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board(kTxrom);
        apply(*board, c.writes);
        const Windows w = windows(*board);
        EXPECT_EQ(w.prg, c.prg);
        EXPECT_EQ(w.chr, c.chr);
    }
}

TEST(Txrom, A000SelectsMirroringUnlessTheBoardIsFourScreen)
{
    struct Case {
        CartImage::Mirroring header;
        uint8_t a000;
        uint16_t twin_of_2000;
    };
    using M = CartImage::Mirroring;
    const Case cases[] = {
        {M::Horizontal, 0, 0x2800},
        {M::Horizontal, 1, 0x2400},
        {M::FourScreen, 1, 0},
    };
    for (const auto& c : cases) {
        SyntheticCartSpec spec = kTxrom;
        spec.mirroring = c.header;
        auto board = synthetic_board(spec);
        board->cpu_write(0xA000, c.a000, false);
        for (uint16_t nt = 0x2000; nt < 0x3000; nt += 0x400)
            board->ppu_write(nt, static_cast<uint8_t>(nt >> 8));
        for (uint16_t nt = 0x2400; nt < 0x3000; nt += 0x400)
            EXPECT_EQ(board->ppu_read(0x2000) == board->ppu_read(nt), nt == c.twin_of_2000) << std::hex << nt;
    }
}

TEST(Txrom, SaveRamObeysEnableAndWriteProtect)
{
    struct Case {
        uint8_t a001;
        bool readable;
        bool writable;
    };
    const Case cases[] = {
        {0x80, true, true},   {0xC0, true, false}, {0x40, false, false},
        {0x00, false, false}, {0xBF, true, true},  // the low bits mean nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.a001));
        auto board = synthetic_board(kTxrom);
        ASSERT_EQ(board->save_ram().size(), 0x2000u);
        board->save_ram()[0x1234] = 0x77;
        board->cpu_write(0xA001, c.a001, false);
        EXPECT_EQ(board->cpu_read(0x7234), c.readable ? 0x77 : 0x72);
        board->cpu_write(0x7234, 0x99, false);
        EXPECT_EQ(board->save_ram()[0x1234], c.writable ? 0x99 : 0x77);
    }
}

TEST(Txrom, SaveRamIsDisabledAtPowerOnAndSurvivesIt)
{
    auto board = synthetic_board(kTxrom);
    EXPECT_EQ(board->cpu_read(0x6000), 0x60);
    board->cpu_write(0xA001, 0x80, false);
    board->cpu_write(0x6000, 0x42, false);
    board->power_on();
    EXPECT_EQ(board->cpu_read(0x6000), 0x60);
    board->cpu_write(0xA001, 0x80, false);
    EXPECT_EQ(board->cpu_read(0x6000), 0x42);
}

}  // namespace
}  // namespace sim::test
